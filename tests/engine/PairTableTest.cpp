#include <gtest/gtest.h>

#include <map>
#include <random>

#include "engine/physics/PairTable.h"

namespace hk {
namespace {

// Keys crowded into few ids (so many share a home and erasing has to shift neighbours back), inserted and
// erased at random, must always read as a map of the same operations does.
TEST(PairTable, AgreesWithAMapThroughInsertsAndErases) {
    std::mt19937 random(7);
    for (const uint32_t ids : {3u, 40u, 2000u}) {
        PairTable table;
        std::map<uint64_t, uint32_t> expected;
        std::uniform_int_distribution<uint32_t> id(1, ids);
        for (uint32_t op = 0; op < 20000; ++op) {
            const uint64_t key = (uint64_t{id(random)} << 32) | id(random);
            if (expected.count(key)) {
                ASSERT_EQ(table.Find(key), expected[key]);
                if (random() % 2) {
                    table.Erase(key);
                    expected.erase(key);
                }
            } else {
                ASSERT_EQ(table.Find(key), PairTable::kAbsent);
                table.Insert(key, op);
                expected[key] = op;
            }
            ASSERT_EQ(table.Size(), expected.size());
        }
        for (const auto& [key, value] : expected) ASSERT_EQ(table.Find(key), value) << ids;
        table.Erase(uint64_t{ids + 1} << 32);  // not there: nothing happens
        EXPECT_EQ(table.Size(), expected.size());
    }
}

}  // namespace
}  // namespace hk

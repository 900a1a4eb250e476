/*
 * Floods a log with numbered lines and checks by their numbers which ones remain, first at the
 * default capacity and then at tiny ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace hk {
namespace {

// A long session's lines: the newest are all there, in order, and the memory they take stays bounded.
TEST(Log, KeepsTheRecentLinesOfALongSessionAndNoMore) {
    Log log;
    for (int i = 0; i < 100000; ++i) log.Write("Animation Complete: walk " + std::to_string(i));
    ASSERT_LE(log.Lines().size(), Log::kDefaultCapacity);
    // The exact count is left open: anything from half the capacity up to all of it passes.
    ASSERT_GE(log.Lines().size(), Log::kDefaultCapacity / 2);
    EXPECT_EQ(log.Lines().back(), "Animation Complete: walk 99999");
    const size_t kept = log.Lines().size();
    // Numbering starts at 0 and ends at 99999, so if 600 lines were kept the oldest must be 99400.
    EXPECT_EQ(log.Lines().front(), "Animation Complete: walk " + std::to_string(100000 - kept));
    EXPECT_TRUE(log.Contains("Animation Complete: walk 99998"));
    EXPECT_FALSE(log.Contains("Animation Complete: walk 0"));
    for (const size_t capacity : {size_t{0}, size_t{1}, size_t{3}}) {
        log.Clear();
        log.SetCapacity(capacity);
        for (int i = 0; i < 10; ++i) log.Write(std::to_string(i));
        // Capacity 0 may still hold one line, and the newest must be readable even then.
        EXPECT_LE(log.Lines().size(), std::max<size_t>(capacity, 1)) << capacity;
        EXPECT_EQ(log.Lines().back(), "9") << capacity;
    }
}

}  // namespace
}  // namespace hk

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "engine/core/Random.h"
#include "game/minigames/cloud_jumper/CJLevelData.h"

namespace herd {
namespace {

using Layers = CJLevelData::Layers;

std::array<int, 5> Codes(const CJLevelData::Layer& _row) {
    return {_row.left, _row.leftMiddle, _row.middle, _row.rightMiddle, _row.right};
}

CJLevelData::Layer Row(std::array<int, 5> _codes) {
    CJLevelData::Layer row;
    for (int c = 0; c < 5; ++c) row.Column(c) = _codes[static_cast<size_t>(c)];
    return row;
}

TEST(CJLevelData, ThresholdsByBandAndARollEqualToItDoesNotPass) {
    const std::array<std::pair<int, int>, 10> bands{
        {{0, 10}, {10, 10}, {11, 15}, {30, 15}, {31, 25}, {50, 25}, {51, 50}, {70, 50}, {71, 85}, {500, 85}}};
    for (auto [row, threshold] : bands) EXPECT_EQ(CJLevelData::_spawnChance(row), threshold) << "row " << row;

    // Row 1 of a ring whose row 0 is the first row: only columns 1 and 3 are reachable. Column 1 rolls the
    // threshold exactly, column 3 one more: the main cloud goes to column 3.
    hk::Random random;
    CJLevelData data(random);
    Layers ring(2);
    data.FirstRow(ring);
    random.ScriptInts({99, 10, 99, 11, 99, /*kind*/ 0});
    data.CreateRow(1, ring);
    EXPECT_EQ(Codes(ring[1]), (std::array<int, 5>{0, 0, 0, 1, 0}));
}

TEST(CJLevelData, AllFiveColumnRollsAreDrawnBeforeAnyIsTested) {
    // Column 1 passes at once; had it been tested before the others were drawn, its kind roll would be 50
    // (broken) instead of the fifth column roll, and the kind roll would be the 0 after it.
    hk::Random random;
    CJLevelData data(random);
    Layers ring(2);
    data.FirstRow(ring);
    random.ScriptInts({0, 90, 50, 50, 50, /*kind*/ 0});
    data.CreateRow(1, ring);
    EXPECT_EQ(Codes(ring[1]), (std::array<int, 5>{0, 1, 0, 0, 0}));
    EXPECT_FALSE(random.HasScriptedDraws());

    // Extras too: five values, then a kind roll for each column that takes one.
    data.cloudLayers = {Row({0, 0, 1, 0, 0}), Row({0, 1, 0, 0, 0}), Row({0, 0, 0, 0, 0})};
    random.ScriptInts({40, 0, 0, 0, 0, /*column 3's kind*/ 80});
    data.FillInExtras(1);
    // Column 0 fails its roll, column 1 holds the main cloud, columns 2 and 4 are out of reach.
    EXPECT_EQ(Codes(data.cloudLayers[1]), (std::array<int, 5>{0, 1, 0, 4, 0}));
    EXPECT_FALSE(random.HasScriptedDraws());
}

TEST(CJLevelData, ReachabilityLooksAtTheRowBelowAndRowZeroAtRingRowNine) {
    hk::Random random;
    CJLevelData data(random);
    Layers ring(10);
    ring[9] = Row({0, 0, 0, 0, 4});  // a thin cloud counts too
    const std::array<bool, 5> fromNine{false, false, false, true, false};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(data.CheckValidPlacement(c, 0, ring), fromNine[c]) << "column " << c;
    ring[3] = Row({1, 0, 0, 0, 0});
    const std::array<bool, 5> fromThree{false, true, false, false, false};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(data.CheckValidPlacement(c, 4, ring), fromThree[c]) << "column " << c;
    EXPECT_TRUE(data.CheckValidPlacement(7, 4, ring));
}

TEST(CJLevelData, ARingRowUsedBeforeKeepsItsCloudsWhenNoColumnPasses) {
    hk::Random random;
    CJLevelData data(random);
    Layers ring(2);
    data.FirstRow(ring);
    ring[1] = Row({3, 0, 0, 0, 2});
    random.ScriptInts({0, 0, 0, 0, 0});
    data.CreateRow(1, ring);
    EXPECT_EQ(Codes(ring[1]), (std::array<int, 5>{3, 0, 0, 0, 2}));
    EXPECT_FALSE(random.HasScriptedDraws());
}

TEST(CJLevelData, AFiniteLevelStartsWithTheFixedRowAndEndsWithOneSolidCloudInReach) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        hk::Random random(seed);
        CJLevelData data(random);
        data.levelAmount = 30 + static_cast<int>(seed) * 2;
        data.GenerateLevel();
        const Layers& rows = data.cloudLayers;
        ASSERT_EQ(rows.size(), static_cast<size_t>(data.levelAmount));
        EXPECT_EQ(Codes(rows[0]), (std::array<int, 5>{0, 0, 1, 0, 0}));
        int clouds = 0, at = -1;
        for (int c = 0; c < 5; ++c)
            if (rows.back().Column(c) != 0) ++clouds, at = c;
        EXPECT_EQ(clouds, 1);
        EXPECT_EQ(rows.back().Column(at), 1);
        EXPECT_TRUE(data.CheckValidPlacement(at, data.levelAmount - 1, rows));
    }
}

TEST(CJLevelData, MainCloudsFormOneReachablePathNeverThinAndExtrasNeverReplaceThem) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        hk::Random random(seed);
        CJLevelData data(random);
        data.levelAmount = 60;
        data.GenerateLevel();
        // The same draws without the extras give the main clouds alone.
        hk::Random again(seed);
        CJLevelData mainOnly(again);
        mainOnly.cloudLayers.resize(60);
        mainOnly.levelAmount = 60;
        mainOnly.FirstRow(mainOnly.cloudLayers);
        for (int r = 1; r < 59; ++r) mainOnly.CreateRow(r, mainOnly.cloudLayers);
        int below = 2;  // row 0's cloud
        for (size_t r = 1; r < 59; ++r) {
            int mains = 0, at = -1;
            for (int c = 0; c < 5; ++c) {
                const int code = mainOnly.cloudLayers[r].Column(c);
                if (code == 0) continue;
                ++mains;
                at = c;
                EXPECT_NE(code, 4) << "row " << r;
                EXPECT_EQ(data.cloudLayers[r].Column(c), code) << "row " << r << " column " << c;
            }
            ASSERT_EQ(mains, 1) << "row " << r;
            EXPECT_EQ(std::abs(at - below), 1) << "row " << r << " is out of reach of the main cloud below";
            below = at;
        }
        // The last row's cloud is next to the main cloud of the row below it.
        for (int c = 0; c < 5; ++c) {
            if (data.cloudLayers[59].Column(c) != 0) {
                EXPECT_EQ(std::abs(c - below), 1);
            }
        }
    }
}

TEST(CJLevelData, TheEndlessRingIsTenLabelledRowsEachWithOneMainCloud) {
    hk::Random random(7);
    CJLevelData data(random);
    data.cloudLayers.resize(3);
    Layers ring(4);
    data.InfiniteGenerateStart(ring);
    EXPECT_TRUE(data.cloudLayers.empty());
    EXPECT_EQ(data.levelAmount, 10);
    ASSERT_EQ(ring.size(), 10u);
    EXPECT_EQ(Codes(ring[0]), (std::array<int, 5>{0, 0, 1, 0, 0}));
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(ring[i].canPass, std::to_string(i));
        int clouds = 0;
        for (int c = 0; c < 5; ++c) clouds += ring[i].Column(c) != 0;
        EXPECT_EQ(clouds, 1) << "row " << i;
    }
}

}  // namespace
}  // namespace herd

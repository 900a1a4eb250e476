/*
 * Checks the dance battle levels as they are loaded: the shipped content has to give a list whose
 * lengths never shrink from level to level, and spoiled copies of it have to be refused with an
 * exact message. The first test reads the typed list out of the loaded content; the second passes
 * pairs of a JSON edit and its expected message to test::ExpectEachRefused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/content/ContentLoader.h"
#include "game/core/GameManager.h"
#include "game/minigames/dance_battle/DanceBattle.h"
#include "tests/support/SpoiledContent.h"

namespace herd {
namespace {

using json = nlohmann::json;

TEST(DanceBattleLevels, TwentyShippedLevelsGrowFromThreeStepsToAboutTwelveEachWithItsRewardAndDancers) {
    const auto result = ContentLoader::LoadFile(test::kShippedContent);
    ASSERT_TRUE(result.content) << result.error;
    const auto& levels = result.content->MiniGame<std::vector<DanceBattle::Level>>(
        static_cast<size_t>(GameManager::MiniGames::DanceBattle));
    // Stops here on a wrong count, since front() and back() below are undefined on an empty list.
    ASSERT_EQ(levels.size(), DanceBattle::kLevelCount);
    EXPECT_EQ(levels.front().steps.size(), 3u);
    EXPECT_GE(levels.back().steps.size(), 11u);
    EXPECT_LE(levels.back().steps.size(), 13u);
    for (size_t i = 0; i < levels.size(); ++i) {
        if (i > 0) {
            // Neighbours may be equally long; only a shorter successor fails. Level 0 has no
            // predecessor to compare with.
            EXPECT_GE(levels[i].steps.size(), levels[i - 1].steps.size()) << i;
        }
        EXPECT_GT(levels[i].rewardAmount, 0) << i;
        EXPECT_NE(levels[i].playerSkin, levels[i].aiSkin) << i;
    }
}

TEST(DanceBattleLevels, ABadLevelListIsRefusedNamingTheField) {
    // List positions in the messages count from zero: erasing entry 19 leaves 19 levels, a copy
    // pushed onto the full list lands at [20], and 65 steps fail at steps[64], the first one past
    // the limit of 64.
    test::ExpectEachRefused({
        {[](json& _d) { _d.erase("danceBattleLevels"); },
         "danceBattleLevels: expected a list of 20 levels (the level select offers 20), found nothing"},
        {[](json& _d) { _d["danceBattleLevels"].erase(19); },
         "danceBattleLevels: expected a list of 20 levels (the level select offers 20), found a list of 19"},
        {[](json& _d) { _d["danceBattleLevels"].push_back(_d["danceBattleLevels"][0]); },
         "danceBattleLevels[20]: expected the end of the list after 20 levels, found an object"},
        {[](json& _d) { _d["danceBattleLevels"][3]["steps"] = json::array(); },
         "danceBattleLevels[3].steps: expected a list of at least one step, found a list of 0"},
        {[](json& _d) { _d["danceBattleLevels"][5]["steps"][1] = "Jump"; },
         "danceBattleLevels[5].steps[1]: expected a pad, one of Up, Down, Left or Right, found \"Jump\""},
        {[](json& _d) { _d["danceBattleLevels"][2]["aiSkin"] = "C0"; },
         "danceBattleLevels[2].aiSkin: expected a skin name from C1 to C10, found \"C0\""},
        {[](json& _d) { _d["danceBattleLevels"][0].erase("playerSkin"); },
         "danceBattleLevels[0].playerSkin: expected a skin name from C1 to C10, found nothing"},
        {[](json& _d) { _d["danceBattleLevels"][7]["rewardAmount"] = -5; },
         "danceBattleLevels[7].rewardAmount: expected a reward in coins from 0 to 100000, found -5"},
        {[](json& _d) { _d["danceBattleLevels"][9]["steps"] = std::vector<std::string>(65, "Up"); },
         "danceBattleLevels[9].steps[64]: expected at most 64 steps"},
    });
}

}  // namespace
}  // namespace herd

/*
 * Holds the parsed Cloud Jumper level list to the rules the game plays by, and the parser to its
 * refusals. Both tests start from the shipped content: the first parses it unchanged and walks the
 * finite levels in order, the second hands a set of one-place edits to ExpectEachRefused, each
 * with the message it must bring. The expected messages quote shipped positions and row counts, so
 * a change to the shipped list can mean a change to them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "game/content/ContentLoader.h"
#include "game/core/GameManager.h"
#include "game/minigames/cloud_jumper/CloudJumper.h"
#include "tests/support/SpoiledContent.h"

namespace herd {
namespace {

using json = nlohmann::json;
using Reward = CloudJumper::Level::RewardsType;

TEST(CloudJumperLevels,
     TheShippedLevelsGrowLongerUnlockEveryOtherPlayObjectOnceWithCoinsBetweenAndEndEndless) {
    // Dumping the JSON back to text sends it through the same text entry point as a content file,
    // and result.error is printed when no content comes out.
    const auto result = ContentLoader::Parse(test::ShippedContent().dump(), "content.json");
    ASSERT_TRUE(result.content) << result.error;
    const Content& c = *result.content;
    const auto& levels =
        c.MiniGame<std::vector<CloudJumper::Level>>(static_cast<size_t>(GameManager::MiniGames::CloudJumper));
    // Two is the smallest list with a finite level before the endless one, and front() and back()
    // below need a list that is not empty.
    ASSERT_GE(levels.size(), 2u);
    EXPECT_TRUE(levels.back().isInfinite);
    EXPECT_EQ(levels.back().rewardType, Reward::None);
    EXPECT_EQ(levels.front().layerAmount, 10);
    std::set<int> unlocked;
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(levels[i].isInfinite);
        if (i > 0) {
            EXPECT_GT(levels[i].layerAmount, levels[i - 1].layerAmount);
        }
        // Gifts and coins take turns, the first level already giving a play object.
        EXPECT_EQ(levels[i].rewardType, i % 2 == 0 ? Reward::InteractableObject : Reward::Coins);
        if (levels[i].rewardType == Reward::Coins) {
            EXPECT_GT(levels[i].rewardAmount, 0);
        } else {
            // insert().second is false for a number already in the set, so a play object given by
            // two levels fails here.
            EXPECT_TRUE(unlocked.insert(levels[i].interactableObjNo).second);
        }
    }
    // Every play object but the bath and the bed, which the tour gives.
    std::set<int> others;
    // Comparing whole sets catches an object no level gives as well as a level that gives number 0
    // or 1.
    for (int n = 2; n < static_cast<int>(c.interactableObjects.size()); ++n) others.insert(n);
    EXPECT_EQ(unlocked, others);
}

TEST(CloudJumperLevels, AListTheGameCannotPlayIsRefusedNamingTheField) {
    // The indexes lean on the shipped order. Even levels give play objects and odd ones coins, so
    // the object name is spoilt at 2 and the coin amount at 1. "Swing" is a real object but level
    // 0 already gives it; 14 rows at level 3 only equals level 2, so the least allowed is 15.
    // Removing the last of the twenty levels leaves the finite level 18 at the end.
    test::ExpectEachRefused({
        {[](json& _d) { _d.erase("cloudJumperLevels"); },
         "cloudJumperLevels: expected a list of Cloud Jumper levels: finite ones, then the endless one, "
         "found "
         "nothing"},
        {[](json& _d) { _d["cloudJumperLevels"] = json::array({_d["cloudJumperLevels"].back()}); },
         "cloudJumperLevels: expected a list of Cloud Jumper levels: finite ones, then the endless one, "
         "found a list of 1"},
        {[](json& _d) { _d["cloudJumperLevels"][0]["layerAmount"] = 9; },
         "cloudJumperLevels[0].layerAmount: expected a number of rows from 10 to 1000 (the game shows ten "
         "rows at "
         "a time), found 9"},
        {[](json& _d) { _d["cloudJumperLevels"][3]["layerAmount"] = 14; },
         "cloudJumperLevels[3].layerAmount: expected a number of rows from 15 to 1000 (longer than the level "
         "before), found 14"},
        {[](json& _d) { _d["cloudJumperLevels"][2]["interactableObject"] = "Trampoline"; },
         "cloudJumperLevels[2].interactableObject: expected the scene name of a play object that no earlier "
         "level gives, found \"Trampoline\""},
        {[](json& _d) { _d["cloudJumperLevels"][2]["interactableObject"] = "Swing"; },
         "cloudJumperLevels[2].interactableObject: expected the scene name of a play object that no earlier "
         "level gives, found \"Swing\""},
        {[](json& _d) { _d["cloudJumperLevels"][1]["rewardAmount"] = 0; },
         "cloudJumperLevels[1].rewardAmount: expected a number of coins from 1 to 100000, found 0"},
        {[](json& _d) { _d["cloudJumperLevels"][1]["reward"] = "Hugs"; },
         "cloudJumperLevels[1].reward: expected what winning the level gives, one of InteractableObject, "
         "Coins "
         "or None, found \"Hugs\""},
        {[](json& _d) { _d["cloudJumperLevels"][1]["isInfinite"] = true; },
         "cloudJumperLevels[1].isInfinite: expected false (only the last level is endless), found true"},
        {[](json& _d) { _d["cloudJumperLevels"].erase(_d["cloudJumperLevels"].size() - 1); },
         "cloudJumperLevels[18].isInfinite: expected true (the last level is the endless one), found "
         "nothing"},
        {[](json& _d) { _d["cloudJumperLevels"].back()["reward"] = "Coins"; },
         "cloudJumperLevels[19].reward: expected None (the endless level cannot be won), found \"Coins\""},
    });
}

}  // namespace
}  // namespace herd

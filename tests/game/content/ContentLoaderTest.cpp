/*
 * Holds the shipped content file to what the guided tour depends on, and holds the loader to
 * refusing spoiled content with a precise message. A load result carries either content or an
 * error text, so a test looks at one or the other. The first test reads the real file and checks
 * counts, order and limits. The second hands a table of JSON edits and expected texts to a shared
 * helper, and the third covers failures that come before field checks: a path that cannot be read
 * and text that is not JSON.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "game/content/ContentLoader.h"
#include "tests/support/SpoiledContent.h"

namespace herd {
namespace {

using json = nlohmann::json;
using testing::HasSubstr;

TEST(Content, TheShippedFileHoldsWhatTheTourNeeds) {
    const auto result = ContentLoader::LoadFile(test::kShippedContent);
    // This has to be an ASSERT: the next line dereferences the content, which is absent after a
    // failed load. The loader's error is printed as the reason.
    ASSERT_TRUE(result.content) << result.error;
    const Content& c = *result.content;

    // Stops the test on a wrong count, because records 0 and 1 are indexed further down.
    ASSERT_EQ(c.creatures.size(), 10u);
    std::set<CreatureData::SkinNames> skins;
    for (size_t i = 0; i < c.creatures.size(); ++i) {
        const CreatureData& r = c.creatures[i];
        // A record's ID is its place in the list. Moving or inserting a record therefore means
        // renumbering the ones after it, or the loader refuses the file.
        EXPECT_EQ(r.ID, static_cast<int>(i));
        skins.insert(r.skinName);
        // Long enough to notice, short enough for a young child to wait for.
        EXPECT_GE(r.timeForEggToHatch, 20) << i;
        EXPECT_LE(r.timeForEggToHatch, 300) << i;
    }
    // A set drops duplicates, so ten entries from ten records prove that no two creatures share a
    // skin.
    EXPECT_EQ(skins.size(), 10u);
    EXPECT_EQ(c.creatures[0].unlockMethod, CreatureData::UnlockMethod::Free);
    EXPECT_EQ(c.creatures[1].unlockMethod, CreatureData::UnlockMethod::Coins);
    // Creature 1 must be affordable with the tutorial's gift of 15 coins: 15 passes here, while 16
    // is refused in the next test.
    EXPECT_LE(c.creatures[1].purchasePrice, 15);

    ASSERT_EQ(c.interactableObjects.size(), 12u);
    std::set<std::string> types;
    for (const auto& o : c.interactableObjects) {
        types.insert(o.type);
        // Both world limits are themselves allowed positions.
        EXPECT_GE(o.x, c.xDistanceLeft);
        EXPECT_LE(o.x, c.xDistanceRight);
    }
    EXPECT_EQ(types.size(), 12u);
    // Positions 0 and 1 are reserved for the bath and the bed; the loader refuses a file in which
    // either is swapped with another object.
    EXPECT_EQ(c.interactableObjects[0].name, "Bath");
    EXPECT_EQ(c.interactableObjects[1].name, "Bed");

    ASSERT_GE(c.breedingPairs.size(), 3u);
    // The first three pairs must give kinds 2, 3 and 4 in that order, since the tour breeds them
    // in sequence. For the pair at index 3 the refusal below speaks of the range 0 to 9 instead.
    EXPECT_EQ(c.breedingPairs[0].eggType, 2);
    EXPECT_EQ(c.breedingPairs[1].eggType, 3);
    EXPECT_EQ(c.breedingPairs[2].eggType, 4);
    EXPECT_EQ(c.xDistanceLeft, -7000);
    EXPECT_EQ(c.xDistanceRight, 13215);
}

// Pairs an edit of the content with the text the refusal must hold. Some texts stop partway
// through the message, such as the one ending in "one of Bed, Bath,", so rewording the loader's
// messages means updating these strings too. The swap cases move two whole records: exchanging
// objects 0 and 2 puts the Swing first, and the check on object 0 is the one that reports it.
TEST(Content, ABadFileIsRefusedNamingTheFileTheFieldAndWhatWasExpected) {
    test::ExpectEachRefused({
        {[](json& _d) { _d["creatures"][3].erase("timeForEggToHatch"); },
         "creatures[3].timeForEggToHatch: expected a hatch time in whole seconds from 0 to 86400, found "
         "nothing"},
        {[](json& _d) { _d["creatures"][2]["skinName"] = 7; },
         "creatures[2].skinName: expected a skin name from C1 to C10, found 7"},
        {[](json& _d) { _d["creatures"][2]["skinName"] = "C11"; },
         "creatures[2].skinName: expected a skin name from C1 to C10, found \"C11\""},
        {[](json& _d) { _d["creatures"][5]["timeForEggToHatch"] = 2.5; },
         "creatures[5].timeForEggToHatch: expected a hatch time in whole seconds"},
        {[](json& _d) { _d["creatures"][4]["ID"] = 5; },
         "creatures[4].ID: expected the record's index in the list, 4, found 5"},
        {[](json& _d) { _d["creatures"][6]["unlockMethod"] = "Gift"; },
         "creatures[6].unlockMethod: expected how the creature is obtained, one of Free, Breed or Coins, "
         "found \"Gift\""},
        {[](json& _d) { _d["creatures"][7]["purchasePrice"] = 0; },
         "creatures[7].purchasePrice: expected a price in coins from 1 to 1000000 (the creature is bought), "
         "found 0"},
        {[](json& _d) { _d["creatures"][1]["purchasePrice"] = 16; },
         "creatures[1].purchasePrice: expected a price the tutorial's gift of 15 coins pays, at most 15, "
         "found 16"},
        {[](json& _d) { _d["creatures"] = json::array({_d["creatures"][0]}); },
         "creatures: expected a list of at least 5 creature records"},
        {[](json& _d) { std::swap(_d["interactableObjects"][0], _d["interactableObjects"][2]); },
         "interactableObjects[0].type: expected Bath (play object 0 is the bath), found \"Swing\""},
        {[](json& _d) { std::swap(_d["interactableObjects"][1], _d["interactableObjects"][2]); },
         "interactableObjects[1].type: expected Bed (play object 1 is the bed), found \"Swing\""},
        {[](json& _d) { _d["interactableObjects"][4]["type"] = "Trampoline"; },
         "interactableObjects[4].type: expected a kind of play object, one of Bed, Bath,"},
        {[](json& _d) { _d["interactableObjects"][3]["name"] = "Bath"; },
         "interactableObjects[3].name: expected a name no other play object has, found \"Bath\""},
        {[](json& _d) { _d["interactableObjects"][5]["x"] = 20000; },
         "interactableObjects[5].x: expected a position from -7000 to 13215 (the world's limits), found "
         "20000"},
        {[](json& _d) { _d["interactableObjects"][2]["interactionTime"] = "long"; },
         "interactableObjects[2].interactionTime: expected whole seconds from 0 to 86400, found \"long\""},
        {[](json& _d) { _d["breedingMachine"]["name"] = "Bed"; },
         "breedingMachine.name: expected a name no play object has, found \"Bed\""},
        {[](json& _d) { _d["breedingPairs"][0]["creatureB"] = 3; },
         "breedingPairs[0].creatureB: expected kinds 0 and 1 as creatureA and creatureB"},
        {[](json& _d) { _d["breedingPairs"][1]["eggType"] = 5; },
         "breedingPairs[1].eggType: expected kind 3 (the tour's breeding order), found 5"},
        {[](json& _d) { _d["breedingPairs"][3]["eggType"] = 10; },
         "breedingPairs[3].eggType: expected a creature kind from 0 to 9, found 10"},
        {[](json& _d) {
             // Erasing index 2 three times works because later pairs slide down after each
             // removal: five pairs become four, three and then two, one short of the minimum.
             _d["breedingPairs"].erase(2);
             _d["breedingPairs"].erase(2);
             _d["breedingPairs"].erase(2);
         },
         "breedingPairs: expected a list of at least 3 breeding pairs, found a list of 2"},
        {[](json& _d) { _d.erase("world"); },
         "world: expected an object with the world's limits xDistanceLeft and xDistanceRight, found nothing"},
        {[](json& _d) { _d["world"]["xDistanceRight"] = -8000; },
         "world.xDistanceRight: expected a whole number greater than xDistanceLeft, found -8000"},
        {[](json& _d) { _d = json::array(); }, "(top level): expected an object with world, creatures"},
    });
}

TEST(Content, UnreadableAndMalformedFilesAreRefusedByName) {
    // The error ends with the system's own reason for the failed open, so this text depends on the
    // platform's wording for a missing file.
    EXPECT_EQ(ContentLoader::LoadFile("/nonexistent/content.json").error,
              "/nonexistent/content.json: cannot be read: No such file or directory");
    const auto result = ContentLoader::Parse("{\n  \"world\": {,\n}", "mine.json");
    EXPECT_FALSE(result.content);
    EXPECT_THAT(result.error, testing::StartsWith("mine.json: not valid JSON: parse error at line 2"));
}

}  // namespace
}  // namespace herd

/*
 * Opens the game from its shipped content on a test runtime and checks the world a first-time
 * player gets. Control goes from GameScenes::Open to the loading scene, then over several frames
 * to the main scene, after which the game manager, the store, the analytics events and the log are
 * inspected. The second test gives Open an incomplete file and expects an error with nothing
 * built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/platform/MemoryAnalyticsClient.h"
#include "game/content/GameScenes.h"
#include "game/content/LoadingScene.h"
#include "game/content/MainScene.h"
#include "game/core/GameManager.h"
#include "game/core/Preloader.h"
#include "game/creatures/Creature.h"
#include "game/minigames/cloud_jumper/CloudJumper.h"
#include "game/world/BreedingMachine.h"
#include "game/world/InteractableObject.h"
#include "tests/support/TestRuntime.h"

namespace herd {
namespace {

using Event = hk::AnalyticsClient::Event;

const std::filesystem::path kShipped = std::filesystem::path(HK_DATA_DIR) / "content.json";

// Puts an in-memory analytics client in place before a test opens anything, so that events sent
// during opening are captured too.
struct Opening : ::testing::Test {
    Opening() {
        auto owned = std::make_unique<hk::MemoryAnalyticsClient>();
        // The raw pointer must be taken before the move, which leaves the unique_ptr null.
        analytics = owned.get();
        rt.Platform().SetAnalytics(std::move(owned));
    }
    bool Contains(const Event& _e) const {
        return std::find(analytics->events.begin(), analytics->events.end(), _e) != analytics->events.end();
    }

    hk::test::TestRuntime rt;
    // Does not own the client; the runtime's platform does, so it must not be deleted here.
    hk::MemoryAnalyticsClient* analytics = nullptr;
};

TEST_F(Opening, AFreshInstallOpensOnTheLoadingSceneAndGoesOnToTheWorld) {
    ASSERT_EQ(GameScenes::Open(rt, kShipped), std::nullopt);
    EXPECT_EQ(rt.Scenes().ActiveScene(), LoadingScene::kName);
    EXPECT_NE(rt.FindObject(LoadingScene::kLoadingBarName), nullptr);
    // Runs frames until the main scene is active and fails if that has not happened within the
    // limit of 5.0.
    ASSERT_TRUE(rt.RunUntil([&] { return rt.Scenes().ActiveScene() == Preloader::kMainScene; }, 5.0));
    rt.RunFrames(2);
    EXPECT_EQ(rt.FindObject(LoadingScene::kCanvasName), nullptr);

    GameManager& game = GameManager::Instance();
    ASSERT_EQ(game.creatures.size(), 10u);
    for (const CreatureData& record : game.creatures) EXPECT_TRUE(record.levels.egg) << record.ID;
    ASSERT_EQ(game.interactableObjects.size(), 12u);
    EXPECT_STREQ(game.interactableObjects[0]->Kind().name, "Bath");
    EXPECT_EQ(game.interactableObjects[1]->Object().Name(), "Bed");
    // Play objects exist from the start, already attached to the floor, but stay inactive in a
    // fresh game.
    for (const auto& obj : game.interactableObjects) {
        EXPECT_FALSE(obj->Object().ActiveSelf()) << obj->Object().Name();
        EXPECT_EQ(obj->Object().Parent(), game.floor.Get());
    }
    ASSERT_TRUE(game.breedingMachine);
    EXPECT_FALSE(game.breedingMachine->Object().ActiveSelf());
    EXPECT_EQ(game.breedingMachine->breedingPairs.size(), 5u);
    EXPECT_EQ(game.xDistanceLeft, -7000);
    EXPECT_EQ(game.xDistanceRight, 13215);
    EXPECT_TRUE(game.overWorld->ActiveSelf());
    EXPECT_TRUE(game.agePage->ActiveSelf());
    EXPECT_FALSE(game.cloudJumper->Object().ActiveSelf());

    // Creature 0 is the free one, so a fresh install holds a single egg, placed at the origin.
    ASSERT_EQ(game.activeCreatures.size(), 1u);
    const Creature& egg = *game.activeCreatures[0];
    EXPECT_EQ(egg.Object().Tag(), "EggCreature");
    EXPECT_EQ(egg.Object().Parent(), game.floor.Get());
    EXPECT_EQ(egg.position, hk::Vec2(0, 0));

    auto& store = rt.Platform().Store();
    // The default of -1 tells a key that was never written from one stored as 0, which matters for
    // DeviceQuality.
    EXPECT_EQ(store.GetInt("VibrationsAllowed", -1), 1);
    EXPECT_EQ(store.GetInt("DeviceQuality", -1), 0);
    EXPECT_EQ(store.GetInt("TutorialStep", -1), 1);
    EXPECT_EQ(store.GetInt("creature0_purchased", -1), 1);
    EXPECT_TRUE(Contains({"Character_Unlock", {{"0", 1}}}));
    EXPECT_TRUE(Contains({"Age_Select_Activated", {}}));
    EXPECT_EQ(rt.FindObjectsOfType<GameManager>().size(), 1u);
    EXPECT_FALSE(
        std::any_of(rt.GetLog().Lines().begin(), rt.GetLog().Lines().end(),
                    [](const std::string& _l) { return _l.find("was needed in the scene") != _l.npos; }));
}

TEST_F(Opening, ABadContentFileOpensNothingAndSaysWhy) {
    const auto path = std::filesystem::path(testing::TempDir()) / "bad_content.json";
    // Valid JSON without the right limit, so the refusal comes from the field check and not the
    // parser. The temporary stream closes at the end of this statement, which puts the text on
    // disk before Open reads it.
    std::ofstream(path) << R"({"world": {"xDistanceLeft": -7000}})";
    const auto error = GameScenes::Open(rt, path);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, path.string() +
                          ": world.xDistanceRight: expected a whole number greater than xDistanceLeft, "
                          "found nothing");
    // The content must be checked before any object is created or the main scene is registered.
    EXPECT_TRUE(rt.Roots().empty());
    EXPECT_FALSE(rt.Scenes().Has(Preloader::kMainScene));
}

}  // namespace
}  // namespace herd

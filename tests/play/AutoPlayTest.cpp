// The self-playing tour on the real main scene at a fixed step: the player takes over from wherever the
// game stands, reports its milestones in order, and says why when it cannot go on.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Random.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/content/GameScenes.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/Preloader.h"
#include "game/creatures/Creature.h"
#include "game/ui/MenuManager.h"
#include "game/world/TutorialManager.h"
#include "tests/support/TestRuntime.h"

namespace herd {
namespace {

const std::filesystem::path kShippedContent = std::filesystem::path(HK_DATA_DIR) / "content.json";

struct AutoPlay : ::testing::Test {
    void Open() {
        ASSERT_EQ(GameScenes::Open(rt, kShippedContent), std::nullopt);
        ASSERT_TRUE(rt.RunUntil([&] { return rt.Scenes().ActiveScene() == Preloader::kMainScene; }, 5.0));
        rt.RunFrames(2);
    }
    AutoPlayer& Join(double _stuckSeconds) {
        AutoPlayer* p = AutoPlayer::Join(rt);
        EXPECT_NE(p, nullptr);
        p->stuckSeconds = _stuckSeconds;
        p->onMilestone = [this](const std::string& _m) { printed.push_back(_m); };
        return *p;
    }
    bool Play(AutoPlayer& _player, double _seconds) {
        return rt.RunUntil([&] { return _player.GetOutcome() != AutoPlayer::Outcome::Playing; }, _seconds);
    }

    hk::test::TestRuntime rt;
    std::vector<std::string> printed;
};

TEST_F(AutoPlay, HatchesTheFirstEggByTappingAndTellsWhereItStops) {
    Open();
    MenuManager::Instance().DisplayWorldMenu();  // what Play on the main menu does
    AutoPlayer& player = Join(30.0);
    ASSERT_TRUE(Play(player, 200.0));
    ASSERT_GE(printed.size(), 3u) << player.Reason();
    EXPECT_EQ(printed[0], AutoPlayer::kAgePageAnswered);
    EXPECT_EQ(printed[1], AutoPlayer::kPlayPressed);
    EXPECT_EQ(printed[2], AutoPlayer::kFirstEggHatched);
    EXPECT_EQ(printed, player.Reached());
    if (player.GetOutcome() == AutoPlayer::Outcome::Stuck) {
        // The reason names the goal it could not reach and what it last waited for.
        EXPECT_EQ(player.Reason().rfind("no \"", 0), 0u) << player.Reason();
        EXPECT_NE(player.Reason().find("last: "), std::string::npos) << player.Reason();
    }
}

// From an empty store through the whole tour to Cloud Jumper and on to a Dance Battle won, then a relaunch on
// the same store rebuilds the world as it was left. It needs the world view's food, the shop, adults that can
// be carried and the breeding machine at work.
TEST_F(AutoPlay, PlaysTheTourFromAnEmptyStoreAndTheWorldIsRebuiltAsSaved) {
    Open();
    AutoPlayer& player = Join(240.0);
    ASSERT_TRUE(Play(player, 3600.0));
    ASSERT_EQ(player.GetOutcome(), AutoPlayer::Outcome::Done) << player.Reason();
    auto& store = rt.Platform().Store();
    // The age page was answered as a five-year-old's parent would.
    EXPECT_EQ(store.GetInt(GameData::kHasPickedAgeKey), 1);
    EXPECT_EQ(store.GetInt(GameData::kPlayerAgeKey), 5);
    EXPECT_EQ(store.GetInt(TutorialManager::kStepKey), 7);
    EXPECT_EQ(store.GetInt("CloudJumperUnlocked"), 1);
    EXPECT_EQ(store.GetInt("DanceBattleUnlocked"), 1);
    EXPECT_EQ(store.GetInt("DanceBattle0Stars"), 3);
    // Every play object but the bath and the bed, which the tour opens, was unwrapped and used.
    const auto& objects = GameManager::Instance().interactableObjects;
    ASSERT_EQ(objects.size(), 12u);
    for (size_t i = 2; i < objects.size(); ++i) {
        const std::string used = std::string(objects[i]->Kind().name) + AutoPlayer::kUsedSuffix;
        EXPECT_NE(std::find(printed.begin(), printed.end(), used), printed.end()) << used;
    }
    const int breedingPair = store.GetInt("BreedingPairNo");

    rt.Scenes().Load(Preloader::kMainScene);
    rt.RunFrames(3);
    GameManager& game = GameManager::Instance();
    for (int id : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(id);
        const Creature* found = nullptr;
        for (const auto& c : game.activeCreatures)
            if (c && c->ID == id) found = c.Get();
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->form, Creature::Form::Adult);
    }
    EXPECT_FALSE(game.interactableObjects[0]->packed);
    EXPECT_FALSE(game.interactableObjects[1]->packed);
    EXPECT_EQ(store.GetInt("BreedingPairNo"), breedingPair);
}

// The tour finishes whatever the creatures do: these seeds once left a baby standing on the bottle's place
// (fed once, then never again) and a carried adult overshooting the breeding machine.
struct AutoPlayOnSeed : AutoPlay, ::testing::WithParamInterface<uint64_t> {};

TEST_P(AutoPlayOnSeed, FinishesTheTourFromAnEmptyStore) {
    rt.GetRandom().Seed(GetParam());
    Open();
    AutoPlayer& player = Join(240.0);
    ASSERT_TRUE(Play(player, 3600.0));
    EXPECT_EQ(player.GetOutcome(), AutoPlayer::Outcome::Done) << player.Reason();
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoPlayOnSeed, ::testing::Values(2u, 7u, 12u, 19u));

}  // namespace
}  // namespace herd

// Two adults saved at one spot (the first placements of a resumed game often are) meet in the launch's first
// physics step, before either has started: they join a conversation, and starting sends them roaming. The
// end of that conversation, seconds later, must not touch an adult the player has seated in the breeding
// machine meanwhile, or it roams out of its seat, can no longer be picked up, and the pair never breeds.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Units.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/creatures/AdultCreature.h"
#include "game/ui/MenuMain.h"
#include "game/world/BreedingMachine.h"
#include "game/world/GossipManager.h"
#include "game/world/WorldController.h"
#include "tests/support/MainSceneRun.h"

namespace herd {
namespace {

struct GossipAtLaunch : test::MainSceneRun {
    AdultCreature& Adult(int _id) {
        for (const auto& c : GameManager::Instance().activeCreatures)
            if (c && c->ID == _id) return dynamic_cast<AdultCreature&>(*c);
        ADD_FAILURE() << "no adult " << _id;
        return dynamic_cast<AdultCreature&>(*GameManager::Instance().activeCreatures.at(0));
    }
    // A finger carries the adult onto the machine's seats and lets go.
    void CarryIntoTheMachine(AdultCreature& _adult) {
        BreedingMachine& machine = *GameManager::Instance().breedingMachine;
        finger.Down(hk::test::ScreenAbove(_adult.Object(), {0.0f, 80.0f}));
        finger.DragTo(hk::SceneToScreen(machine.Object().WorldPosition() + hk::Vec2{0.0f, 100.0f}));
        rt.RunFrames(1);
        finger.Up();
        rt.RunFrames(1);
    }
};

TEST_F(GossipAtLaunch, TheConversationsEndLeavesAnAdultSeatedInTheMachineSoThePairBreeds) {
    // Creatures 0 and 1 where a resumed game placed them, 2 further left; the next pair is 1 and 2.
    Save()
        .TutorialDone()
        .AgePicked()
        .TourStep(7)
        .Unlocked(test::SavedGame::kBreedingMachine)
        .Unpacked(test::SavedGame::kBreedingMachine)
        .Own(0, Creature::Form::Adult, {0.0f, 0.0f})
        .Own(1, Creature::Form::Adult, {-4.0f, 0.0f})
        .Own(2, Creature::Form::Adult, {-300.0f, 0.0f});
    rt.Platform().Store().SetInt(GameData::kBreedingPairNoKey, 1);
    // A launch on which the two rolled to gossip as they met.
    rt.GetRandom().Seed(1);
    Open();
    const auto& speakers = GossipManager::Instance().conversation.creatures;
    ASSERT_EQ(speakers.size(), 2u) << "the two met before they started";
    EXPECT_EQ(Adult(1).state, Creature::State::FreeRoam) << "starting sent them roaming";
    Tap(menus->mainMenu->playBtn.Get());

    BreedingMachine& machine = *GameManager::Instance().breedingMachine;
    CarryIntoTheMachine(Adult(1));
    ASSERT_EQ(Adult(1).state, Creature::State::Breeding);
    rt.RunSeconds(3 * GossipManager::kTurnSeconds);
    ASSERT_TRUE(speakers.empty()) << "the conversation is over";
    EXPECT_EQ(Adult(1).state, Creature::State::Breeding) << "still in its seat";
    EXPECT_EQ(machine.creature1.creatureData.Get(), &Adult(1));

    CarryIntoTheMachine(Adult(2));
    ASSERT_TRUE(machine.canBreed);
    const size_t before = GameManager::Instance().activeCreatures.size();
    Tap(machine.breedButton.Get());
    rt.RunFrames(1);
    ASSERT_EQ(GameManager::Instance().activeCreatures.size(), before + 1);
    EXPECT_EQ(GameManager::Instance().activeCreatures.back()->ID, 3);
    EXPECT_EQ(Adult(1).state, Creature::State::FreeRoam) << "back on the ground";
}

}  // namespace
}  // namespace herd

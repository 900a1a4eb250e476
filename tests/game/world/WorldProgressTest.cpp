/*
 * Opens the real main scene on an empty store and on saved games, and checks what the game sets up
 * from each: the first egg, the unlocked objects, the mute switches and the start of the tour.
 * FreshInstall stops at the age page, while Progress starts beyond it and can close the scene and
 * open it again over the same store. Objects are new after each launch, but recorded events pile
 * up across launches, so their counts grow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/core/GameManager.h"
#include "game/creatures/EggCreature.h"
#include "game/services/AudioManager.h"
#include "game/world/BreedingMachine.h"
#include "game/world/InteractableObject.h"
#include "game/world/TutorialManager.h"
#include "game/world/WorldProgress.h"
#include "tests/support/CreatureScene.h"

namespace herd {
namespace {

using test::Event;

// Counts events equal in both name and parameters, so the bath's unlock and the swing's are told
// apart.
int Count(const std::vector<Event>& _events, const Event& _e) {
    return static_cast<int>(std::count(_events.begin(), _events.end(), _e));
}

// A new install: the real main scene opened on an empty store, the age page left up.
struct FreshInstall : test::MainSceneRun {};

TEST_F(FreshInstall, GetsCreatureZeroAtTheOriginTheTourFingerOnItAndTheAgePage) {
    OpenAtAgePage();
    GameManager& game = GameManager::Instance();
    auto& store = rt.Platform().Store();
    // The default of -1 tells a value that was stored from one that was never written. It matters
    // most for "creature0" below, where the expected value is itself 0.
    EXPECT_EQ(store.GetInt("VibrationsAllowed", -1), 1);
    ASSERT_EQ(game.activeCreatures.size(), 1u);
    Creature& egg = *game.activeCreatures.front();
    EXPECT_EQ(egg.form, Creature::Form::Egg);
    EXPECT_EQ(egg.ID, 0);
    EXPECT_EQ(egg.skinName, "C1");
    EXPECT_EQ(egg.position, hk::Vec2(0, 0));
    EXPECT_EQ(egg.Object().Parent(), game.floor.Get());
    EXPECT_EQ(egg.Object().LocalPosition(), hk::Vec2(0, 0));
    // The cast relies on the creature being an egg, which the form check above establishes.
    EXPECT_FLOAT_EQ(static_cast<EggCreature&>(egg).timeToHatch,
                    static_cast<float>(game.creatures[0].timeForEggToHatch));
    // The egg saved its record when it started.
    EXPECT_EQ(store.GetInt("creature0_purchased", -1), 1);
    EXPECT_EQ(store.GetInt("creature0", -1), 0);
    EXPECT_EQ(store.GetString("creature0pos"), "0,0");
    EXPECT_EQ(TutorialManager::Step(), 1);
    const hk::GameObject& finger = *TutorialManager::Instance().overworldTapFinger;
    EXPECT_TRUE(finger.ActiveSelf());
    EXPECT_EQ(finger.WorldPosition(), egg.Object().WorldPosition());
    EXPECT_TRUE(game.agePage->ActiveSelf());
    EXPECT_EQ(game.coins, 0);
    // The first egg is reported before the age page, and nothing is reported as unlocked.
    std::vector<Event> told;
    // The picked events keep the order they were recorded in, so one comparison of the lists
    // proves both the order and that nothing was unlocked.
    for (const Event& e : *events)
        if (e.name == "Character_Unlock" || e.name == "Age_Select_Activated" ||
            e.name == "Interactable_Unlocked")
            told.push_back(e);
    EXPECT_EQ(told, (std::vector<Event>{{"Character_Unlock", {{"0", 1}}}, {"Age_Select_Activated", {}}}));
}

// The real main scene opened on a saved game past the age page, with the world's progress beside its game
// manager.
struct Progress : test::CreatureScene {
    void Launch() {
        Start();
        // The instance belongs to the scene just opened, so it is fetched again at every launch.
        progress = &WorldProgress::Instance();
    }
    void Relaunch() {
        // Clears the scene but leaves the store as it is. References taken from the old scene must
        // not be used afterwards; fetch them again through Object or game.
        rt.Clear();
        Launch();
    }
    InteractableObject& Object(size_t _n) const { return *game->interactableObjects.at(_n); }

    WorldProgress* progress = nullptr;
};

TEST_F(Progress, UnlockedObjectsAreUnlockedAndReportedAgainAtEveryLaunch) {
    Save().TutorialDone();
    Launch();
    ASSERT_EQ(Object(0).Object().Name(), "Bath");
    ASSERT_EQ(Object(1).Object().Name(), "Bed");
    ASSERT_EQ(Object(2).Object().Name(), "Swing");
    // These calls report the first unlock events themselves; the events after that come from the
    // relaunches.
    progress->UnlockInteractableObject(0);
    progress->UnlockInteractableObject(2);
    progress->UnlockBreedingMachine();
    // Only a stored 1 counts as unlocked, so with a 2 the bed has to stay hidden at every launch.
    rt.Platform().Store().SetInt("BedUnlocked", 2);  // not a true flag
    const Event bath{"Interactable_Unlocked", {{"Bath", 1}}};
    const Event swing{"Interactable_Unlocked", {{"Swing", 1}}};
    // On pass n there has been one report from the unlocking and n - 1 from relaunches, so each
    // object's count is n. The total of 2n also shows that neither the bed nor the breeding
    // machine adds an event of this kind.
    for (int launch = 1; launch <= 3; ++launch) {
        const std::vector<Event> unlocked = EventsNamed({"Interactable_Unlocked"});
        EXPECT_EQ(Count(unlocked, bath), launch);
        EXPECT_EQ(Count(unlocked, swing), launch);
        EXPECT_EQ(unlocked.size(), 2u * launch);
        for (size_t n : {0u, 2u}) {
            InteractableObject& obj = Object(n);
            EXPECT_TRUE(obj.Object().ActiveSelf()) << n;
            // The gift boxes were never opened, so each launch must bring the objects back packed,
            // with the box shown and the contents hidden.
            EXPECT_TRUE(obj.packed);
            EXPECT_TRUE(obj.giftBox->ActiveSelf());
            EXPECT_FALSE(obj.interactObj->ActiveSelf());
        }
        EXPECT_FALSE(Object(1).Object().ActiveSelf());
        EXPECT_TRUE(game->breedingMachine->Object().ActiveSelf());
        EXPECT_TRUE(game->breedingMachine->packed);
        EXPECT_FALSE(game->breedingMachine->machine->ActiveSelf());
        Relaunch();
    }
    EXPECT_EQ(rt.Platform().Store().GetInt("BathUnlocked"), 1);
    EXPECT_EQ(rt.Platform().Store().GetInt("BreedingMachineUnlocked"), 1);
}

TEST_F(Progress, TheSavedMuteSwitchesAreAppliedAtLaunch) {
    struct Case {
        int sfx, music;
    };
    // In the last row the sound switch holds 2, which isn't a true flag: sound stays on, and the
    // launch writes the switch back as 0. The first two rows show that the switches work apart
    // from each other.
    for (const Case& c : std::vector<Case>{{1, 0}, {0, 1}, {2, 1}}) {
        Reset();
        rt.Platform().Store().SetInt("SFXMuted", c.sfx);
        rt.Platform().Store().SetInt("MusicMuted", c.music);
        Launch();
        const bool sfxMuted = c.sfx == 1, musicMuted = c.music == 1;
        AudioManager& audio = AudioManager::Instance();
        EXPECT_EQ(audio.sfxSource->Volume(), sfxMuted ? 0.0f : 1.0f) << c.sfx;
        // The loop is asked for by name after the launch, and must follow the sound switch just as
        // the main source does.
        EXPECT_EQ(audio.Loop("Bath", nullptr)->Volume(), sfxMuted ? 0.0f : 1.0f) << c.sfx;
        EXPECT_EQ(audio.musicSource->Volume(), musicMuted ? 0.0f : 1.0f) << c.music;
        EXPECT_EQ(rt.Platform().Store().GetInt("SFXMuted"), sfxMuted ? 1 : 0);
        EXPECT_EQ(rt.Platform().Store().GetInt("MusicMuted"), musicMuted ? 1 : 0);
    }
}

TEST_F(Progress, StepOneGivesTheFirstEggOnlyOnce) {
    // With the tour already at step 3 the launch must give no egg, even though the save has no
    // creatures.
    Save().TourStep(3);
    Launch();
    EXPECT_TRUE(game->activeCreatures.empty());
    EXPECT_FALSE(tutorial->overworldTapFinger->ActiveSelf());
    EXPECT_EQ(TutorialManager::Step(), 3);

    // Puts the number back to 0 with the game still running. The first call gives the egg and
    // moves to 1; the second finds 1 and gives nothing.
    Save().TourStep(0);
    tutorial->StepOne();
    tutorial->StepOne();
    EXPECT_EQ(game->activeCreatures.size(), 1u);
    EXPECT_EQ(TutorialManager::Step(), 1);
}

}  // namespace
}  // namespace herd

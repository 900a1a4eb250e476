/*
 * Takes play objects such as the bath, the bed and the treadmill from gift box to use by one
 * occupant at a time. Tests place them, start the scene and unlock what they need; the saved key
 * made of the object's name and "Unpacked" decides whether the box is shown. Taps, carried
 * creatures and direct calls then act on an object, and the checks read its packing, occupant and
 * click count along with the tutorial step, the store and the audio loops that the objects share.
 * Entering and leaving are noticed while frames run, so a moved body needs some frames before
 * anything is checked.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/physics/TriggerBox.h"
#include "game/services/GameSounds.h"
#include "game/world/TutorialManager.h"
#include "tests/support/PlayWorld.h"

namespace herd {
namespace {

using Type = std::string_view;  // a play-object kind's name

struct PlayObjects : test::PlayWorld {
    hk::PreferenceStore& Store() { return rt.Platform().Store(); }
    AdultCreature& Adult(int _id) { return *Find<AdultCreature>(_id); }
    void TapOn(const InteractableObject& _obj) {
        // Aimed 70 units above the object's origin, so that the tap lands on its body.
        TapAt(_obj.Object().WorldPosition() + hk::Vec2{0.0f, 70.0f});
    }
};

// A missing key and a saved 0 are different cases: the first packs the object, the second leaves
// it as the scene shows it.
TEST_F(PlayObjects, StartingUpShowsWhatTheSavedUnpackedKeySays) {
    struct Case {
        std::optional<int> saved;
        bool packed;
    };
    // The scene shows each object unpacked; only the saved key decides, and a value other than 1 leaves it.
    const std::vector<Case> cases = {{std::nullopt, true}, {1, false}, {0, false}};
    // The key and the lookup both go by name, so each case needs an object with a name of its own.
    const auto name = [](size_t _i) { return "Bath" + std::to_string(_i); };
    for (size_t i = 0; i < cases.size(); ++i) {
        // Nothing is written for the empty case; storing 0 in its place would test the third row
        // twice.
        if (cases[i].saved) Store().SetInt(name(i) + "Unpacked", *cases[i].saved);
        Place("Bath", name(i));
    }
    Start();
    for (size_t i = 0; i < cases.size(); ++i) {
        InteractableObject& obj = Object(name(i));
        // Forced to look unpacked before the object is activated, so that a packed result can come
        // only from the startup that runs in the next frame.
        obj.packed = false;
        obj.giftBox->SetActive(false);
        obj.interactObj->SetActive(true);
        obj.Object().SetActive(true);
        rt.RunFrames(1);
        EXPECT_EQ(obj.packed, cases[i].packed) << name(i);
        EXPECT_EQ(obj.giftBox->ActiveSelf(), cases[i].packed) << name(i);
        EXPECT_EQ(obj.interactObj->ActiveSelf(), !cases[i].packed) << name(i);
    }
}

TEST_F(PlayObjects, AnUnlockedObjectComesBackUnpackedWhenItsKeyWasSaved) {
    Save().Unpacked("Bed");
    Place("Bed", "Bed");
    Place("Bath", "Bath", 1000.0f);
    Start();
    InteractableObject& bed = Object("Bed");
    InteractableObject& bath = Object("Bath");
    Unlock(bed);
    Unlock(bath);
    EXPECT_FALSE(bed.packed);
    // Checked through the hierarchy, because the object itself must be active too for the bed to
    // be seen.
    EXPECT_TRUE(bed.interactObj->ActiveInHierarchy());
    EXPECT_TRUE(bath.packed);
    EXPECT_TRUE(bath.giftBox->ActiveInHierarchy());
    EXPECT_FALSE(bath.interactObj->ActiveSelf());
}

TEST_F(PlayObjects, ATapOnTheGiftBoxUnpacksTheObjectForGoodAndSavesIt) {
    Save().TutorialDone();
    Place("Swing", "Swing");
    Start();
    InteractableObject& swing = Object("Swing");
    Unlock(swing);
    ASSERT_TRUE(swing.packed);
    TapOn(swing);
    EXPECT_FALSE(swing.packed);
    EXPECT_FALSE(swing.giftBox->ActiveSelf());
    EXPECT_TRUE(swing.interactObj->ActiveInHierarchy());
    EXPECT_EQ(Store().GetInt("SwingUnpacked"), 1);
    AudioManager& audio = AudioManager::Instance();
    EXPECT_EQ(audio.sfxSource->Clip(), audio.presentClaim);
}

// Opening the bath at step 2 leads to step 3 and opening the bed at step 6 leads to step 7; at
// another step the number stays, though the fingers still change. The cloud jumper is unlocked
// only by the bed at its step: the bed at step 3 leaves the key at 0. The swing touches none of
// this.
TEST_F(PlayObjects, UnpackingTheBathOrTheBedMovesTheTutorialOnOnlyAtItsStep) {
    struct Case {
        Type type;
        int stepBefore;
        int stepAfter;
        bool cloudJumperUnlocked;
        bool shopFingers;      // shown by the bath's step, whatever the step number
        bool minigameFingers;  // shown by the bed's step, whatever the step number
        bool worldFinger;      // the finger on the gift box goes as the bath or the bed is opened
    };
    const std::vector<Case> cases = {
        {"Bath", 2, 3, false, true, false, false},  {"Bath", 5, 5, false, true, false, false},
        {"Bed", 6, 7, true, false, true, false},    {"Bed", 3, 3, false, false, true, false},
        {"Swing", 2, 2, false, false, false, true},
    };
    const auto name = [](size_t _i) { return "Object" + std::to_string(_i); };
    for (size_t i = 0; i < cases.size(); ++i) Place(cases[i].type, name(i), 1000.0f * static_cast<float>(i));
    Start();
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // The step, the key and the fingers are shared by all the objects, so each case sets them
        // again rather than inherit the last one's result.
        TutorialManager::SetStep(c.stepBefore);
        Store().SetInt("CloudJumperUnlocked", 0);
        for (const auto* finger :
             {&tutorial->creatureSelectButtonTapFinger, &tutorial->creatureSelectTapFinger,
              &tutorial->minigameSelectButtonTapFinger, &tutorial->minigameTapFinger})
            (*finger)->SetActive(false);
        // Starts out shown, unlike the other four, because what is tested here is whether it goes
        // away.
        tutorial->overworldTapFinger->SetActive(true);

        InteractableObject& obj = Object(name(i));
        Unlock(obj);
        obj.UnPack();
        SCOPED_TRACE(i);
        EXPECT_EQ(TutorialManager::Step(), c.stepAfter);
        EXPECT_EQ(Store().GetInt("CloudJumperUnlocked"), c.cloudJumperUnlocked ? 1 : 0);
        EXPECT_EQ(tutorial->creatureSelectButtonTapFinger->ActiveSelf(), c.shopFingers);
        EXPECT_EQ(tutorial->creatureSelectTapFinger->ActiveSelf(), c.shopFingers);
        EXPECT_EQ(tutorial->overworldTapFinger->ActiveSelf(), c.worldFinger);
        EXPECT_EQ(tutorial->minigameSelectButtonTapFinger->ActiveSelf(), c.minigameFingers);
        EXPECT_EQ(tutorial->minigameTapFinger->ActiveSelf(), c.minigameFingers);
    }
}

// All three conditions must hold: not packed, no occupant recorded and the flag clear. The two
// mixed rows show that the occupant and the flag each block the object alone.
TEST_F(PlayObjects, OnlyAnUnpackedFreeObjectAcceptsACreature) {
    struct Case {
        const char* what;
        bool packed;
        bool occupant;
        bool collided;
        bool accepts;
    };
    const std::vector<Case> cases = {
        {"packed", true, false, false, false},
        {"packed and taken", true, true, true, false},
        {"taken", false, true, true, false},
        {"occupant recorded, flag not yet set", false, true, false, false},
        {"flag set, occupant gone", false, false, true, false},
        {"free", false, false, false, true},
    };
    // Lends its object as the occupant and stands 3000 units off, so it does not walk into the
    // bath itself.
    Save().Own(0, Creature::Form::Adult, {3000, 0});
    Place("Bath", "Bath");
    Start();
    InteractableObject& obj = Object("Bath");
    // No frame runs between setting the fields and asking, so the world cannot alter the
    // combination under test.
    for (const Case& c : cases) {
        obj.packed = c.packed;
        obj.collidedObj = c.occupant ? &Adult(0).Object() : nullptr;
        obj.collided = c.collided;
        EXPECT_EQ(obj.Accepts(), c.accepts) << c.what;
    }
}

TEST_F(PlayObjects, OnlyTheOccupantLeavingTheAreaFreesTheObject) {
    // Both adults start within the bath's area, as only a body that is inside can leave it.
    Save().Own(0, Creature::Form::Adult, {0, 0});
    Save().Own(1, Creature::Form::Adult, {40, 0});
    Save().TutorialDone();
    Place("Bath", "Bath");
    Start();
    InteractableObject& bath = Object("Bath");
    // Saved after Start() and still in time, since the key is read when the object is unlocked.
    Save().Unpacked("Bath");
    Unlock(bath);
    hk::GameObject& food = rt.CreateObject("Food", game->floor.Get());
    food.SetTag("Food");
    food.AddComponent<hk::TriggerBox>(hk::Vec2{60.0f, 60.0f}, hk::Vec2{0.0f, 30.0f});
    // The overlaps must be registered before a body moves off, or there would be no exit to
    // notice.
    rt.RunFrames(2);
    const auto leave = [&](hk::GameObject& _body) {
        _body.SetLocalPosition({5000.0f, 0.0f});
        rt.RunFrames(2);
    };

    // Food carried past never frees the object, even one recorded as its occupant.
    bath.Occupy(food);
    leave(food);
    EXPECT_EQ(bath.collidedObj.Get(), &food);
    EXPECT_TRUE(bath.collided);

    hk::GameObject& bather = Adult(0).Object();
    // Replaces the food, which is still recorded as the occupant after it left.
    bath.Occupy(bather);
    // A count other than 0, so that the reset on leaving can be seen.
    bath.clicks = 3;
    bath.PlayAudio();
    // The other adult leaves the same area, but it is not the recorded occupant, so the bather and
    // the loop stay.
    leave(Adult(1).Object());
    EXPECT_EQ(bath.collidedObj.Get(), &bather);
    EXPECT_TRUE(AudioManager::Instance().FindLoop("Bath")->IsPlaying());

    leave(bather);
    EXPECT_FALSE(bath.collidedObj);
    EXPECT_FALSE(bath.collided);
    EXPECT_EQ(bath.clicks, 0);
    // The loop can still be found under its name after it stops; it is just no longer playing.
    EXPECT_FALSE(AudioManager::Instance().FindLoop("Bath")->IsPlaying());
    EXPECT_TRUE(bath.Accepts());
}

// The loop to stop follows from the object's kind, not its name: Object0 is a bed and stops "Bed".
// The treadmill and the ball capsule leave all three loops running.
TEST_F(PlayObjects, StoppingTheAudioStopsOnlyTheObjectsOwnLoop) {
    struct Case {
        Type type;
        bool bed, bath, swing;  // still playing afterwards
    };
    const std::vector<Case> cases = {
        {"Bed", false, true, true},      {"Bath", true, false, true},       {"Swing", true, true, false},
        {"Treadmill", true, true, true}, {"BallCapsule", true, true, true},
    };
    const auto name = [](size_t _i) { return "Object" + std::to_string(_i); };
    for (size_t i = 0; i < cases.size(); ++i) Place(cases[i].type, name(i));
    Start();
    AudioManager& audio = AudioManager::Instance();
    const GameSounds& sounds = GameSounds::Get();
    for (size_t i = 0; i < cases.size(); ++i) {
        // Restarted for each case, because the case before may have stopped one of them.
        audio.PlayLoop("Bed", sounds.bedLoop);
        audio.PlayLoop("Bath", sounds.bathLoop);
        audio.PlayLoop("Swing", sounds.swingLoop);
        Object(name(i)).StopAudio();
        EXPECT_EQ(audio.FindLoop("Bed")->IsPlaying(), cases[i].bed) << i;
        EXPECT_EQ(audio.FindLoop("Bath")->IsPlaying(), cases[i].bath) << i;
        EXPECT_EQ(audio.FindLoop("Swing")->IsPlaying(), cases[i].swing) << i;
    }
}

TEST_F(PlayObjects, TreadmillTapsStepTheSpeedRoundAndANewWalkerStartsAtTheFirstStep) {
    // Both away from the treadmill, so that the first tap finds it empty.
    Save().Own(0, Creature::Form::Adult, {1500, 0});
    Save().Own(1, Creature::Form::Adult, {3000, 0});
    Save().TutorialDone();
    Place("Treadmill", "Treadmill");
    Start();
    InteractableObject& treadmill = Object("Treadmill");
    Save().Unpacked("Treadmill");
    Unlock(treadmill);
    // The rest of the test depends on the kind having speed steps.
    ASSERT_FALSE(treadmill.Kind().tapSteps.empty());

    TapOn(treadmill);  // nobody on it: nothing changes
    EXPECT_EQ(Playing(treadmill.anims), "idle");
    EXPECT_EQ(treadmill.clicks, 0);

    AdultCreature& walker = Adult(0);
    CarryOnto(treadmill.Object(), walker);
    ASSERT_EQ(walker.state, Creature::State::Playing);
    struct Step {
        const char* belt;
        float walkSpeed;
        int clicks;
    };
    // The click count is the index of the current step and goes round after six: the fifth tap
    // reaches 5 with LV6, the sixth returns to 0 with LV1, and the seventh gives LV2 again. The
    // first tap gives LV2 since an untouched treadmill already stands at step 0.
    const std::vector<Step> taps = {{"LV2", 2, 1}, {"LV3", 3, 2}, {"LV4", 4, 3}, {"LV5", 5, 4},
                                    {"LV6", 6, 5}, {"LV1", 1, 0}, {"LV2", 2, 1}};
    for (size_t i = 0; i < taps.size(); ++i) {
        TapOn(treadmill);
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(Playing(treadmill.anims), taps[i].belt);
        // The walk animation stays the same at every step; its time scale alone follows the belt.
        EXPECT_EQ(Playing(walker.anims), AdultCreature::AnimationStates::Walk);
        EXPECT_FLOAT_EQ(walker.anims->TimeScale(), taps[i].walkSpeed);
        EXPECT_EQ(treadmill.clicks, taps[i].clicks);
    }

    // The walker leaves mid-speed; the next one starts from the slowest step again.
    walker.Object().SetParent(game->floor.Get(), false);
    // Set after the change of parent, so that the distance is measured from the floor and takes
    // the walker out of the area.
    walker.Object().SetLocalPosition({5000.0f, 0.0f});
    rt.RunFrames(2);
    EXPECT_EQ(treadmill.clicks, 0);
    AdultCreature& next = Adult(1);
    CarryOnto(treadmill.Object(), next);
    ASSERT_EQ(next.state, Creature::State::Playing);
    TapOn(treadmill);
    // The first walker left with the count at 1. Had that been kept, this tap would give LV3 at
    // speed 3.
    EXPECT_EQ(Playing(treadmill.anims), "LV2");
    EXPECT_FLOAT_EQ(next.anims->TimeScale(), 2.0f);
}

TEST_F(PlayObjects, TapsOnAnyOtherKindChangeNothing) {
    Save().Own(0, Creature::Form::Adult, {0, 0});
    Save().TutorialDone();
    Place("Bath", "Bath");
    Start();
    InteractableObject& bath = Object("Bath");
    Save().Unpacked("Bath");
    Unlock(bath);
    // With a creature in the bath, the tap cannot be ignored merely because nobody is there, as on
    // the empty treadmill.
    CarryOnto(bath.Object(), Adult(0));
    ASSERT_EQ(Adult(0).state, Creature::State::Playing);
    TapOn(bath);  // a bath has no speed steps
    EXPECT_EQ(Playing(bath.anims), "bath");
    EXPECT_EQ(bath.clicks, 0);
}

TEST_F(PlayObjects, TheBallCapsuleKeepsBouncingOnceItHasOpened) {
    Save().TutorialDone();
    Place("BallCapsule", "BallCapsule");
    Start();
    InteractableObject& capsule = Object("BallCapsule");
    Save().Unpacked("BallCapsule");
    Unlock(capsule);
    capsule.SetAnimationState("start", true, 1.0f);
    // Waits for "start" to hand over to "idle" and gives up after two seconds.
    ASSERT_TRUE(rt.RunUntil([&] { return Playing(capsule.anims) == "idle"; }, 2.0));
    EXPECT_TRUE(rt.GetLog().Contains("Animation Complete: start"));
    rt.RunSeconds(3.0);  // idle loops on by itself
    EXPECT_EQ(Playing(capsule.anims), "idle");

    // The end of a use finishes what plays at once and shows the release.
    capsule.Occupy(capsule.Object());
    capsule.FinishUse("end", false, 1.0f);
    EXPECT_EQ(Playing(capsule.anims), "end");
    EXPECT_TRUE(capsule.Accepts());
    // Time enough for "start" to have given way to "idle" earlier, yet "end" must not do so.
    rt.RunSeconds(2.0);
    EXPECT_EQ(Playing(capsule.anims), "end");  // "end" holds its last frame
}

}  // namespace
}  // namespace herd

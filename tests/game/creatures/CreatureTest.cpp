/*
 * Checks behaviour that creature forms take from their base class, using a small form that records
 * what it is told. Finger input lands on the probe's skeleton and comes back as grab, drag,
 * release and tap events, which the probe appends to one list. Animation events are followed
 * through the log and the running flag, and sounds through the probe's audio source. MakeProbe has
 * to come first in each test, since it starts the world and wires the probe by hand.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Random.h"
#include "tests/support/CreatureScene.h"

namespace herd {
namespace {

// A creature form that writes down what its touch events and animation handlers were told.
class Probe : public Creature {
public:
    Probe() : Creature(Form::Adult) {}
    std::vector<std::string> heard;

protected:
    // Holds the subscriptions for as long as the probe lives.
    std::vector<hk::Subscription> listening;

    void Start() override {
        listening.push_back(onGrab.Add([this](const hk::PointerEventData&) { heard.push_back("grab"); }));
        // The fraction of x is dropped, and the test builds its expected text with the same cast.
        listening.push_back(onDrag.Add([this](const hk::PointerEventData& _e) {
            heard.push_back("drag " + std::to_string(static_cast<int>(_e.worldPosition.x)));
        }));
        listening.push_back(onRelease.Add([this] { heard.push_back("release"); }));
        listening.push_back(onTap.Add([this] { heard.push_back("tap"); }));
        // Listening to animations is left to the form: the baby does without it, and its
        // AnimRunning stays false.
        SubscribeAnimationHandlers();
        Creature::Start();
    }
};

struct CreatureBase : test::CreatureScene {
    // A probe wearing the adult's skeleton at the screen's centre, standing on the floor line.
    Probe& MakeProbe() {
        Save().TutorialDone();
        Start();
        hk::GameObject& o = rt.CreateObject("Probe", game->floor.Get());
        o.AddComponent<hk::AudioPlayer>();
        auto& probe = o.AddComponent<Probe>();
        probe.ID = 1;
        probe.skinName = "C7";
        probe.audioSource = o.GetComponent<hk::AudioPlayer>();
        hk::GameObject& skeleton = rt.CreateObject(CreatureTemplates::kSkeletonName, &o);
        skeleton.SetLocalScale({Creature::kSkeletonScale, Creature::kSkeletonScale});
        auto& animator = skeleton.AddComponent<hk::SkeletonAnimator>();
        animator.SetSkeletonData(test::ShippedLooks()->adult);
        probe.anims = animator;
        // Run only once skin, sound and skeleton are in place. Callers then find Idle playing,
        // which is why the animation test sees Idle interrupted.
        rt.RunFrames(1);
        return probe;
    }
};

TEST_F(CreatureBase, TouchesOnTheSkeletonReachTheForm) {
    Probe& probe = MakeProbe();
    const hk::Vec2 body = probe.Object().WorldPosition() + hk::Vec2{0, 100};
    finger.Tap(hk::SceneToScreen(body));
    finger.Down(hk::SceneToScreen(body));
    finger.MoveTo(hk::SceneToScreen(body + hk::Vec2{40, 0}));
    finger.MoveTo(hk::SceneToScreen(body + hk::Vec2{90, 0}));
    finger.Up();
    const std::string x1 = std::to_string(static_cast<int>(body.x + 40));
    const std::string x2 = std::to_string(static_cast<int>(body.x + 90));
    // A touch that stays put ends in a tap after its release; the dragged one gets no tap. With
    // the body at x 0 the moves read "drag 40" and "drag 90".
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"grab", "release", "tap", "grab", "drag " + x1,
                                                     "drag " + x2, "release"}));

    // Beside the skeleton, or with its touch switched off, nothing reaches it.
    probe.heard.clear();
    finger.Tap(hk::SceneToScreen(body + hk::Vec2{400, 0}));
    probe.anims->raycastTarget = false;
    finger.Tap(hk::SceneToScreen(body));
    EXPECT_TRUE(probe.heard.empty());
}

TEST_F(CreatureBase, AnimationHandlersWriteTheirLinesAndTrackTheRun) {
    Probe& probe = MakeProbe();
    // Lines written during setup would break the exact comparison below.
    rt.GetLog().Clear();
    probe.SetAnimationState("Happy", false, 2.0f);
    // The start event comes before the call returns.
    EXPECT_TRUE(probe.AnimRunning());
    EXPECT_EQ(probe.anims->TimeScale(), 2.0f);
    EXPECT_EQ(rt.GetLog().Lines(),
              (std::vector<std::string>{"Animation Interrupt: Idle", "Animation End: Idle",
                                        "Animation Dispose: Idle", "Animation Start: Happy"}));
    // Happy was started without looping, so its completion ends the run.
    ASSERT_TRUE(rt.RunUntil([&] { return !probe.AnimRunning(); }, 5.0));
    EXPECT_TRUE(rt.GetLog().Contains("Animation Complete: Happy"));

    probe.PlayEmptyAnimation();
    // The empty animation also stops the clock, replacing the speed of 2 set above.
    EXPECT_EQ(probe.anims->TimeScale(), 0.0f);
}

TEST_F(CreatureBase, PickedUpSoundsAreTheTwoClipsByTheDraw) {
    Probe& probe = MakeProbe();
    AudioManager& audio = AudioManager::Instance();
    struct Case {
        int draw;
        const hk::ClipPtr* clip;
    };
    for (const Case& c : {Case{0, &audio.pickedUp1}, Case{1, &audio.pickedUp2}}) {
        // Scripting the draw makes the random choice repeatable: 0 picks the first clip, 1 the
        // second.
        rt.GetRandom().ScriptInts({c.draw});
        probe.PlayPickedUp();
        EXPECT_EQ(probe.audioSource->Clip(), *c.clip) << c.draw;
        EXPECT_TRUE(probe.audioSource->IsPlaying());
    }
    // Sleep uses the same audio source, so it takes the place of the pick-up clip.
    probe.PlaySleep();
    EXPECT_EQ(probe.audioSource->Clip(), audio.sleep);
    probe.StopSleep();
    EXPECT_FALSE(probe.audioSource->IsPlaying());
}

}  // namespace
}  // namespace herd

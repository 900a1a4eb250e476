#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/creatures/TimerText.h"
#include "tests/support/CreatureScene.h"

namespace herd {
namespace {

using test::Event;

struct Egg : test::CreatureScene {
    // An owned egg of record 2 in a world past the tutorial's start.
    EggCreature& Place(int _hatchSeconds) {
        Save().TutorialDone();
        Save().Own(2, Creature::Form::Egg, {300, 0});
        Start(_hatchSeconds);
        EggCreature* egg = Find<EggCreature>(2);
        EXPECT_NE(egg, nullptr);
        return *egg;
    }
    static std::string Playing(Creature& _c) {
        auto entry = _c.anims->State().Current(0);
        return entry ? entry->AnimationName() : std::string();
    }
    static std::string TimerShown(const EggCreature& _egg) { return _egg.timerTxt->text; }
    static bool BubbleShown(const EggCreature& _egg) { return _egg.speechBubble->ActiveSelf(); }
};

TEST(TimerText, ShowsMinutesAndWholeSecondsWithoutHours) {
    struct Case {
        float seconds;
        const char* shown;
    };
    for (const Case& c : {Case{89.98f, "01:29"}, Case{60.0f, "01:00"}, Case{59.99f, "00:59"},
                          Case{0.4f, "00:00"}, Case{3900.0f, "05:00"}, Case{-1.0f, "00:00"}})
        EXPECT_EQ(TimerText(c.seconds), c.shown) << c.seconds;
}

TEST_F(Egg, KeepsItsTimeLeftAcrossARelaunchAndAReadyEggIsReadyAtOnce) {
    EggCreature* egg = &Place(90);
    rt.RunSeconds(20.5);
    EXPECT_EQ(TimerShown(*egg), "01:09");
    rt.Clear();  // the game is closed and opened again on the same saved progress
    Start(90);
    egg = Find<EggCreature>(2);
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(TimerShown(*egg), "01:09");
    EXPECT_NEAR(egg->timerBarImg->fillAmount, 20.0f / 90.0f, 0.01f);

    ASSERT_TRUE(rt.RunUntil([&] { return egg->canHatch; }, 75.0));
    rt.Clear();
    Start(90);
    egg = Find<EggCreature>(2);
    ASSERT_NE(egg, nullptr);
    EXPECT_TRUE(egg->canHatch);
    EXPECT_FALSE(BubbleShown(*egg));
}

TEST_F(Egg, CountsDownInItsBubbleAndThenBounces) {
    EggCreature& egg = Place(90);
    EXPECT_EQ(egg.Object().Name(), "Unicorn 2 - Egg");
    EXPECT_EQ(egg.anims->SkinName(), "C3");
    EXPECT_TRUE(BubbleShown(egg));
    EXPECT_EQ(TimerShown(egg), "01:29");
    // Still on its first frame while it counts.
    EXPECT_EQ(Playing(egg), EggCreature::AnimationStates::Jump);
    EXPECT_EQ(egg.anims->TimeScale(), 0.0f);

    rt.RunSeconds(45.0);
    EXPECT_NEAR(egg.timerBarImg->fillAmount, 0.5f, 0.01f);

    ASSERT_TRUE(rt.RunUntil([&] { return egg.timer > 89.2f; }));
    EXPECT_EQ(TimerShown(egg), "00:00");
    EXPECT_TRUE(BubbleShown(egg));
    EXPECT_FALSE(egg.canHatch);

    ASSERT_TRUE(rt.RunUntil([&] { return egg.canHatch; }, 1.0));
    EXPECT_FALSE(BubbleShown(egg));
    EXPECT_EQ(Playing(egg), EggCreature::AnimationStates::Jump);
    EXPECT_EQ(egg.anims->TimeScale(), 1.0f);
    EXPECT_TRUE(egg.anims->State().Current(0)->Loop());
}

TEST_F(Egg, AnEggWithNoWaitIsReadyAtOnce) {
    EggCreature& egg = Place(0);
    EXPECT_TRUE(egg.canHatch);
    EXPECT_FALSE(BubbleShown(egg));
    EXPECT_EQ(egg.anims->TimeScale(), 1.0f);
}

TEST_F(Egg, EarlyTapsOfferTheAdvertAndNeverCount) {
    EggCreature& egg = Place(90);
    for (int i = 0; i < 3; ++i) {
        Tap(egg);
        ASSERT_EQ(MessageShown(), EggCreature::kAdvertDescription) << i;
        EXPECT_EQ(MessageBox::Instance().currentMessage->title, "WATCH AD");
        EXPECT_EQ(MessageBox::Instance().currentMessage->msgType, MsgBoxType::YesNoAd);
        MessageBox::Instance().FinishMsgBoxDialog(i == 0 ? MsgBoxResponse::No : MsgBoxResponse::Yes);
        // No advert can be shown yet: saying yes is answered honestly and the wait stays as it was.
        if (i > 0) {
            EXPECT_EQ(MessageShown(), VideoRewardHelper::kNoVideoMessage);
            EXPECT_EQ(MessageBox::Instance().currentMessage->title, "VIDEO ADVERT");
            MessageBox::Instance().FinishMsgBoxDialog(MsgBoxResponse::Okay);
        }
    }
    EXPECT_EQ(VideoRewardHelper::Instance().lastRequestedVideo, VideoRewardHelper::RewardType::skipAd);
    EXPECT_EQ(egg.timesTapped, 0);
    EXPECT_TRUE(EventsNamed({AnalyticsEvents::kEggTapped, AnalyticsEvents::kEggAdWatched}).empty());
    EXPECT_LT(egg.timer, 10.0f);

    ASSERT_TRUE(rt.RunUntil([&] { return egg.canHatch; }, 90.0));
    Tap(egg);
    EXPECT_EQ(egg.timesTapped, 1);
}

TEST_F(Egg, AWatchedAdvertHalvesTheWaitLeft) {
    EggCreature& egg = Place(90);
    rt.RunUntil([&] { return egg.timer >= 30.0f; });
    const float left = egg.timeToHatch - egg.timer;
    // What the advert's success runs once the player has watched it to its end.
    VideoRewardHelper::Instance().OnEggVideoWatched(egg);
    EXPECT_FLOAT_EQ(egg.timeToHatch - egg.timer, left * 0.5f);
    EXPECT_EQ(EventsNamed({AnalyticsEvents::kEggAdWatched}), (std::vector<Event>{{"Egg_Ad_Watched", {}}}));
    EXPECT_TRUE(rt.GetLog().Contains(VideoRewardHelper::kRewardWatchedLog));

    rt.RunFrames(1);
    EXPECT_EQ(TimerShown(egg), "00:29");
    rt.RunSeconds(29.5);
    EXPECT_FALSE(egg.canHatch);
    rt.RunSeconds(1.0);
    EXPECT_TRUE(egg.canHatch);
}

TEST_F(Egg, ThreeTapsJumpDanceAndHatchItIntoTheBaby) {
    EggCreature& egg = Place(0);
    const size_t herd = game->activeCreatures.size();
    const hk::Ref<hk::GameObject> eggObject(egg.Object());

    Tap(egg);
    EXPECT_EQ(Playing(egg), EggCreature::AnimationStates::Jump2);
    ASSERT_TRUE(rt.RunUntil([&] { return Playing(egg) == EggCreature::AnimationStates::Jump; }, 2.0));

    // With one tap to go the egg bounces once more after its jump, then dances.
    Tap(egg);
    ASSERT_TRUE(rt.RunUntil([&] { return Playing(egg) == EggCreature::AnimationStates::Jump; }, 2.0));
    ASSERT_TRUE(rt.RunUntil([&] { return Playing(egg) == EggCreature::AnimationStates::Dance; }, 2.0));
    EXPECT_TRUE(rt.GetLog().Contains("Animation Start: EggDance1"));
    // The egg's own complete handler replaces the one that writes a line.
    EXPECT_FALSE(rt.GetLog().Contains("Animation Complete: EggJump2"));

    Tap(egg);
    EXPECT_EQ(Playing(egg), EggCreature::AnimationStates::Hatch);
    auto sparkles = egg.vfxAnims->State().Current(EggCreature::kEffectTrack);
    ASSERT_TRUE(sparkles);
    EXPECT_EQ(sparkles->AnimationName(), EggCreature::kEffectAnimation);
    EXPECT_EQ(EventsNamed({AnalyticsEvents::kEggTapped}),
              (std::vector<Event>{{"Egg_Tapped", {{"2", 1}}},
                                  {"Egg_Tapped", {{"2", 2}}},
                                  {"Egg_Tapped", {{"2", 3}}},
                                  {"Egg_Tapped", {{"2", std::string("Hatched")}}}}));

    // The first cycle of the hatch turns the egg into the baby, in its place and in its place in the list.
    ASSERT_TRUE(rt.RunUntil([&] { return Find<BabyCreature>(2) != nullptr; }, 2.0));
    rt.RunFrames(1);
    EXPECT_FALSE(eggObject);
    BabyCreature& baby = *Find<BabyCreature>(2);
    EXPECT_EQ(game->activeCreatures.size(), herd);
    EXPECT_EQ(game->activeCreatures.back().Get(), &baby);
    EXPECT_EQ(baby.Object().Name(), "Unicorn 2 - Bairn");
    EXPECT_EQ(baby.Object().Parent(), game->floor.Get());
    EXPECT_EQ(baby.Object().LocalPosition(), hk::Vec2(300, 0));
    EXPECT_EQ(baby.skinName, "C3");
    EXPECT_EQ(baby.anims->SkinName(), "C3");
    EXPECT_EQ(rt.Platform().Store().GetInt("creature2"), 1);
    EXPECT_EQ(rt.Platform().Store().GetString("creature2pos"), "300,0");
}

// An egg of a kind whose record already says grown (as a second egg of an owned kind once had) hatches
// into a baby that is saved as a baby: the level follows the form, never the stored level plus one.
TEST_F(Egg, HatchingSavesTheBabysLevelWhateverTheRecordSaidBefore) {
    EggCreature& egg = Place(0);
    game->creatures[2].currentLevel = 2;
    Tap(egg);
    ASSERT_TRUE(rt.RunUntil([&] { return Playing(egg) == EggCreature::AnimationStates::Jump; }, 2.0));
    Tap(egg);
    ASSERT_TRUE(rt.RunUntil([&] { return Playing(egg) == EggCreature::AnimationStates::Dance; }, 4.0));
    Tap(egg);
    ASSERT_TRUE(rt.RunUntil([&] { return Find<BabyCreature>(2) != nullptr; }, 3.0));
    EXPECT_EQ(rt.Platform().Store().GetInt("creature2"), 1);
}

TEST_F(Egg, HatchingTheFirstEggHidesTheTutorialFinger) {
    // A fresh player: the tutorial gives egg 0 and points at it. Egg 1 was bought somewhere else.
    Save().Own(1, Creature::Form::Egg, {700, 0});
    Start(0);
    EggCreature& first = *Find<EggCreature>(0);
    EggCreature& other = *Find<EggCreature>(1);
    ASSERT_TRUE(tutorial->overworldTapFinger->ActiveSelf());
    struct Case {
        EggCreature* egg;
        bool fingerAfter;
    };
    for (const Case& c : {Case{&other, true}, Case{&first, false}}) {
        for (int i = 0; i < 3; ++i) {
            Tap(*c.egg);
            rt.RunSeconds(1.2);
        }
        EXPECT_EQ(c.egg->timesTapped, 3);
        EXPECT_EQ(tutorial->overworldTapFinger->ActiveSelf(), c.fingerAfter) << c.egg->ID;
    }
}

TEST_F(Egg, ResumingNeverRunsASecondCountdown) {
    struct Case {
        const char* what;
        double hiddenSeconds;  // negative: resumed without hiding the world (Play on the main menu)
        double readyAt;
    };
    for (const Case& c : {Case{"main menu", -1.0, 90.0}, Case{"minigame", 20.0, 110.0}}) {
        SCOPED_TRACE(c.what);
        Reset();
        EggCreature& egg = Place(90);
        const double started = rt.GetTime().unscaledTime;
        rt.RunSeconds(30.0);
        if (c.hiddenSeconds < 0)
            egg.OnResume();
        else
            PlayAMinigame(c.hiddenSeconds);
        rt.RunSeconds(started + c.readyAt - rt.GetTime().unscaledTime - 0.5);
        EXPECT_FALSE(egg.canHatch);
        rt.RunSeconds(1.0);
        EXPECT_TRUE(egg.canHatch);
    }
}

TEST_F(Egg, AReadyEggKeepsDancingWhenResumed) {
    EggCreature& egg = Place(0);
    Tap(egg);
    Tap(egg);
    ASSERT_TRUE(rt.RunUntil([&] { return Playing(egg) == EggCreature::AnimationStates::Dance; }, 3.0));
    PlayAMinigame(5.0);
    rt.RunFrames(1);
    EXPECT_EQ(Playing(egg), EggCreature::AnimationStates::Dance);
}

}  // namespace
}  // namespace herd

// The adult's own life on the real main scene: walking, tiring once the bed is unpacked, eating and the
// trash that follows, sleeping in the bed and the timed uses of the play objects.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/creatures/Trash.h"
#include "game/services/AnalyticsEvents.h"
#include "tests/support/AdultWorld.h"

namespace herd {
namespace {

using Anim = AdultCreature::AnimationStates;

// Gives an empty string for a missing animator or an idle track, so a comparison with an animation
// name fails instead of crashing.
std::string Playing(hk::SkeletonAnimator* _anims) {
    if (!_anims) return {};
    auto entry = _anims->State().Current(0);
    return entry ? std::string(entry->AnimationName()) : std::string();
}

struct AdultLife : test::AdultWorld {
    float Facing(const AdultCreature& _adult) const { return _adult.anims->Object().LocalScale().x; }
    size_t FedEvents() const {
        size_t n = 0;
        for (const auto& e : *events) n += e.name == AnalyticsEvents::kCharacterFed;
        return n;
    }
    // Adult food dropped on the adult, then the meal eaten up.
    void Feed(AdultCreature& _adult) {
        _adult.SetStatus(State::Feeding);
        ASSERT_TRUE(rt.RunUntil([&] { return _adult.state != State::Feeding; }, 10.0));
    }
};

TEST_F(AdultLife, StartsRoamingHappyAndWalksAtHalfASceneUnitASecondFacingItsWay) {
    Open({{{100.0f, 30.0f}}, {}});
    AdultCreature& adult = Adult(0);
    EXPECT_EQ(adult.Object().Name(), "Unicorn 0 - Adult");
    EXPECT_EQ(adult.state, State::FreeRoam);
    EXPECT_FLOAT_EQ(adult.happiness, AdultCreature::kMaxHappiness);
    EXPECT_FALSE(adult.canSpawnTrash);

    // A target where it stands ends the walk at once: a pause, then the next target.
    Place(adult, {100.0f, 30.0f});
    // The numbers are used in pairs as x and y: the first target is the spot it stands on, the
    // second lies 300 units to the right.
    rt.GetRandom().ScriptInts({100, 30, 400, 30});
    adult.SetStatus(State::FreeRoam);
    EXPECT_EQ(Playing(adult.anims.Get()), Anim::Rand1);
    // Checked just before and at one second: it is still in place after 0.9 seconds and has its
    // next target 0.1 seconds later.
    rt.RunSeconds(0.9);
    EXPECT_EQ(adult.Object().LocalPosition(), hk::Vec2(100.0f, 30.0f));
    rt.RunSeconds(0.1);
    EXPECT_EQ(adult.targetPosition, hk::Vec2(400.0f, 30.0f));
    EXPECT_EQ(Playing(adult.anims.Get()), Anim::Walk);
    rt.RunSeconds(2.0);
    // 0.5 scene units a second are 54 canvas units of the floor.
    EXPECT_NEAR(adult.Object().LocalPosition().x, 100.0f + 2.0f * 54.0f, 1.0f);
    EXPECT_GT(Facing(adult), 0.0f);

    struct Case {
        float targetX;
        bool facesLeft;
    };
    // Straight up or down counts as going left.
    for (Case c : {Case{-300.0f, true}, Case{700.0f, false}, Case{200.0f, true}}) {
        // Every case starts at x = 200, so -300 lies to the left, 700 to the right, and 200 is
        // straight up.
        Place(adult, {200.0f, 0.0f});
        rt.GetRandom().ScriptInts({static_cast<int>(c.targetX), 100});
        adult.SetStatus(State::FreeRoam);
        rt.RunFrames(2);
        EXPECT_EQ(Facing(adult) < 0.0f, c.facesLeft) << c.targetX;
        // Turning flips only the sign; the size of the scale stays 0.15.
        EXPECT_FLOAT_EQ(std::abs(Facing(adult)), 0.15f);
    }
}

TEST_F(AdultLife, TiresAfterAHundredSecondsOfRoamingOnlyOnceTheBedIsUnpacked) {
    struct Case {
        bool bedUnpacked;
        float loss;  // per second
    };
    // Without the bed the loss is 0, so the same checks expect a steady 100 and an adult that
    // never becomes able to sleep.
    for (Case c : {Case{true, 1.0f}, Case{false, 0.0f}}) {
        SCOPED_TRACE(c.bedUnpacked);
        Reset();
        Open({{{-2000.0f, 0.0f}},
              c.bedUnpacked ? std::vector<std::string>{"Bed"} : std::vector<std::string>{}});
        AdultCreature& adult = Adult(0);
        // Full; each entry into roaming takes its first point at once, and entering again does not
        // leave two losses running.
        adult.happiness = AdultCreature::kMaxHappiness;
        adult.SetStatus(State::FreeRoam);
        adult.SetStatus(State::FreeRoam);
        EXPECT_FLOAT_EQ(adult.happiness, 100.0f - 2.0f * c.loss);
        // With the bed, the two entries left 98, and 97 more seconds leave 1. Two losses running
        // together would have used up all of it by now.
        rt.RunSeconds(97.0);
        EXPECT_FLOAT_EQ(adult.happiness, 100.0f - 99.0f * c.loss);
        rt.RunSeconds(1.0);
        EXPECT_FLOAT_EQ(adult.happiness, 100.0f - 100.0f * c.loss);
        EXPECT_FALSE(adult.canSleep);
        // Reaching zero does not yet make it able to sleep. That comes with the following second,
        // which takes nothing more, so happiness stays at 0 and does not go negative.
        rt.RunSeconds(1.0);
        EXPECT_FLOAT_EQ(adult.happiness, 100.0f - 100.0f * c.loss);
        EXPECT_EQ(adult.canSleep, c.bedUnpacked);
    }
}

TEST_F(AdultLife, AMealFillsHappinessAndLeavesTrashOnlyTenSecondsAfterStartingOrTheLastDrop) {
    Open({{{0.0f, 0.0f}}, {"Bed"}});
    AdultCreature& adult = Adult(0);
    rt.RunSeconds(4.0);
    struct Meal {
        double waitBefore;
        size_t trashAfter;
    };
    // Fed at about 4 s: too soon. At about 16 s: trash. Within 10 s of that drop: none. After: one more.
    for (Meal m : {Meal{0.0, 0}, Meal{12.0, 1}, Meal{3.0, 1}, Meal{11.0, 2}}) {
        rt.RunSeconds(m.waitBefore);
        const size_t meals = FedEvents();
        const size_t trashBefore = game->activeTrash.size();
        // Noted before the meal, because the adult roams again afterwards while the trash has to
        // lie where it ate.
        const hk::Vec2 eatsAt = adult.Object().LocalPosition();
        Feed(adult);
        EXPECT_EQ(adult.state, State::FreeRoam);
        EXPECT_EQ(FedEvents(), meals + 1);
        ASSERT_EQ(game->activeTrash.size(), m.trashAfter);
        // Looks at the newest trash only for the meals that should have added some, the second and
        // the fourth.
        if (m.trashAfter > trashBefore) {
            hk::GameObject& dropped = *game->activeTrash.back();
            EXPECT_TRUE(dropped.CompareTag(Trash::kTag));
            EXPECT_EQ(dropped.Parent(), &Floor());
            EXPECT_EQ(dropped.LocalPosition(), eatsAt);
        }
    }
    // A meal fills it up and the return to roaming takes one point at once, so 99 is the least to
    // expect.
    EXPECT_GE(adult.happiness, AdultCreature::kMaxHappiness - 1.0f);
}

TEST_F(AdultLife, ATiredAdultSleepsInTheBedUntilHappyWithItsCountdownShowing) {
    Open({{{3000.0f, 0.0f}}, {"Bed"}});
    AdultCreature& adult = Adult(0);
    InteractableObject& bed = Object("Bed");
    const hk::Vec2 bedSpot = bed.Object().LocalPosition();

    // Not tired: it walks through the bed.
    Place(adult, bedSpot);
    rt.RunFrames(2);
    EXPECT_EQ(adult.state, State::FreeRoam);
    EXPECT_FALSE(bed.collided);
    Place(adult, bedSpot + hk::Vec2{1500.0f, 0.0f});
    rt.RunFrames(2);

    adult.happiness = 0.0f;
    rt.RunSeconds(1.0);
    ASSERT_TRUE(adult.canSleep);
    Place(adult, bedSpot);
    rt.RunFrames(2);
    ASSERT_EQ(adult.state, State::Sleeping);  // no roll for the bed
    EXPECT_EQ(bed.collidedObj.Get(), &adult.Object());
    EXPECT_EQ(adult.Object().Parent(), bed.creatureAnchorPoint.Get());
    EXPECT_FALSE(adult.anims->raycastTarget);
    EXPECT_EQ(Playing(adult.anims.Get()), Anim::Sleep);
    EXPECT_TRUE(adult.sleepTimer->ActiveInHierarchy());
    EXPECT_EQ(adult.sleepTimerTxt->text, "01:39");
    rt.RunSeconds(50.0);
    EXPECT_EQ(adult.sleepTimerTxt->text, "00:49");
    EXPECT_NEAR(adult.sleepTimerBarImg->fillAmount, 0.51f, 1e-4f);

    rt.RunSeconds(50.0);
    EXPECT_EQ(adult.state, State::FreeRoam);
    // Full again, and roaming takes the first point at once.
    EXPECT_FLOAT_EQ(adult.happiness, AdultCreature::kMaxHappiness - 1.0f);
    EXPECT_FALSE(adult.sleepTimer->ActiveInHierarchy());
    EXPECT_TRUE(adult.anims->raycastTarget);
    EXPECT_EQ(adult.Object().Parent(), &Floor());
    EXPECT_NEAR(adult.Object().LocalPosition().y, 0.0f, 1.0f);
    EXPECT_EQ(Playing(bed.anims.Get()), "Bounce");
}

TEST_F(AdultLife, TimedUsesSeatItUntouchableAndAddFiveHappinessASecondWithoutLimit) {
    struct Case {
        Type type;
        const char* name;
        const char* creatureAnim;
        const char* objectAnim;
        const char* releaseAnim;
    };
    const Case cases[] = {
        {"Bath", "Bath", Anim::Happy, "bath", "idle"},
        {"Swing", "Swing", Anim::Happy, "Swing", "Swing"},
        {"BallCapsule", "BallCapsule", Anim::Jump, "start", "end"},
        {"Treadmill", "Treadmill", Anim::Walk, "LV1", "idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Open({{{0.0f, 0.0f}}, {c.name}});
        AdultCreature& adult = Adult(0);
        InteractableObject& object = Object(c.type);
        object.interactionTime = 5;
        const hk::Vec2 spot = object.Object().LocalPosition();
        PanTo(spot.x);
        Place(adult, spot + hk::Vec2{-500.0f, 0.0f});
        rt.RunFrames(1);

        Drop(adult, spot + hk::Vec2{0.0f, 60.0f});
        ASSERT_EQ(adult.state, State::Playing);
        ASSERT_EQ(adult.playObject.Get(), &object);
        EXPECT_EQ(adult.Object().Parent(), object.creatureAnchorPoint.Get());
        EXPECT_EQ(adult.Object().LocalPosition(), hk::Vec2());
        EXPECT_FALSE(adult.anims->raycastTarget);
        EXPECT_EQ(Playing(adult.anims.Get()), c.creatureAnim);
        EXPECT_EQ(Playing(object.anims.Get()), c.objectAnim);
        EXPECT_EQ(object.collidedObj.Get(), &adult.Object());

        ASSERT_TRUE(rt.RunUntil([&] { return adult.state != State::Playing; }, 6.0));
        EXPECT_EQ(adult.state, State::FreeRoam);
        // Full when it was put on, and 25 more after 5 seconds: there is no upper end.
        EXPECT_FLOAT_EQ(adult.happiness, 125.0f);
        EXPECT_EQ(adult.Object().Parent(), &Floor());
        EXPECT_TRUE(adult.anims->raycastTarget);
        EXPECT_FALSE(adult.interactableObject);
        EXPECT_FALSE(object.collided);
        EXPECT_FALSE(object.collidedObj);
        EXPECT_EQ(Playing(object.anims.Get()), c.releaseAnim);
    }
}

}  // namespace
}  // namespace herd

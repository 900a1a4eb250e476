#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Random.h"
#include "engine/physics/TriggerBox.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/creatures/AdultCreature.h"
#include "game/creatures/BabyCreature.h"
#include "game/creatures/Food.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuWorldView.h"
#include "game/world/InteractableObject.h"
#include "game/world/PlayObjectKind.h"
#include "tests/support/HeadlessShot.h"
#include "tests/support/MainSceneRun.h"

namespace herd {
namespace {

using hk::Vec2;
using Stages = BabyCreature::Stages;
using State = Creature::State;

// The real main scene opened on saved creatures and played from the main menu: the food is the world
// view's, and a finger drags it about.
struct PickupFood : test::MainSceneRun {
    void StartWith(std::initializer_list<std::pair<int, Creature::Form>> _owned) {
        GameData::SetCompleteTutorial(true);
        // In the middle of the screen, clear of the corner the food rests in.
        float x = -150.0f;
        for (auto [id, form] : _owned) {
            Save().Own(id, form, {x, 0.0f});
            x += 450.0f;
        }
        OpenWorld();
    }
    // Opens the world view on what the store holds.
    void OpenWorld() {
        Open();
        Tap(menus->mainMenu->playBtn.Get());
        MenuWorldView& view = *menus->worldViewMenu;
        babyFood = view.babyFood.Get();
        adultFood = view.adultFood.Get();
        babyFoodCorner = Corner(*babyFood);
        adultFoodCorner = Corner(*adultFood);
    }

    template <class Form>
    static Form* Find(int _id) {
        for (const auto& c : GameManager::Instance().activeCreatures)
            if (c && c->ID == _id)
                if (auto* f = dynamic_cast<Form*>(c.Get())) return f;
        return nullptr;
    }
    static Vec2 Corner(const Food& _food) {
        return _food.Object().GetComponent<hk::RectTransform>()->AnchoredPosition();
    }
    // Where the food shows now, in scene space.
    static Vec2 Shown(const Food& _food) { return hk::RectTransform::On(_food.Object()).WorldCenter(); }
    // The middle of a creature's body.
    static Vec2 Body(const Creature& _c) { return _c.Object().WorldPosition() + Vec2{0.0f, 90.0f}; }
    // A finger's tap on the middle of a creature's body.
    void TapOn(const Creature& _c) { finger.Tap(hk::SceneToScreen(Body(_c))); }
    size_t Sent(const char* _event) const {
        return static_cast<size_t>(
            std::count_if(events->begin(), events->end(), [&](const auto& _e) { return _e.name == _event; }));
    }

    // A finger presses the food where it rests, carries it a move a frame to each stop in turn (held
    // there for a few frames; a stop may follow a moving creature), and lets go at the last one.
    void Drag(const Food& _food, const std::vector<std::function<Vec2()>>& _stops) {
        Press(_food);
        for (const auto& stop : _stops) CarryTo(stop);
        finger.Up();
    }
    void Press(const Food& _food) { finger.Down(hk::SceneToScreen(Shown(_food))); }
    void CarryTo(const std::function<Vec2()>& _stop) {
        const Vec2 from = finger.Position();
        for (int step = 1; step <= 6; ++step)
            finger.MoveTo(Vec2::Lerp(from, hk::SceneToScreen(_stop()), static_cast<float>(step) / 6.0f));
        rt.RunFrames(3);
    }

    // Back in the menu, pointing at nobody.
    static void ExpectAtRest(const Food& _food, Vec2 _corner) {
        const hk::RectTransform& rect = *_food.Object().GetComponent<hk::RectTransform>();
        EXPECT_EQ(rect.AnchoredPosition(), _corner);
        EXPECT_EQ(rect.Pivot(), Food::kRestPivot);
        EXPECT_FALSE(_food.dragged);
        EXPECT_FALSE(_food.collided);
        EXPECT_FALSE(_food.collidedObj);
        EXPECT_FALSE(_food.thisCollider);
    }

    Food* babyFood = nullptr;
    Food* adultFood = nullptr;
    Vec2 babyFoodCorner, adultFoodCorner;
};

TEST_F(PickupFood, BabyFoodCarriedOntoABabyFeedsItOnlyWhenLetGoThere) {
    struct Case {
        const char* what;
        std::vector<Vec2> offsets;  // from the baby's body, one per stop
        bool fed;
    };
    const Case cases[] = {
        {"let go over the baby", {{0, 0}}, true},
        {"let go above the baby", {{0, 330}}, false},
        {"carried over the baby and away", {{0, 0}, {0, 450}}, false},
        {"carried away and back", {{0, 450}, {0, 0}}, true},
    };
    // A baby of its own for each case.
    StartWith({{1, Creature::Form::Baby},
               {2, Creature::Form::Baby},
               {3, Creature::Form::Baby},
               {4, Creature::Form::Baby}});
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BabyCreature& baby = *Find<BabyCreature>(id++);
        std::vector<std::function<Vec2()>> stops;
        for (Vec2 offset : c.offsets) stops.push_back([&baby, offset] { return Body(baby) + offset; });
        const size_t fedBefore = Sent(AnalyticsEvents::kEggFeedOne);
        Drag(*babyFood, stops);
        EXPECT_EQ(baby.stage, c.fed ? Stages::Napping : Stages::FeedingOne);
        EXPECT_EQ(Sent(AnalyticsEvents::kEggFeedOne) - fedBefore, c.fed ? 1u : 0u);
        ExpectAtRest(*babyFood, babyFoodCorner);
    }
}

// The other hand goes home to the main menu while the bottle hovers over the baby: the bottle is back in
// its corner when the world view shows again, and a later drop elsewhere feeds nobody.
TEST_F(PickupFood, ADragCutShortByTheMenuClosingLeavesTheFoodInItsPlace) {
    StartWith({{3, Creature::Form::Baby}});
    BabyCreature& baby = *Find<BabyCreature>(3);
    Press(*babyFood);
    CarryTo([&] { return Body(baby); });
    ASSERT_TRUE(babyFood->collided);
    hk::test::Finger(rt, 1).Tap(menus->worldViewMenu->mainMenuBtn->Object());  // the other hand
    ASSERT_FALSE(babyFood->Object().ActiveInHierarchy());
    finger.Up();
    Tap(menus->mainMenu->playBtn.Get());
    ExpectAtRest(*babyFood, babyFoodCorner);
    Drag(*babyFood, {[&] { return Body(baby) + Vec2{0.0f, 450.0f}; }});
    EXPECT_EQ(baby.stage, Stages::FeedingOne);
}

// A baby standing where the bottle rests touches it before any drag begins, so it never feels the bottle
// arrive: every drop onto it still feeds it. (The bottle rests below the floor line; the baby is put
// just below it, over the bottle.)
TEST_F(PickupFood, ABabyStandingOverTheBottlesPlaceIsFedByEveryDrop) {
    GameData::SetCompleteTutorial(true);
    Save().Own(3, Creature::Form::Baby, {-820.0f, 0.0f});
    OpenWorld();
    BabyCreature& baby = *Find<BabyCreature>(3);
    baby.Object().SetLocalPosition({-820.0f, -60.0f});
    rt.RunFrames(1);
    ASSERT_TRUE(baby.Object().GetComponent<hk::TriggerBox>()->WorldBounds().Overlaps(
        babyFood->Object().GetComponent<hk::TriggerBox>()->WorldBounds()));
    const auto onBaby = std::vector<std::function<Vec2()>>{[&] { return Body(baby); }};
    Drag(*babyFood, onBaby);
    ASSERT_EQ(baby.stage, Stages::Napping);
    ASSERT_TRUE(rt.RunUntil([&] { return baby.stage == Stages::FeedingTwo; }, 5.0));
    Drag(*babyFood, onBaby);
    EXPECT_EQ(baby.stage, Stages::Grow);
    ExpectAtRest(*babyFood, babyFoodCorner);
}

// For small hands: a tap on the bottle and then one on the baby feeds it; a tap on the baby alone does not.
TEST_F(PickupFood, ATapOnTheBottleAndThenOnTheBabyFeedsIt) {
    StartWith({{3, Creature::Form::Baby}});
    BabyCreature& baby = *Find<BabyCreature>(3);
    TapOn(baby);
    EXPECT_EQ(baby.stage, Stages::FeedingOne);
    finger.Tap(babyFood->Object());
    ASSERT_TRUE(babyFood->HeldForTap());
    TapOn(baby);
    EXPECT_EQ(baby.stage, Stages::Napping);
    EXPECT_FALSE(babyFood->HeldForTap());
    ExpectAtRest(*babyFood, babyFoodCorner);
}

// The whole of a baby's meals as the player gives them: two drags of the bottle and a tap.
TEST_F(PickupFood, TwoBottlesAndATapGrowABabyAndANappingBabyRefusesTheBottle) {
    StartWith({{2, Creature::Form::Adult}, {3, Creature::Form::Baby}});
    BabyCreature& baby = *Find<BabyCreature>(3);
    const auto onBaby = std::vector<std::function<Vec2()>>{[&] { return Body(baby); }};
    Press(*babyFood);
    CarryTo(onBaby.front());
    hk::test::HeadlessShot(rt, "bottle_over_baby.png");
    finger.Up();
    ASSERT_EQ(baby.stage, Stages::Napping);
    Drag(*babyFood, onBaby);
    EXPECT_EQ(baby.stage, Stages::Napping);
    EXPECT_FALSE(baby.canTap);
    EXPECT_EQ(baby.anims->State().Current(0)->AnimationName(), BabyCreature::AnimationStates::Nap);
    ExpectAtRest(*babyFood, babyFoodCorner);

    ASSERT_TRUE(rt.RunUntil([&] { return baby.stage == Stages::FeedingTwo; }, 5.0));
    Drag(*adultFood, onBaby);  // the wrong food
    EXPECT_EQ(baby.stage, Stages::FeedingTwo);
    Drag(*babyFood, onBaby);
    EXPECT_EQ(baby.stage, Stages::Grow);
    TapOn(baby);
    EXPECT_NE(Find<AdultCreature>(3), nullptr);
    for (const char* event :
         {AnalyticsEvents::kEggFeedOne, AnalyticsEvents::kEggFeedTwo, AnalyticsEvents::kEggGrown})
        EXPECT_EQ(Sent(event), 1u) << event;
}

TEST_F(PickupFood, AdultFoodFeedsTheAdultItIsLetGoOver) {
    StartWith({{2, Creature::Form::Baby}, {3, Creature::Form::Adult}});
    AdultCreature& adult = *Find<AdultCreature>(3);
    BabyCreature& baby = *Find<BabyCreature>(2);
    Drag(*babyFood, {[&] { return Body(adult); }});
    EXPECT_NE(adult.state, State::Feeding);
    Drag(*adultFood, {[&] { return Body(baby); }});
    EXPECT_EQ(baby.stage, Stages::FeedingOne);
    Drag(*adultFood, {[&] { return Body(adult); }});
    EXPECT_EQ(adult.state, State::Feeding);
    EXPECT_EQ(Sent(AnalyticsEvents::kCharacterFed), 1u);
    ExpectAtRest(*adultFood, adultFoodCorner);
}

// Food hovering over a roaming adult is handed to it; if the adult takes a play object meanwhile (here a
// swing whose play roll it failed, which it holds while it walks on) it is busy with the object and is
// not fed when the food is let go. Food carried through the swing's area and away never frees the swing.
// (That an adult holding an object is never handed food at all is the adult's own rule.)
TEST_F(PickupFood, AdultFoodDoesNothingForAnAdultThatTookAPlayObjectAndNeverFreesTheObject) {
    StartWith({{3, Creature::Form::Adult}});
    AdultCreature& adult = *Find<AdultCreature>(3);
    Press(*adultFood);
    CarryTo([&] { return Body(adult); });
    ASSERT_TRUE(adultFood->collided);

    hk::GameObject& o = rt.CreateObject("TestSwing", GameManager::Instance().floor.Get());
    o.SetTag(InteractableObject::kTag);
    o.SetLocalPosition(adult.Object().LocalPosition());
    o.AddComponent<hk::TriggerBox>(Vec2{300.0f, 400.0f}, Vec2{0.0f, 200.0f});
    InteractableObject& swing = o.AddComponent<InteractableObject>();
    swing.kind = PlayObjectKinds::Find("Swing");
    swing.giftBox = rt.CreateObject("GiftBox", &o);
    swing.interactObj = rt.CreateObject("Object", &o);
    swing.creatureAnchorPoint = rt.CreateObject("CreatureAnchor", swing.interactObj.Get());
    swing.packed = false;
    rt.GetRandom().ScriptInts({10});  // the play roll fails
    rt.RunFrames(2);
    ASSERT_EQ(adult.interactableObject.Get(), &swing);
    finger.Up();
    EXPECT_EQ(adult.state, State::FreeRoam);
    EXPECT_EQ(Sent(AnalyticsEvents::kCharacterFed), 0u);
    ExpectAtRest(*adultFood, adultFoodCorner);

    Drag(*adultFood, {[&] { return Body(adult); }, [] { return Vec2{0.0f, 420.0f}; }});
    EXPECT_EQ(swing.collidedObj.Get(), &adult.Object());
    EXPECT_TRUE(swing.collided);
    EXPECT_EQ(adult.interactableObject.Get(), &swing);
}

}  // namespace
}  // namespace herd

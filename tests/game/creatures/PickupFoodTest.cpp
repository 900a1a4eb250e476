#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/content/PickupTemplates.h"
#include "game/creatures/AdultCreature.h"
#include "game/creatures/Food.h"
#include "game/world/InteractableObject.h"
#include "tests/support/CreatureWorld.h"

namespace herd {
namespace {

using hk::Vec2;
using Stages = BabyCreature::Stages;
using State = Creature::State;

// The world with the food items in a corner of a panel over it, as the world view shows them, and a
// finger that drags them about.
struct PickupFood : test::CreatureWorld {
    static constexpr Vec2 kBabyFoodCorner{900.0f, 520.0f};
    static constexpr Vec2 kAdultFoodCorner{700.0f, 520.0f};

    void StartWith(std::initializer_list<std::pair<int, Creature::Form>> _owned) {
        SkipTutorial();
        int x = -600;
        for (auto [id, form] : _owned) {
            Own(id, form, (std::to_string(x) + ",0").c_str());
            x += 500;
        }
        Start();
        hk::GameObject& canvas = rt.CreateObject("WorldViewCanvas");
        canvas.AddComponent<hk::Canvas>();
        hk::GameObject& panel = rt.CreateObject("Panel", &canvas);
        hk::RectTransform::On(panel).FillParent();
        babyFood = &PickupTemplates::AddFood(panel, Food::FoodType::Baby, kBabyFoodCorner);
        adultFood = &PickupTemplates::AddFood(panel, Food::FoodType::Adult, kAdultFoodCorner);
        babyFood->Object().SetActive(true);
        adultFood->Object().SetActive(true);
        rt.RunFrames(1);
    }

    // Where the food shows now, in scene space.
    static Vec2 Shown(const Food& _food) { return hk::RectTransform::On(_food.Object()).WorldCenter(); }
    // The middle of a creature's body.
    static Vec2 Body(const Creature& _c) { return _c.Object().WorldPosition() + Vec2{0.0f, 90.0f}; }

    // Presses the food where it rests and carries it, a finger move a frame, through each stop (held
    // there for a few frames), then lets go at the last.
    void Drag(const Food& _food, const std::vector<std::function<Vec2()>>& _stops) {
        Vec2 at = Shown(_food);
        Send(hk::PointerInput::Type::Down, at);
        for (const auto& stop : _stops) {
            const Vec2 from = at;
            for (int step = 1; step <= 6; ++step) {
                at = Vec2::Lerp(from, stop(), static_cast<float>(step) / 6.0f);
                Send(hk::PointerInput::Type::Move, at);
            }
            rt.RunFrames(3);
        }
        Send(hk::PointerInput::Type::Up, at);
    }
    void Send(hk::PointerInput::Type _type, Vec2 _scene) {
        rt.GetInput().QueuePointer({_type, hk::SceneToScreen(_scene), 0});
        rt.RunFrames(1);
    }

    // Back in the menu, pointing at nobody.
    static void ExpectAtRest(const Food& _food, Vec2 _corner) {
        const hk::RectTransform& rect = *_food.Object().GetComponent<hk::RectTransform>();
        EXPECT_EQ(rect.AnchoredPosition(), _corner);
        EXPECT_EQ(rect.pivot, Food::kRestPivot);
        EXPECT_FALSE(_food.dragged);
        EXPECT_FALSE(_food.collided);
        EXPECT_FALSE(_food.collidedObj);
        EXPECT_FALSE(_food.thisCollider);
    }

    Food* babyFood = nullptr;
    Food* adultFood = nullptr;
};

TEST_F(PickupFood, BabyFoodCarriedOntoTheBabyFeedsItOnlyWhenLetGoThere) {
    struct Case {
        const char* what;
        std::vector<Vec2> offsets;  // from the baby's body, one per stop
        bool fed;
    };
    const Case cases[] = {
        {"let go over the baby", {{0, 0}}, true},
        {"let go beside the baby", {{350, 0}}, false},
        {"carried over the baby and away", {{0, 0}, {0, 450}}, false},
        {"carried away and back", {{0, 450}, {0, 0}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt.Clear();
        analytics->events.clear();
        StartWith({{3, Creature::Form::Baby}});
        BabyCreature& baby = *Find<BabyCreature>(3);
        std::vector<std::function<Vec2()>> stops;
        for (Vec2 offset : c.offsets) stops.push_back([&baby, offset] { return Body(baby) + offset; });
        Drag(*babyFood, stops);
        EXPECT_EQ(baby.stage, c.fed ? Stages::Napping : Stages::FeedingOne);
        EXPECT_EQ(EventsNamed({AnalyticsEvents::kEggFeedOne}).size(), c.fed ? 1u : 0u);
        ExpectAtRest(*babyFood, kBabyFoodCorner);
    }
}

// The whole of a baby's meals as the player gives them: two drags of the bottle and a tap.
TEST_F(PickupFood, TwoBottlesAndATapGrowABabyAndANappingBabyRefusesTheBottle) {
    StartWith({{3, Creature::Form::Baby}});
    BabyCreature& baby = *Find<BabyCreature>(3);
    const auto onBaby = std::vector<std::function<Vec2()>>{[&] { return Body(baby); }};
    Drag(*babyFood, onBaby);
    ASSERT_EQ(baby.stage, Stages::Napping);
    Drag(*babyFood, onBaby);
    EXPECT_EQ(baby.stage, Stages::Napping);
    EXPECT_FALSE(baby.canTap);
    EXPECT_EQ(baby.anims->State().Current(0)->AnimationName(), BabyCreature::AnimationStates::Nap);
    ExpectAtRest(*babyFood, kBabyFoodCorner);

    ASSERT_TRUE(rt.RunUntil([&] { return baby.stage == Stages::FeedingTwo; }, 5.0));
    Drag(*adultFood, onBaby);  // the wrong food
    EXPECT_EQ(baby.stage, Stages::FeedingTwo);
    Drag(*babyFood, onBaby);
    EXPECT_EQ(baby.stage, Stages::Grow);
    Tap(baby);
    EXPECT_NE(Find<AdultCreature>(3), nullptr);
    EXPECT_EQ(EventsNamed({AnalyticsEvents::kEggFeedOne, AnalyticsEvents::kEggFeedTwo, AnalyticsEvents::kEggGrown}).size(),
              3u);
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
    ExpectAtRest(*adultFood, kAdultFoodCorner);
}

// An adult holding a play object (one whose play roll failed beside it, say) is not to be fed: not when
// the food reaches it while it holds the object, nor when it takes the object under the hovering food.
TEST_F(PickupFood, AdultFoodDoesNothingForAnAdultHoldingAPlayObject) {
    for (bool takenFirst : {true, false}) {
        SCOPED_TRACE(takenFirst ? "object taken before the food came" : "object taken under the food");
        rt.Clear();
        StartWith({{3, Creature::Form::Adult}});
        AdultCreature& adult = *Find<AdultCreature>(3);
        auto& object = rt.CreateObject("Swing", game->floor.Get()).AddComponent<InteractableObject>();
        object.type = InteractableObject::Type::Swing;
        if (takenFirst) adult.interactableObject = object;
        const State before = adult.state;
        Drag(*adultFood, {[&] {
                              if (!takenFirst) adult.interactableObject = object;
                              return Body(adult);
                          }});
        EXPECT_EQ(adult.state, before);
        ExpectAtRest(*adultFood, kAdultFoodCorner);
    }
}

}  // namespace
}  // namespace herd

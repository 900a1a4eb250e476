/*
 * Takes a baby creature through its life in a simulated world: a meal, a nap, a second meal, and
 * the tap that swaps it for an adult. Place saves the progress first and then starts the world,
 * and the baby it returns is the one Feed and Tap act on. Tests that loop over worlds call Reset
 * before each new Place. Results are read from the baby's stage, its bubble and animation, and
 * also from the store and the recorded events, so a step that looks right but saves or reports
 * wrongly still fails.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/physics/TriggerBox.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/creatures/AdultCreature.h"
#include "game/creatures/CreaturePictures.h"
#include "game/creatures/Food.h"
#include "game/minigames/dance_battle/DanceBattleEvents.h"
#include "tests/support/CreatureScene.h"

namespace herd {
namespace {

using test::Event;
using Stages = BabyCreature::Stages;

struct Baby : test::CreatureScene {
    // An owned baby of record _id in a world past the tutorial's start.
    BabyCreature& Place(int _id = 3) {
        // Progress and ownership are saved before Start, because the baby looked up afterwards
        // comes from that saved record.
        Save().TutorialDone();
        Save().Own(_id, Creature::Form::Baby, {-400, 0});
        Start();
        BabyCreature* baby = Find<BabyCreature>(_id);
        EXPECT_NE(baby, nullptr);
        return *baby;
    }
    static std::string Playing(Creature& _c) {
        // With nothing playing on track 0 the result is an empty string, so a comparison fails
        // instead of reading a missing entry.
        auto entry = _c.anims->State().Current(0);
        return entry ? entry->AnimationName() : std::string();
    }
    // What the bubble asks for: empty while it is hidden.
    static std::string Asking(const BabyCreature& _baby) {
        return _baby.speechBubble->ActiveSelf() ? _baby.speechBubbleIcon->picture : std::string();
    }
    // A finger drags the world view's bottle onto it (while the bottle is put away, from where it stands).
    void Feed(BabyCreature& _baby) {
        const Food& bottle = *menus->worldViewMenu->babyFood;
        finger.Drag(hk::test::ScreenOf(bottle.Object()),
                    hk::test::ScreenAbove(_baby.Object(), {0.0f, 60.0f}));
        // Callers check the stage straight after Feed, so the frame following the drop is run
        // here.
        rt.RunFrames(1);
    }
};

TEST_F(Baby, TwoFeedsAndATapGrowIt) {
    BabyCreature& baby = Place();
    // Taken before growing, to show later that the adult replaces the baby in the list instead of
    // joining it.
    const size_t herd = game->activeCreatures.size();
    EXPECT_EQ(baby.Object().Name(), "Unicorn 3 - Bairn");
    EXPECT_EQ(Asking(baby), CreaturePictures::kBottle);
    EXPECT_EQ(Playing(baby), "Idle");

    Tap(baby);  // not fed yet
    Feed(baby);
    EXPECT_EQ(baby.stage, Stages::Napping);
    EXPECT_EQ(Asking(baby), "");
    EXPECT_EQ(Playing(baby), BabyCreature::AnimationStates::Nap);
    Feed(baby);  // food dropped on a napping baby
    Tap(baby);
    EXPECT_EQ(baby.stage, Stages::Napping);

    // The nap lasts four seconds, so a limit of five leaves room without hiding a nap that never
    // ends.
    ASSERT_TRUE(rt.RunUntil([&] { return baby.stage == Stages::FeedingTwo; }, 5.0));
    EXPECT_EQ(Asking(baby), CreaturePictures::kBottle);
    EXPECT_EQ(Playing(baby), BabyCreature::AnimationStates::Hungry);
    Tap(baby);  // hungry again, not ready to grow
    Feed(baby);
    EXPECT_EQ(baby.stage, Stages::Grow);
    EXPECT_EQ(Asking(baby), CreaturePictures::kGrowArrow);
    EXPECT_EQ(Playing(baby), BabyCreature::AnimationStates::Hungry);
    Feed(baby);  // a third meal does nothing
    // It never listens to its animations.
    EXPECT_FALSE(baby.AnimRunning());
    // The list is compared whole and in order, so a meal counted during the nap or after the
    // second feed would show up as an extra entry. Egg_Grown is already there before the final
    // tap.
    EXPECT_EQ(
        EventsNamed({AnalyticsEvents::kEggFeedOne, AnalyticsEvents::kEggFeedTwo, AnalyticsEvents::kEggGrown}),
        (std::vector<Event>{
            {"Egg_Feed_1", {{"3", 1}}}, {"Egg_Feed_2", {{"3", 1}}}, {"Egg_Grown", {{"3", 1}}}}));
    EXPECT_NE(Find<BabyCreature>(3), nullptr);

    Tap(baby);
    AdultCreature* adult = Find<AdultCreature>(3);
    ASSERT_NE(adult, nullptr);
    EXPECT_EQ(Find<BabyCreature>(3), nullptr);
    EXPECT_EQ(game->activeCreatures.size(), herd);
    EXPECT_EQ(adult->Object().Name(), "Unicorn 3 - Adult");
    // Where the baby stood, give or take the adult's first step.
    EXPECT_LE(hk::Vec2::Distance(adult->Object().LocalPosition(), hk::Vec2(-400, 0)), 1.0f);
    // The skin number is one above the record: 3 wears C4, as egg 2 wears C3.
    EXPECT_EQ(adult->anims->SkinName(), "C4");
    EXPECT_EQ(rt.Platform().Store().GetInt("creature3"), 2);
}

TEST_F(Baby, NapsFourSecondsOfRealTimeWhateverTheGameSpeed) {
    for (float scale : {1.0f, 0.25f, 0.0f, 3.0f}) {
        SCOPED_TRACE(scale);
        Reset();
        // The scale left by the case before, 0 for instance, must not reach the setup of the next
        // one.
        rt.SetTimeScale(1.0f);
        BabyCreature& baby = Place();
        rt.SetTimeScale(scale);
        Feed(baby);
        // The checks fall at 3.9 and 4.1 seconds, either side of the nap's end. At scale 0 this
        // passes only if the nap ignores game time.
        rt.RunSeconds(3.9);
        EXPECT_EQ(baby.stage, Stages::Napping);
        rt.RunSeconds(0.2);
        EXPECT_EQ(baby.stage, Stages::FeedingTwo);
    }
}

TEST_F(Baby, AResumedNapSleepsOnlyWhatWasLeftOfIt) {
    struct Case {
        const char* what;
        double hiddenSeconds;  // negative: resumed without hiding the world (Play on the main menu)
        // Counted from the resume. On the main menu 4 - 1.5 leaves 2.5. Around the minigame the
        // second already begun counts as slept, so 4 - 2 leaves 2, and the ten hidden seconds take
        // nothing off.
        double awakeAfterResume;
    };
    // Hidden after 1.5 s, two of its four seconds had begun; resumed straight away it sleeps them once.
    for (const Case& c : {Case{"main menu", -1.0, 2.5}, Case{"minigame", 10.0, 2.0}}) {
        SCOPED_TRACE(c.what);
        Reset();
        BabyCreature& baby = Place();
        Feed(baby);
        rt.RunSeconds(1.5);
        // Here the nap is still running when OnResume arrives, so a second one started beside it
        // would upset the timing checked below.
        if (c.hiddenSeconds < 0)
            baby.OnResume();
        else
            PlayAMinigame(c.hiddenSeconds);
        EXPECT_FALSE(baby.canTap);
        EXPECT_EQ(Playing(baby), BabyCreature::AnimationStates::Nap);
        rt.RunSeconds(c.awakeAfterResume - 0.1);
        EXPECT_EQ(baby.stage, Stages::Napping);
        rt.RunSeconds(0.2);
        EXPECT_EQ(baby.stage, Stages::FeedingTwo);
        EXPECT_TRUE(baby.canTap);
    }
}

TEST_F(Baby, GrowingKindFourUnlocksDanceBattle) {
    struct Case {
        int id;
        bool unlocks;
    };
    for (const Case& c : {Case{3, false}, Case{4, true}}) {
        SCOPED_TRACE(c.id);
        Reset();
        BabyCreature& baby = Place(c.id);
        Feed(baby);
        // Long enough for the nap to be over; a meal dropped during it would be ignored and the
        // tap below would grow nothing.
        rt.RunSeconds(4.1);
        Feed(baby);
        Tap(baby);
        ASSERT_NE(Find<AdultCreature>(c.id), nullptr);
        EXPECT_EQ(GameData::DanceBattleUnlocked(), c.unlocks);
        // Kind 3 must leave the store at 0 and send no event, so the unlock is tied to the kind
        // and not to growing as such.
        EXPECT_EQ(rt.Platform().Store().GetInt("DanceBattleUnlocked"), c.unlocks ? 1 : 0);
        EXPECT_EQ(EventsNamed({AnalyticsEvents::kDanceBattleUnlocked}).size(), c.unlocks ? 1u : 0u);
        EXPECT_EQ(tutorial->minigameSelectButtonTapFinger->ActiveSelf(), c.unlocks);
        EXPECT_EQ(tutorial->danceBattleTapFinger->ActiveSelf(), c.unlocks);
    }
}

TEST_F(Baby, BabyFoodCarriedOntoItIsHandedToIt) {
    BabyCreature& baby = Place();
    struct Case {
        Food::FoodType type;
        const char* tag;
        bool handed;
    };
    // Type and tag must both match: the second case breaks only the type, the third only the tag.
    for (const Case& c :
         {Case{Food::FoodType::Baby, Food::kTag, true}, Case{Food::FoodType::Adult, Food::kTag, false},
          Case{Food::FoodType::Baby, "Untagged", false}}) {
        hk::GameObject& item = rt.CreateObject("FoodItem");
        item.SetTag(c.tag);
        auto& food = item.AddComponent<Food>();
        food.foodType = c.type;
        item.AddComponent<hk::TriggerBox>(hk::Vec2{60, 60});
        // No finger takes part: the item is simply placed near the baby, and the contact of the
        // trigger boxes does the handing over.
        item.SetWorldPosition(baby.Object().WorldPosition() + hk::Vec2{0, 80});
        rt.RunFrames(2);
        EXPECT_EQ(food.collided, c.handed);
        EXPECT_EQ(food.collidedObj.Get(), c.handed ? &baby.Object() : nullptr);
        // Despite its name, this field ends up holding the baby's box and not the food's own.
        EXPECT_EQ(food.thisCollider.Get(), c.handed ? baby.Object().GetComponent<hk::TriggerBox>() : nullptr);
        // Removed, with a frame run after it, so that the next case's item meets the baby alone.
        rt.Destroy(item);
        rt.RunFrames(1);
    }
}

}  // namespace
}  // namespace herd

/*
 * Opens the main scene on saved progress and checks how the herd rebuilds creatures, picks spawn
 * spots, and saves new eggs. The tests write their records through Save() or the store, call
 * Launch(), and then look at the active creatures, the store or the herd's answers. Progress must
 * be written before the launch that is to read it. Random draws are scripted in the order the
 * spawn search takes them, so the chosen spot can be stated exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/store/MemoryStore.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/creatures/EggCreature.h"
#include "game/creatures/Herd.h"
#include "game/world/TutorialManager.h"
#include "tests/support/CreatureScene.h"

namespace herd {
namespace {

using test::Event;

// The real main scene opened on a saved game, with the herd that lives beside its game manager.
struct HerdScene : test::CreatureScene {
    void Launch() {
        Start();
        // Fetched on every launch, because Relaunch() clears the runtime that the previous herd
        // lived in.
        herd = &Herd::Instance();
    }
    // Closes the game and opens it again on the same saved progress.
    void Relaunch() {
        // The store keeps its contents through the clear, but creature references taken earlier do
        // not carry over: take them again with Active().
        rt.Clear();
        Launch();
    }
    // The index is the place in the active list, not the creature's ID; at() throws when there is
    // no such creature.
    Creature& Active(size_t _i) { return *game->activeCreatures.at(_i); }

    Herd* herd = nullptr;
};

TEST_F(HerdScene, SavedProgressIsRebuiltInItsSavedForms) {
    auto& store = rt.Platform().Store();
    struct Saved {
        int id, level;
        float x;
    };
    // One record for each form, and a fourth with both its level and its spot out of range. The
    // cast lets the level 7 reach the store unchanged.
    for (const Saved& s : std::vector<Saved>{{1, 2, -500}, {2, 1, 300}, {3, 0, 650}, {4, 7, 9e9f}})
        Save().Own(s.id, static_cast<Creature::Form>(s.level), {s.x, 0});
    store.SetInt("creature0", 2);  // not owned: never placed
    Save().Coins(42).TutorialDone();
    store.SetInt(GameData::kPlayerAgeKey, 9);
    Launch();

    // A stored level 7 is read as the last form, and a spot far beyond the world as its end.
    ASSERT_EQ(game->activeCreatures.size(), 4u);
    const std::vector<Creature::Form> forms{Creature::Form::Adult, Creature::Form::Baby, Creature::Form::Egg,
                                            Creature::Form::Adult};
    const std::vector<float> xs{-500, 300, 650, static_cast<float>(game->xDistanceRight)};
    for (size_t i = 0; i < forms.size(); ++i) {
        Creature& c = Active(i);
        // Creature 0 is not owned, so the active list starts at creature 1: Active(3) goes with
        // record 4.
        const CreatureData& record = game->creatures.at(i + 1);
        EXPECT_EQ(c.form, forms[i]);
        EXPECT_EQ(c.ID, record.ID);
        EXPECT_EQ(c.skinName, CreatureData::SkinName(record.skinName));
        // An adult sets off on its first frames: within a few steps of 54 canvas units a second of its spot.
        const float slack = c.form == Creature::Form::Adult ? 5.0f : 0.0f;
        // With a slack of 0 the egg and the baby must stand exactly on their saved spots.
        EXPECT_LE(hk::Vec2::Distance(c.position, hk::Vec2(xs[i], 0)), slack);
        EXPECT_LE(hk::Vec2::Distance(c.Object().LocalPosition(), hk::Vec2(xs[i], 0)), slack);
        EXPECT_EQ(c.Object().Parent(), game->floor.Get());
    }
    // The cast relies on index 2 being creature 3, saved at level 0 and so rebuilt as an egg.
    EXPECT_FLOAT_EQ(static_cast<EggCreature&>(Active(2)).timeToHatch,
                    static_cast<float>(game->creatures[3].timeForEggToHatch));
    EXPECT_TRUE(rt.GetLog().Contains(std::string(GameData::kOutOfRangeWarning) + "creature4 = 7, read as 2"));
    EXPECT_EQ(game->coins, 42);
    EXPECT_EQ(game->playerAge, 9);
    EXPECT_FALSE(game->agePage->ActiveSelf());
    EXPECT_EQ(TutorialManager::Step(), 0);
    // Rebuilding owned creatures is not unlocking them, so a launch sends none of these events.
    EXPECT_TRUE(EventsNamed({"Character_Unlock", "Interactable_Unlocked", "Age_Select_Activated"}).empty());
}

TEST_F(HerdScene, ACreatureIsPlacedAtItsFirstSpotAgainAfterWalkingAway) {
    Save().TutorialDone();
    Launch();
    herd->AddCreature(game->creatures[3]);
    const hk::Vec2 first = Active(0).position;
    rt.RunFrames(1);
    // Rewriting the saved level makes the egg come back as an adult without waiting for it to
    // hatch and grow.
    game->creatures[3].currentLevel = 2;
    game->creatures[3].SaveData();
    Relaunch();
    Creature& adult = Active(0);
    // The creature's own position and its object's are moved together, so that they still agree
    // when the next frames run.
    adult.position = {first.x + 4000, 0};
    adult.Object().SetLocalPosition(adult.position);
    rt.RunFrames(3);
    Relaunch();
    EXPECT_EQ(Active(0).form, Creature::Form::Adult);
    EXPECT_LE(hk::Vec2::Distance(Active(0).position, first), 5.0f);  // within its first steps
    // The stored spot is still the first one: neither the move by 4000 nor the walking replaced
    // it.
    EXPECT_EQ(rt.Platform().Store().GetString("creature3pos"), CreatureData::FormatPosition(first));
}

TEST_F(HerdScene, ANewEggIsSavedAsOwnedAtOnceAndNotRewrittenWhenItStarts) {
    Save().TutorialDone();
    Launch();
    game->creatures[3].currentLevel = 2;  // a stale level in memory: new creatures always start as eggs
    // The scripted draw becomes the x of the new spot, with y at 0.
    rt.GetRandom().ScriptInts({-640});
    herd->AddCreature(game->creatures[3]);
    auto& store = static_cast<hk::MemoryStore&>(rt.Platform().Store());
    ASSERT_EQ(game->activeCreatures.size(), 1u);
    EXPECT_EQ(Active(0).form, Creature::Form::Egg);
    EXPECT_EQ(Active(0).position, hk::Vec2(-640, 0));
    EXPECT_EQ(EventsNamed({"Character_Unlock"}), (std::vector<Event>{{"Character_Unlock", {{"3", 1}}}}));
    // Closing the game before the egg's first frame must not lose it.
    EXPECT_TRUE(game->creatures[3].purchased);
    EXPECT_EQ(store.GetInt("creature3_purchased"), 1);
    EXPECT_EQ(store.GetString("creature3pos"), "-640,0");
    // Counted after the egg is added, so only writes made by its first frame can change the
    // number.
    const int writes = store.WriteCount();
    rt.RunFrames(1);
    EXPECT_EQ(store.WriteCount(), writes) << "the starting egg saves the same record: nothing is rewritten";
}

TEST_F(HerdScene, EggsAndBabiesKeep250UnitsClearOnXAndAdultsNeverBlock) {
    Save().TutorialDone().Own(1, Creature::Form::Egg, {100, 0}).Own(2, Creature::Form::Baby, {-600, 40});
    Save().Own(3, Creature::Form::Adult, {700, 0});
    Launch();
    ASSERT_EQ(game->activeCreatures.size(), 3u);
    struct Case {
        float x;
        bool taken;
    };
    // The limit is inclusive: the egg at 100 blocks -150 to 350, and the baby at -600 blocks -850
    // to -350. Asking at y 999 shows that height does not count.
    for (const Case& c : std::vector<Case>{{350, true},
                                           {351, false},
                                           {-150, true},
                                           {-151, false},
                                           {100, true},
                                           {-850, true},
                                           {-851, false},
                                           {-349, false},
                                           {700, false}})
        EXPECT_EQ(herd->CheckCreatureSpawnOverlap({c.x, 999}), c.taken) << c.x;

    // 350 and -150 both lie exactly 250 from the egg and are refused, so the third draw, 351, is
    // used.
    rt.GetRandom().ScriptInts({350, -150, 351});
    EXPECT_EQ(herd->SetCreatureSpawnPos(), hk::Vec2(351, 0));
}

TEST_F(HerdScene, TheSpawnSearchGivesUpWhenEverySpotIsTakenAndUsesTheLastOne) {
    Save().TutorialDone();
    int id = 1;
    // Eggs 500 apart that each block 250 to either side leave no gap from -1000 to 1000: even 250
    // is too close to both 0 and 500.
    for (float x : {-1000.0f, -500.0f, 0.0f, 500.0f, 1000.0f}) Save().Own(id++, Creature::Form::Egg, {x, 0});
    Launch();
    ASSERT_EQ(game->activeCreatures.size(), 5u);
    for (int i = 1; i < Herd::kMaxSpawnTries; ++i) rt.GetRandom().ScriptInts({i % 1000});
    // The loop scripts all tries but one, so -777 is the last try. It is returned though it lies
    // only 223 from the egg at -1000, and the 5 must be left over.
    rt.GetRandom().ScriptInts({-777, 5});
    EXPECT_EQ(herd->SetCreatureSpawnPos(), hk::Vec2(-777, 0));
    EXPECT_EQ(rt.GetRandom().Range(-1000, 1000), 5);  // no draw beyond the bound
}

TEST_F(HerdScene, CheckForCreatureTypeLooksAtEveryActiveCreature) {
    Save().TutorialDone();
    Launch();
    // With no active creatures the answer is false for a form that is asked for.
    EXPECT_FALSE(herd->CheckForCreatureType(Creature::Form::Egg));
    herd->AddCreature(game->creatures[2]);
    EXPECT_TRUE(herd->CheckForCreatureType(Creature::Form::Egg));
    EXPECT_FALSE(herd->CheckForCreatureType(Creature::Form::Baby));
    EXPECT_FALSE(herd->CheckForCreatureType(Creature::Form::Adult));
}

}  // namespace
}  // namespace herd

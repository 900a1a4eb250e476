#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Random.h"
#include "engine/platform/MemoryAnalyticsClient.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/content/CreatureTemplates.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/creatures/AdultCreature.h"
#include "game/creatures/BabyCreature.h"
#include "game/creatures/EggCreature.h"
#include "game/creatures/Herd.h"
#include "game/minigames/cloud_jumper/CloudJumper.h"
#include "game/minigames/dance_battle/DanceBattle.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioManager.h"
#include "game/world/BreedingMachine.h"
#include "game/world/InteractableObject.h"
#include "game/world/PlayObjectKind.h"
#include "game/world/TutorialManager.h"
#include "game/world/WorldProgress.h"
#include "tests/support/CreatureScene.h"
#include "tests/support/SavedGame.h"
#include "tests/support/TestRuntime.h"

namespace herd {
namespace {

using Event = hk::AnalyticsClient::Event;

// A small world laid out as the main scene lays it out: records, a floor, three hidden play objects, a
// hidden breeding machine and minigames, the age page and the managers.
struct Launch : ::testing::Test {
    static constexpr int kRecords = 5;
    static constexpr int kHatchSeconds = 40;

    Launch() {
        auto owned = std::make_unique<hk::MemoryAnalyticsClient>();
        analytics = owned.get();
        rt.Platform().SetAnalytics(std::move(owned));
    }

    hk::GameObject& Hidden(const char* _name, hk::GameObject* _parent) {
        auto& o = rt.CreateObject(_name, _parent);
        o.SetActive(false);
        return o;
    }

    // Builds the scene; its managers start on the next frame.
    void Build() {
        auto& world = rt.CreateObject("World");
        auto& floor = rt.CreateObject("Floor", &world);
        game = &rt.CreateObject("GameManager").AddComponent<GameManager>();
        herd = &game->Object().AddComponent<Herd>();
        progress = &game->Object().AddComponent<WorldProgress>();
        game->overWorld = world;
        game->floor = floor;
        // The creatures' forms as the game builds them, speech bubbles and all.
        const CreatureData::CreatureLevels levels = CreatureTemplates::Make(test::ShippedLooks());
        for (int i = 0; i < kRecords; ++i) {
            CreatureData record;
            record.ID = i;
            record.skinName = static_cast<CreatureData::SkinNames>(i);
            record.timeForEggToHatch = kHatchSeconds + i;
            record.levels = levels;
            game->creatures.push_back(record);
        }
        for (const char* name : {"Bath", "Bed", "Swing"}) {
            auto& o = Hidden(name, &world);
            auto& obj = o.AddComponent<InteractableObject>();
            obj.kind = PlayObjectKinds::Find(name);
            obj.giftBox = rt.CreateObject("GiftBox", &o);
            obj.interactObj = rt.CreateObject("Object", &o);
            obj.creatureAnchorPoint = rt.CreateObject("CreatureAnchor", obj.interactObj.Get());
            obj.packed = false;
            game->interactableObjects.emplace_back(obj);
        }
        auto& machineObject = Hidden("BreedingMachine", &world);
        auto& machine = machineObject.AddComponent<BreedingMachine>();
        machine.packed = false;
        machine.giftBox = rt.CreateObject("GiftBox", &machineObject);
        machine.machine = rt.CreateObject("Machine", &machineObject);
        machine.anims = machine.machine->AddComponent<hk::SkeletonAnimator>();
        machine.breedButton =
            rt.CreateObject("BreedButton", machine.machine.Get()).AddComponent<hk::Button>();
        machine.creature1.location = rt.CreateObject("Seat1", machine.machine.Get());
        machine.creature2.location = rt.CreateObject("Seat2", machine.machine.Get());
        hk::GameObject& hint = rt.CreateObject("Hint", machine.machine.Get());
        machine.hint.hintObj = hint;
        machine.hint.breeder1 = rt.CreateObject("Breeder1", &hint).AddComponent<hk::Image>();
        machine.hint.breeder2 = rt.CreateObject("Breeder2", &hint).AddComponent<hk::Image>();
        machine.hint.egg = rt.CreateObject("Egg", &hint).AddComponent<hk::Image>();
        game->breedingMachine = machine;
        game->cloudJumper = Hidden("CloudJumper", nullptr).AddComponent<CloudJumper>();
        game->danceBattle = Hidden("DanceBattle", nullptr).AddComponent<DanceBattle>();
        game->RegisterMiniGame(GameManager::MiniGames::CloudJumper, *game->cloudJumper);
        game->RegisterMiniGame(GameManager::MiniGames::DanceBattle, *game->danceBattle);
        game->agePage = Hidden("AgePage", nullptr);
        tutorial = &rt.CreateObject("TutorialManager").AddComponent<TutorialManager>();
        tutorial->overworldTapFinger = Hidden("OverworldTapFinger", nullptr);
        rt.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
        rt.CreateObject("AudioManager").AddComponent<AudioManager>();
    }

    // Builds the scene and runs two frames: the managers start, then what they placed starts.
    void Start() {
        Build();
        rt.RunFrames(2);
    }

    // Closes the game and opens it again on the same saved progress.
    void Relaunch() {
        rt.Clear();
        Start();
    }

    Creature& Active(size_t _i) { return *game->activeCreatures.at(_i); }

    // The saved game the scene starts on; write it before Start.
    test::SavedGame Save() { return test::SavedGame(rt.Platform().Store()); }

    hk::test::TestRuntime rt;
    hk::MemoryAnalyticsClient* analytics = nullptr;
    GameManager* game = nullptr;
    Herd* herd = nullptr;
    WorldProgress* progress = nullptr;
    TutorialManager* tutorial = nullptr;
};

int Count(const std::vector<Event>& _events, const Event& _e) {
    return static_cast<int>(std::count(_events.begin(), _events.end(), _e));
}

TEST_F(Launch, AFreshInstallGetsCreatureZeroAtTheOriginAndTheAgePage) {
    Start();
    auto& store = rt.Platform().Store();
    EXPECT_EQ(store.GetInt("VibrationsAllowed", -1), 1);
    ASSERT_EQ(game->activeCreatures.size(), 1u);
    Creature& egg = Active(0);
    EXPECT_EQ(egg.form, Creature::Form::Egg);
    EXPECT_EQ(egg.ID, 0);
    EXPECT_EQ(egg.skinName, "C1");
    EXPECT_EQ(egg.position, hk::Vec2(0, 0));
    EXPECT_EQ(egg.Object().Parent(), game->floor.Get());
    EXPECT_EQ(egg.Object().LocalPosition(), hk::Vec2(0, 0));
    EXPECT_FLOAT_EQ(static_cast<EggCreature&>(egg).timeToHatch, kHatchSeconds);
    // The egg saved its record when it started.
    EXPECT_EQ(store.GetInt("creature0_purchased", -1), 1);
    EXPECT_EQ(store.GetInt("creature0", -1), 0);
    EXPECT_EQ(store.GetString("creature0pos"), "0,0");
    EXPECT_EQ(TutorialManager::Step(), 1);
    EXPECT_TRUE(tutorial->overworldTapFinger->ActiveSelf());
    EXPECT_EQ(tutorial->overworldTapFinger->WorldPosition(), egg.Object().WorldPosition());
    EXPECT_TRUE(game->agePage->ActiveSelf());
    EXPECT_EQ(game->coins, 0);
    EXPECT_EQ(analytics->events,
              (std::vector<Event>{{"Character_Unlock", {{"0", 1}}}, {"Age_Select_Activated", {}}}));
}

TEST_F(Launch, SavedProgressIsRebuiltInItsSavedForms) {
    auto& store = rt.Platform().Store();
    struct Saved {
        int id, level;
        float x;
    };
    for (const Saved& s : std::vector<Saved>{{1, 2, -500}, {2, 1, 300}, {3, 0, 650}, {4, 7, 9e9f}})
        Save().Own(s.id, static_cast<Creature::Form>(s.level), {s.x, 0});
    store.SetInt("creature0", 2);  // not owned: never placed
    Save().Coins(42).TutorialDone().AgePicked();
    store.SetInt(GameData::kPlayerAgeKey, 9);
    Start();

    // A stored level 7 is read as the last form, and a spot far beyond the world as its end.
    ASSERT_EQ(game->activeCreatures.size(), 4u);
    const std::vector<Creature::Form> forms{Creature::Form::Adult, Creature::Form::Baby, Creature::Form::Egg,
                                            Creature::Form::Adult};
    const std::vector<float> xs{-500, 300, 650, static_cast<float>(game->xDistanceRight)};
    const std::vector<std::string> skins{"C2", "C3", "C4", "C5"};
    for (size_t i = 0; i < forms.size(); ++i) {
        Creature& c = Active(i);
        EXPECT_EQ(c.form, forms[i]);
        EXPECT_EQ(c.ID, static_cast<int>(i) + 1);
        EXPECT_EQ(c.skinName, skins[i]);
        // An adult sets off on its first frame: it is a step of 54 canvas units a second from its spot.
        const float slack = c.form == Creature::Form::Adult ? 1.0f : 0.0f;
        EXPECT_LE(hk::Vec2::Distance(c.position, hk::Vec2(xs[i], 0)), slack);
        EXPECT_LE(hk::Vec2::Distance(c.Object().LocalPosition(), hk::Vec2(xs[i], 0)), slack);
        EXPECT_EQ(c.Object().Parent(), game->floor.Get());
    }
    EXPECT_FLOAT_EQ(static_cast<EggCreature&>(Active(2)).timeToHatch, kHatchSeconds + 3);
    EXPECT_TRUE(rt.GetLog().Contains(std::string(GameData::kOutOfRangeWarning) + "creature4 = 7, read as 2"));
    EXPECT_EQ(game->coins, 42);
    EXPECT_EQ(game->playerAge, 9);
    EXPECT_FALSE(game->agePage->ActiveSelf());
    EXPECT_EQ(TutorialManager::Step(), 0);
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(Launch, ACreatureIsPlacedAtItsFirstSpotAgainAfterWalkingAway) {
    Save().TutorialDone();
    Start();
    herd->AddCreature(game->creatures[3]);
    const hk::Vec2 first = Active(0).position;
    rt.RunFrames(1);
    game->creatures[3].currentLevel = 2;
    game->creatures[3].SaveData();
    Relaunch();
    Creature& adult = Active(0);
    adult.position = {first.x + 4000, 0};
    adult.Object().SetLocalPosition(adult.position);
    rt.RunFrames(3);
    Relaunch();
    EXPECT_EQ(Active(0).form, Creature::Form::Adult);
    EXPECT_LE(hk::Vec2::Distance(Active(0).position, first), 1.0f);  // within its first step
    EXPECT_EQ(rt.Platform().Store().GetString("creature3pos"), CreatureData::FormatPosition(first));
}

TEST_F(Launch, UnlockedObjectsAreUnlockedAndReportedAgainAtEveryLaunch) {
    Save().TutorialDone().AgePicked();
    Start();
    progress->UnlockInteractableObject(0);
    progress->UnlockInteractableObject(2);
    progress->UnlockBreedingMachine();
    rt.Platform().Store().SetInt("BedUnlocked", 2);  // not a true flag
    const Event bath{"Interactable_Unlocked", {{"Bath", 1}}};
    const Event swing{"Interactable_Unlocked", {{"Swing", 1}}};
    for (int launch = 1; launch <= 3; ++launch) {
        EXPECT_EQ(Count(analytics->events, bath), launch);
        EXPECT_EQ(Count(analytics->events, swing), launch);
        EXPECT_EQ(analytics->events.size(), 2u * launch);
        for (size_t n : {0u, 2u}) {
            InteractableObject& obj = *game->interactableObjects[n];
            EXPECT_TRUE(obj.Object().ActiveSelf()) << n;
            EXPECT_TRUE(obj.packed);
            EXPECT_TRUE(obj.giftBox->ActiveSelf());
            EXPECT_FALSE(obj.interactObj->ActiveSelf());
        }
        EXPECT_FALSE(game->interactableObjects[1]->Object().ActiveSelf());
        EXPECT_TRUE(game->breedingMachine->Object().ActiveSelf());
        EXPECT_TRUE(game->breedingMachine->packed);
        EXPECT_FALSE(game->breedingMachine->machine->ActiveSelf());
        Relaunch();
    }
    EXPECT_EQ(rt.Platform().Store().GetInt("BathUnlocked"), 1);
    EXPECT_EQ(rt.Platform().Store().GetInt("BreedingMachineUnlocked"), 1);
}

TEST_F(Launch, ANewEggIsSavedAsOwnedAtOnceAndNotRewrittenWhenItStarts) {
    Save().TutorialDone();
    Start();
    game->creatures[3].currentLevel = 2;  // a stale level in memory: new creatures always start as eggs
    rt.GetRandom().ScriptInts({-640});
    herd->AddCreature(game->creatures[3]);
    auto& store = static_cast<hk::MemoryStore&>(rt.Platform().Store());
    ASSERT_EQ(game->activeCreatures.size(), 1u);
    EXPECT_EQ(Active(0).form, Creature::Form::Egg);
    EXPECT_EQ(Active(0).position, hk::Vec2(-640, 0));
    EXPECT_EQ(analytics->events.back(), (Event{"Character_Unlock", {{"3", 1}}}));
    // Closing the game before the egg's first frame must not lose it.
    EXPECT_TRUE(game->creatures[3].purchased);
    EXPECT_EQ(store.GetInt("creature3_purchased"), 1);
    EXPECT_EQ(store.GetString("creature3pos"), "-640,0");
    const int writes = store.WriteCount();
    rt.RunFrames(1);
    EXPECT_EQ(store.WriteCount(), writes) << "the starting egg saves the same record: nothing is rewritten";
}

TEST_F(Launch, EggsAndBabiesKeep250UnitsClearOnXAndAdultsNeverBlock) {
    Build();
    auto& egg = rt.CreateObject("egg").AddComponent<EggCreature>();
    egg.position = {100, 0};
    auto& baby = rt.CreateObject("baby").AddComponent<BabyCreature>();
    baby.position = {-600, 40};
    auto& adult = rt.CreateObject("adult").AddComponent<AdultCreature>();
    adult.position = {700, 0};
    game->activeCreatures = {egg, baby, adult};
    struct Case {
        float x;
        bool taken;
    };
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

    rt.GetRandom().ScriptInts({350, -150, 351});
    EXPECT_EQ(herd->SetCreatureSpawnPos(), hk::Vec2(351, 0));
}

TEST_F(Launch, TheSpawnSearchGivesUpWhenEverySpotIsTakenAndUsesTheLastOne) {
    Build();
    for (float x : {-1000.0f, -500.0f, 0.0f, 500.0f, 1000.0f}) {
        auto& egg = rt.CreateObject("egg").AddComponent<EggCreature>();
        egg.position = {x, 0};
        game->activeCreatures.emplace_back(egg);
    }
    for (int i = 1; i < Herd::kMaxSpawnTries; ++i) rt.GetRandom().ScriptInts({i % 1000});
    rt.GetRandom().ScriptInts({-777, 5});
    EXPECT_EQ(herd->SetCreatureSpawnPos(), hk::Vec2(-777, 0));
    EXPECT_EQ(rt.GetRandom().Range(-1000, 1000), 5);  // no draw beyond the bound
}

TEST_F(Launch, CoinsAreSavedAtEveryChangeAndMayGoNegative) {
    Save().Coins(10);
    Start();
    game->AddCoins(5);
    EXPECT_EQ(rt.Platform().Store().GetInt("Coins"), 15);
    game->RemoveCoins(20);
    EXPECT_EQ(game->coins, -5);
    EXPECT_EQ(rt.Platform().Store().GetInt("Coins"), -5);
}

TEST_F(Launch, CheckForCreatureTypeLooksAtEveryActiveCreature) {
    Save().TutorialDone();
    Start();
    EXPECT_FALSE(herd->CheckForCreatureType(Creature::Form::Egg));
    herd->AddCreature(game->creatures[2]);
    EXPECT_TRUE(herd->CheckForCreatureType(Creature::Form::Egg));
    EXPECT_FALSE(herd->CheckForCreatureType(Creature::Form::Baby));
    EXPECT_FALSE(herd->CheckForCreatureType(Creature::Form::Adult));
}

TEST_F(Launch, AMinigameHidesTheWorldAndLeavingItShowsTheWorldAgain) {
    Start();
    game->EnableMiniGame(GameManager::MiniGames::CloudJumper, true);
    EXPECT_FALSE(game->overWorld->ActiveSelf());
    EXPECT_TRUE(game->cloudJumper->Object().ActiveSelf());
    EXPECT_FALSE(game->danceBattle->Object().ActiveSelf());
    EXPECT_FALSE(Active(0).IsActiveAndEnabled());
    game->EnableMiniGame(GameManager::MiniGames::CloudJumper, false);
    EXPECT_TRUE(game->overWorld->ActiveSelf());
    EXPECT_FALSE(game->cloudJumper->Object().ActiveSelf());
    game->EnableMiniGame(GameManager::MiniGames::DanceBattle, true);
    EXPECT_TRUE(game->danceBattle->Object().ActiveSelf());
    EXPECT_FALSE(game->cloudJumper->Object().ActiveSelf());
}

TEST_F(Launch, TheSavedMuteSwitchesAreAppliedAtLaunch) {
    struct Case {
        int sfx, music;
    };
    for (const Case& c : std::vector<Case>{{1, 0}, {0, 1}, {2, 1}}) {
        rt.Clear();
        rt.Platform().Store().SetInt("SFXMuted", c.sfx);
        rt.Platform().Store().SetInt("MusicMuted", c.music);
        Start();
        const bool sfxMuted = c.sfx == 1, musicMuted = c.music == 1;
        AudioManager& audio = AudioManager::Instance();
        EXPECT_EQ(audio.sfxSource->Volume(), sfxMuted ? 0.0f : 1.0f) << c.sfx;
        EXPECT_EQ(audio.Loop("Bath", nullptr)->Volume(), sfxMuted ? 0.0f : 1.0f) << c.sfx;
        EXPECT_EQ(audio.musicSource->Volume(), musicMuted ? 0.0f : 1.0f) << c.music;
        EXPECT_EQ(rt.Platform().Store().GetInt("SFXMuted"), sfxMuted ? 1 : 0);
        EXPECT_EQ(rt.Platform().Store().GetInt("MusicMuted"), musicMuted ? 1 : 0);
    }
}

TEST_F(Launch, StepOneGivesTheFirstEggOnlyOnce) {
    Save().TourStep(3);
    Start();
    EXPECT_TRUE(game->activeCreatures.empty());
    EXPECT_FALSE(tutorial->overworldTapFinger->ActiveSelf());
    EXPECT_EQ(TutorialManager::Step(), 3);

    Save().TourStep(0);
    tutorial->StepOne();
    tutorial->StepOne();
    EXPECT_EQ(game->activeCreatures.size(), 1u);
    EXPECT_EQ(TutorialManager::Step(), 1);
}

}  // namespace
}  // namespace herd

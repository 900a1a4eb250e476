/*
 * Fixes how progress is kept in the key-value store: key names, defaults, allowed ranges and the
 * text form of positions. GameData's accessors are static and take no store, so a test that uses
 * them first creates a TestRuntime, whose store they work on. Two tables, Flags and Numbers, tie a
 * key to its getter and setter, letting several tests run the same check over them. Reading pulls
 * bad values into range without changing the store, while CheckSavedValue refuses such values when
 * a backup is imported. The CreatureData tests cover the three keys of a creature record and the
 * parsing behind them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/store/MemoryStore.h"
#include "game/core/CreatureData.h"
#include "game/core/GameData.h"
#include "game/minigames/dance_battle/DanceBattle.h"
#include "game/start/GameStart.h"
#include "game/world/TutorialManager.h"
#include "tests/support/TestRuntime.h"

namespace herd {
namespace {

// Ties a literal key to its accessors. The key is spelled out here and not taken from GameData, so
// renaming it in the game, which would lose players' saved values, fails a test.
struct Flag {
    const char* key;
    std::function<bool()> get;
    std::function<void(bool)> set;
};

// A new flag accessor added here is covered by both the fresh install test and the stored-as-one
// test. Accessors that need a name, such as the one for the Bath, are wrapped in lambdas to fit
// the common shape.
std::vector<Flag> Flags() {
    return {
        {"hasPickedAge", GameData::HasPickedAge, GameData::SetHasPickedAge},
        {"CompleteTutorial", GameData::CompleteTutorial, GameData::SetCompleteTutorial},
        {"VibrationsAllowed", GameData::VibrationsAllowed, GameData::SetVibrationsAllowed},
        {"BreedingMachineUnlocked", GameData::BreedingMachineUnlocked, GameData::SetBreedingMachineUnlocked},
        {"CloudJumperUnlocked", GameData::CloudJumperUnlocked, GameData::SetCloudJumperUnlocked},
        {"DanceBattleUnlocked", GameData::DanceBattleUnlocked, GameData::SetDanceBattleUnlocked},
        {"MusicMuted", GameData::MusicMuted, GameData::SetMusicMuted},
        {"SFXMuted", GameData::SFXMuted, GameData::SetSFXMuted},
        {"BathUnlocked", [] { return GameData::GetInteractableObjectUnlocked("Bath"); },
         [](bool _v) { GameData::SetInteractableObjectUnlocked("Bath", _v); }},
    };
}

struct Number {
    const char* key;
    std::function<int()> get;
    std::function<void(int)> set;
};

// The order matters to NumbersGoUnderTheirOwnKeys, which stores 1, 2, 3 and so on down the list.
// The stars entry comes first and gets 1; in fourth place or later it would get 4 or more and be
// read back as its maximum of 3.
std::vector<Number> Numbers() {
    return {
        {"DanceBattle3Stars", [] { return GameData::GetDanceBattleLevelStars(3); },
         [](int _v) { GameData::SetDanceBattleLevelStars(3, _v); }},
        {"PlayerAge", GameData::PlayerAge, GameData::SetPlayerAge},
        {"Coins", GameData::Coins, GameData::SetCoins},
        {"BreedingPairNo", GameData::BreedingPairNo, GameData::SetBreedingPairNo},
        {"CloudJumperLevel", GameData::CloudJumperLevel, GameData::SetCloudJumperLevel},
        {"CloudJumperHighScore", GameData::CloudJumperHighScore, GameData::SetCloudJumperHighScore},
        {"DanceBattleLevelsComplete", GameData::DanceBattleLevelsComplete,
         GameData::SetDanceBattleLevelsComplete},
    };
}

TEST(GameData, AnEmptyStoreReadsAsAFreshInstallAndReadingWritesNothing) {
    hk::test::TestRuntime rt;
    for (const Flag& f : Flags()) EXPECT_FALSE(f.get()) << f.key;
    for (const Number& n : Numbers()) EXPECT_EQ(n.get(), 0) << n.key;
    EXPECT_FALSE(GameData::GetBool("anything"));
    EXPECT_EQ(GameData::GetInt("anything"), 0);
    // Checked after all the reads above, so a getter that stored its default would be caught.
    EXPECT_TRUE(rt.Platform().Store().All().empty());
}

// Puts a bad number straight into the store, past the setters, and reads it through the game. For
// Coins stored as -5 the read gives 0, the log holds the warning followed by "Coins = -5, read as
// 0", and the store still says -5.
TEST(GameData, StoredValuesOutsideWhatTheGameWritesArePulledIntoRangeWithAWarning) {
    struct Case {
        std::string key;
        int stored;
        std::function<int()> read;
        int expected;
    };
    // Returns a reader for one creature's level, so that a record loaded by LoadData fits the same
    // table as the plain getters. level(3) reads the key "creature3".
    const auto level = [](int _id) {
        return [_id] {
            CreatureData record;
            record.ID = _id;
            record.LoadData();
            return record.currentLevel;
        };
    };
    const std::vector<Case> cases = {
        {"Coins", -5, GameData::Coins, 0},
        {"Coins", std::numeric_limits<int>::min(), GameData::Coins, 0},
        {"TutorialStep", 42, TutorialManager::Step, TutorialManager::kLastStep},
        {"TutorialStep", -1, TutorialManager::Step, 0},
        {"creature3", 7, level(3), 2},
        {"creature3", -2, level(3), 0},
        {"CloudJumperLevel", -1, GameData::CloudJumperLevel, 0},
        {"CloudJumperLevel", std::numeric_limits<int>::max(), GameData::CloudJumperLevel,
         GameData::kMaxCloudJumperLevel},
        {"CloudJumperHighScore", -30, GameData::CloudJumperHighScore, 0},
        {"DanceBattleLevelsComplete", std::numeric_limits<int>::max(), GameData::DanceBattleLevelsComplete,
         static_cast<int>(DanceBattle::kLevelCount)},
        {"DanceBattle3Stars", 9, [] { return GameData::GetDanceBattleLevelStars(3); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " = " + std::to_string(c.stored));
        // A new runtime for each case keeps the store and log apart; otherwise a warning left by
        // an earlier case could satisfy a later one.
        hk::test::TestRuntime rt;
        rt.Platform().Store().SetInt(c.key, c.stored);
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_TRUE(rt.GetLog().Contains(std::string(GameData::kOutOfRangeWarning) + c.key + " = " +
                                         std::to_string(c.stored) + ", read as " +
                                         std::to_string(c.expected)));
        EXPECT_EQ(rt.Platform().Store().GetInt(c.key), c.stored) << "reading never writes";
    }
}

// A backup being imported is held to the same description the accessors read by: the ends of each range
// go in, one past either end is refused with the range, and keys the game does not know go in as they are.
TEST(StoredValues, ImportTakesEachKeysRangeFromTheTableTheGameReadsBy) {
    // Both ends are inclusive.
    struct Case {
        std::string key;
        int min, max;
    };
    constexpr int kMax = std::numeric_limits<int>::max();
    const std::vector<Case> cases = {
        {"Coins", 0, kMax},
        {"TutorialStep", 0, TutorialManager::kLastStep},
        {"creature3", 0, 2},
        {"creature3_purchased", 0, 1},
        {"CloudJumperLevel", 0, GameData::kMaxCloudJumperLevel},
        {"CloudJumperGentle", 0, 2},
        {"DanceBattleLevelsComplete", 0, static_cast<int>(DanceBattle::kLevelCount)},
        {"DanceBattle3Stars", 0, GameData::kMaxDanceBattleStars},
        {"DanceBattleUnlocked", 0, 1},
        {"BathUnlocked", 0, 1},
        {"SwingUnpacked", 0, 1},
        {"hasPickedConsent", 0, 1},
        {"HasSetAge", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // CheckSavedValue returns nothing for an accepted value and otherwise a description of
        // what was expected, so the same text must come back for too low, too high and the wrong
        // type.
        const std::string expected =
            "a whole number from " + std::to_string(c.min) + " to " + std::to_string(c.max);
        EXPECT_EQ(CheckSavedValue(c.key, c.min), std::nullopt);
        EXPECT_EQ(CheckSavedValue(c.key, c.max), std::nullopt);
        // Widening to long long comes before the arithmetic. For Coins the maximum is the largest
        // int, and adding 1 to it as an int would overflow; as a long long it is simply one past
        // the range.
        EXPECT_EQ(CheckSavedValue(c.key, static_cast<long long>(c.min) - 1), expected);
        EXPECT_EQ(CheckSavedValue(c.key, static_cast<long long>(c.max) + 1), expected);
        // A text is refused for a number key even when it spells a number that is in range.
        EXPECT_EQ(CheckSavedValue(c.key, std::string("1")), expected);
    }
    // The position is the one key here that holds a text, so the type rule is reversed and the
    // number 5 is refused.
    EXPECT_EQ(CheckSavedValue("creature3pos", std::string("-732,0")), std::nullopt);
    EXPECT_EQ(CheckSavedValue("creature3pos", 5), "a text \"x,y\" of two numbers");
    EXPECT_EQ(CheckSavedValue("SomethingElse", -7), std::nullopt);
}

// A flag is true for exactly 1, not for any nonzero number: a stored 2 reads as false. The final
// step starts from that 2 and checks that setting false really writes 0.
TEST(GameData, FlagsAreTrueOnlyWhenStoredAsOne) {
    hk::test::TestRuntime rt;
    auto& store = rt.Platform().Store();
    for (const Flag& f : Flags()) {
        f.set(true);
        // The default of -1 makes a value written under the wrong key show up, because the
        // expected key would then be missing.
        EXPECT_EQ(store.GetInt(f.key, -1), 1) << f.key;
        EXPECT_TRUE(f.get()) << f.key;
        store.SetInt(f.key, 2);
        EXPECT_FALSE(f.get()) << f.key << " stored as 2";
        f.set(false);
        EXPECT_EQ(store.GetInt(f.key, -1), 0) << f.key;
    }
}

TEST(GameData, NumbersGoUnderTheirOwnKeys) {
    hk::test::TestRuntime rt;
    int value = 0;  // each in its range
    for (const Number& n : Numbers()) {
        n.set(++value);
        EXPECT_EQ(rt.Platform().Store().GetInt(n.key, -1), value) << n.key;
        EXPECT_EQ(n.get(), value) << n.key;
    }
    // Stands outside the table because just its setter is exercised here.
    GameData::SetDeviceQuality(1);
    EXPECT_EQ(rt.Platform().Store().GetInt("DeviceQuality", -1), 1);
}

TEST(GameData, StarsKeysCarryTheLevelWithoutLeadingZeros) {
    hk::test::TestRuntime rt;
    EXPECT_EQ(GameData::DanceBattleLevelStarsKey(3), "DanceBattle3Stars");
    EXPECT_EQ(GameData::DanceBattleLevelStarsKey(12), "DanceBattle12Stars");
    EXPECT_EQ(GameData::DanceBattleLevelStarsKey(0), "DanceBattle0Stars");
}

// The default is the number a missing key is taken to hold, and it goes through the same test as a
// stored one. So a default of 1 gives true, while 2 gives false. A key that is present ignores the
// default, and asking for a missing key does not create it.
TEST(GameData, GetBoolWithADefaultReadsAMissingKeyAsThatStoredValue) {
    hk::test::TestRuntime rt;
    EXPECT_TRUE(GameData::GetBool("missing", 1));
    EXPECT_FALSE(GameData::GetBool("missing"));
    EXPECT_FALSE(GameData::GetBool("missing", 2));
    GameData::SetBool("present", false);
    EXPECT_FALSE(GameData::GetBool("present", 1));
    EXPECT_FALSE(GameData::HasKey("missing"));
    EXPECT_TRUE(GameData::HasKey("present"));
}

TEST(CreatureData, MissingKeysLoadAsAnUnownedEggAtTheOrigin) {
    hk::test::TestRuntime rt;
    CreatureData record;
    record.ID = 4;
    // The fields start with values a fresh record would not have, so the test fails if LoadData
    // leaves a field alone when its key is missing.
    record.purchased = true;
    record.currentLevel = 2;
    record.position = {90, 9};
    record.LoadData();
    EXPECT_FALSE(record.purchased);
    EXPECT_EQ(record.currentLevel, 0);
    EXPECT_EQ(record.position, hk::Vec2(0, 0));
}

TEST(CreatureData, SavingWritesTheThreeKeysTogetherSkipsAnUnchangedSaveAndLoadsBack) {
    hk::test::TestRuntime rt;
    // The write counter belongs to MemoryStore and not to the general store interface. The cast is
    // unchecked, so it holds only while the test platform uses a MemoryStore.
    auto& store = static_cast<hk::MemoryStore&>(rt.Platform().Store());
    CreatureData record;
    record.ID = 7;
    record.purchased = true;
    record.currentLevel = 1;
    record.position = {-732, 0};
    record.SaveData();
    EXPECT_EQ(store.GetInt("creature7", -1), 1);
    EXPECT_EQ(store.GetInt("creature7_purchased", -1), 1);
    EXPECT_EQ(store.GetString("creature7pos"), "-732,0");
    // Taken after the first save as a baseline. An identical save must leave it unchanged, and a
    // save with a new level must raise it by exactly one.
    const int writes = store.WriteCount();
    record.SaveData();
    EXPECT_EQ(store.WriteCount(), writes) << "nothing changed, so nothing is written";
    record.currentLevel = 2;
    record.SaveData();
    EXPECT_EQ(store.WriteCount(), writes + 1) << "one transaction for the one key that changed";
    // Puts the level back to 1 and saves again, so the record loaded below must show the latest
    // save and not the 2 written before it.
    record.currentLevel = 1;
    record.SaveData();

    // Shares nothing but the ID with the saved record, so its values can come only from the store.
    CreatureData loaded;
    loaded.ID = 7;
    loaded.LoadData();
    EXPECT_TRUE(loaded.purchased);
    EXPECT_EQ(loaded.currentLevel, 1);
    EXPECT_EQ(loaded.position, hk::Vec2(-732, 0));
}

TEST(CreatureData, PositionTextsAreShortestPlainDecimals) {
    struct Case {
        hk::Vec2 pos;
        const char* text;
    };
    // Whole numbers carry no decimal point, fractions have no trailing zeros, and negative zero is
    // written as "0" so that it matches the text for plain zero.
    for (const Case& c : std::vector<Case>{{{0, 0}, "0,0"},
                                           {{-732, 0}, "-732,0"},
                                           {{12.5f, -3}, "12.5,-3"},
                                           {{999, 0}, "999,0"},
                                           {{-0.0f, 0}, "0,0"},
                                           {{13215, 0.25f}, "13215,0.25"}})
        EXPECT_EQ(CreatureData::FormatPosition(c.pos), c.text);
}

TEST(CreatureData, APositionTextWithoutTwoNumbersReadsAsTheOrigin) {
    struct Case {
        const char* text;
        hk::Vec2 pos;
    };
    // Either both numbers are read or the result is the origin; a half-read position is never
    // returned, so "5,x" gives (0, 0) and not (5, 0). A number must be finite and fill its part,
    // which rules out "nan" and "12abc". Two liberties are allowed: a space after the comma, and a
    // further part after the second number, which is dropped, so "1,2,3" gives (1, 2).
    for (const Case& c : std::vector<Case>{{"-732,0", {-732, 0}},
                                           {"12.5,3", {12.5f, 3}},
                                           {"4, 5", {4, 5}},
                                           {"1,2,3", {1, 2}},
                                           {"", {0, 0}},
                                           {"garbage", {0, 0}},
                                           {"5", {0, 0}},
                                           {"5,", {0, 0}},
                                           {",5", {0, 0}},
                                           {"5,x", {0, 0}},
                                           {"12abc,3", {0, 0}},
                                           {"nan,1", {0, 0}},
                                           {"1,inf", {0, 0}}})
        EXPECT_EQ(CreatureData::ParsePosition(c.text), c.pos) << '"' << c.text << '"';

    // Repeats the check through the store: a damaged text must not make loading fail. The table
    // above needs no runtime because ParsePosition works on the text alone.
    hk::test::TestRuntime rt;
    rt.Platform().Store().SetString("creature2pos", "broken");
    CreatureData record;
    record.ID = 2;
    record.LoadData();
    EXPECT_EQ(record.position, hk::Vec2(0, 0));
}

// Parsing is exact: the letter must be a capital, and a number past the last skin gives no value
// instead of the nearest one. C10 is included because it begins with the same characters as C1.
TEST(CreatureData, SkinNamesAreTheMemberNames) {
    EXPECT_EQ(CreatureData::SkinName(CreatureData::SkinNames::C1), "C1");
    EXPECT_EQ(CreatureData::SkinName(CreatureData::SkinNames::C10), "C10");
    EXPECT_EQ(CreatureData::ParseSkinName("C7"), CreatureData::SkinNames::C7);
    EXPECT_EQ(CreatureData::ParseSkinName("C11"), std::nullopt);
    EXPECT_EQ(CreatureData::ParseSkinName("c1"), std::nullopt);
}

}  // namespace
}  // namespace herd

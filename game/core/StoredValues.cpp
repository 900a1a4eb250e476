/*
 * Check sorts a key into one of three cases: a creature position, which must be text, a key with a
 * known integer range, or an unknown key, which passes. IntegerRange finds the range by exact name
 * first and then by numbered pattern through Numbered. A new saved key needs an entry there, or
 * its imported values go unchecked.
 */
#include "game/core/StoredValues.h"

#include <charconv>
#include <limits>

#include "game/core/CreatureData.h"
#include "game/core/GameData.h"
#include "game/minigames/dance_battle/DanceBattle.h"
#include "game/world/TutorialManager.h"

namespace herd {

namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kLastForm = 2;

struct Range {
    int min, max;
};

// "creature12" → "12" after the prefix and before the suffix, when that is a decimal number.
bool Numbered(std::string_view _key, std::string_view _prefix, std::string_view _suffix) {
    // The length test demands at least one character between prefix and suffix, and keeps the two
    // from overlapping in a short key.
    if (!_key.starts_with(_prefix) || !_key.ends_with(_suffix) ||
        _key.size() <= _prefix.size() + _suffix.size())
        return false;
    const std::string_view digits =
        _key.substr(_prefix.size(), _key.size() - _prefix.size() - _suffix.size());
    int n = 0;
    // from_chars stops at the first character that is no digit, so "12a" leaves end short of the
    // text and fails; a number too big for an int sets error.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return error == std::errc{} && end == digits.data() + digits.size();
}

std::optional<Range> IntegerRange(std::string_view _key) {
    for (const char* flag :
         {GameData::kHasPickedAgeKey, GameData::kCompleteTutorialKey, GameData::kVibrationsAllowedKey,
          GameData::kBreedingMachineUnlockedKey, GameData::kCloudJumperUnlockedKey,
          GameData::kDanceBattleUnlockedKey, GameData::kMusicMutedKey, GameData::kSFXMutedKey})
        if (_key == flag) return Range{0, 1};
    if (_key == GameData::kCoinsKey || _key == GameData::kBreedingPairNoKey ||
        _key == GameData::kPlayerAgeKey || _key == GameData::kCloudJumperHighScoreKey)
        return Range{0, kMaxInt};
    if (_key == GameData::kCloudJumperLevelKey) return Range{0, GameData::kMaxCloudJumperLevel};
    if (_key == TutorialManager::kStepKey) return Range{0, TutorialManager::kLastStep};
    if (_key == GameData::kDanceBattleLevelsCompleteKey)
        return Range{0, static_cast<int>(DanceBattle::kLevelCount)};
    if (Numbered(_key, GameData::kDanceBattleStarsPrefix, GameData::kDanceBattleStarsSuffix))
        return Range{0, GameData::kMaxDanceBattleStars};
    // With an empty suffix all the rest of the key must be a number, so a purchased key fails here
    // and is matched by the next line.
    if (Numbered(_key, CreatureData::kLevelKeyPrefix, "")) return Range{0, kLastForm};
    if (Numbered(_key, CreatureData::kLevelKeyPrefix, CreatureData::kPurchasedKeySuffix)) return Range{0, 1};
    return std::nullopt;
}

}  // namespace

std::optional<std::string> StoredValues::Check(std::string_view _key,
                                               const hk::PreferenceStore::Value& _value) {
    const auto* number = std::get_if<long long>(&_value);
    if (Numbered(_key, CreatureData::kLevelKeyPrefix, CreatureData::kPositionKeySuffix)) {
        constexpr const char* kExpected = "a text \"x,y\" of two numbers";
        // Numbers are turned away first because std::get would throw on them.
        if (number) return kExpected;
        const std::string& text = std::get<std::string>(_value);
        // Text is refused only if it parses to the origin without being how FormatPosition writes
        // the origin; text giving any other spot passes, however it is spelled.
        if (CreatureData::FormatPosition(CreatureData::ParsePosition(text)) != text &&
            CreatureData::ParsePosition(text) == hk::Vec2{})
            return kExpected;
        return std::nullopt;
    }
    const auto range = IntegerRange(_key);
    if (!range) return std::nullopt;
    const std::string expected =
        "a whole number from " + std::to_string(range->min) + " to " + std::to_string(range->max);
    // The comparison is made in long long, so 3000000000 coins is refused as above 2147483647
    // instead of being cut down to an int.
    if (!number || *number < range->min || *number > range->max) return expected;
    return std::nullopt;
}

}  // namespace herd

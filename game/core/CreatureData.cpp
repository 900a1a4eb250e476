/*
 * Carries a creature's saved state between its fields and the preference store, and turns
 * positions and skin names into text and back. LoadData and SaveData work on the same three keys,
 * all built from ID, so ID must be set before either is called. Numbers are converted without
 * regard to the locale, so a decimal comma can't be mixed up with the separator.
 */
#include "game/core/CreatureData.h"

#include <charconv>
#include <cmath>

#include "engine/core/Runtime.h"
#include "game/core/GameData.h"

namespace herd {

namespace {

// Must match the number of SkinNames, or ParseSkinName would miss the last ones.
constexpr int kSkinCount = 10;
constexpr int kEggLevel = 0;
constexpr int kAdultLevel = 2;

hk::PreferenceStore& Store() { return hk::Runtime::Current().Platform().Store(); }

std::string_view Trim(std::string_view _s) {
    while (!_s.empty() && _s.front() == ' ') _s.remove_prefix(1);
    while (!_s.empty() && _s.back() == ' ') _s.remove_suffix(1);
    return _s;
}

// The whole piece must be a number: " 12 " reads as 12, "12px" as nothing. The finite test is
// needed because from_chars also accepts "inf" and "nan".
std::optional<float> ParseNumber(std::string_view _piece) {
    _piece = Trim(_piece);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(_piece.data(), _piece.data() + _piece.size(), value);
    if (error != std::errc{} || end != _piece.data() + _piece.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string FormatNumber(float _value) {
    if (_value == 0.0f) _value = 0.0f;  // no "-0"
    // Long enough for any float in fixed form, which needs fewer than 50 characters, so the
    // result's error is not looked at.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, _value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string CreatureData::LevelKey() const { return kLevelKeyPrefix + std::to_string(ID); }
std::string CreatureData::PurchasedKey() const { return LevelKey() + kPurchasedKeySuffix; }
std::string CreatureData::PositionKey() const { return LevelKey() + kPositionKeySuffix; }

void CreatureData::LoadData() {
    // A saved level of 7 is read as 2 with a warning; the store keeps the 7 until the next save.
    currentLevel = GameData::InRange(LevelKey(), Store().GetInt(LevelKey(), 0), kEggLevel, kAdultLevel);
    purchased = Store().GetInt(PurchasedKey(), 0) == 1;
    position = GetStoredVector();
}

void CreatureData::SaveData() const {
    // Has to be a named variable: it holds the three writes together until the function ends.
    hk::PreferenceStore::Group together(Store());
    Store().SetInt(LevelKey(), currentLevel);
    Store().SetInt(PurchasedKey(), purchased ? 1 : 0);
    SetStoredVector(position);
}

hk::Vec2 CreatureData::GetStoredVector() const {
    return ParsePosition(Store().GetString(PositionKey(), kDefaultPositionText));
}

void CreatureData::SetStoredVector(hk::Vec2 _pos) const {
    Store().SetString(PositionKey(), FormatPosition(_pos));
}

std::string CreatureData::SkinName(SkinNames _skin) {
    // Appending (rather than "C" + text) sidesteps a false -Wrestrict report of g++ 12 at -O2.
    std::string name = "C";
    name += std::to_string(static_cast<int>(_skin) + 1);
    return name;
}

std::optional<CreatureData::SkinNames> CreatureData::ParseSkinName(std::string_view _name) {
    for (int i = 0; i < kSkinCount; ++i)
        if (SkinName(static_cast<SkinNames>(i)) == _name) return static_cast<SkinNames>(i);
    return std::nullopt;
}

std::string CreatureData::FormatPosition(hk::Vec2 _pos) {
    return FormatNumber(_pos.x) + "," + FormatNumber(_pos.y);
}

hk::Vec2 CreatureData::ParsePosition(std::string_view _text) {
    const size_t comma = _text.find(',');
    if (comma == std::string_view::npos) return {};
    const std::string_view rest = _text.substr(comma + 1);
    const auto x = ParseNumber(_text.substr(0, comma));
    // Anything after a second comma is ignored, so "5,6,7" gives (5, 6).
    const auto y = ParseNumber(rest.substr(0, rest.find(',')));
    if (!x || !y) return {};
    return {*x, *y};
}

}  // namespace herd

/*
 * Moves a creature's saved state between its fields and the preference store, and turns skins and
 * positions into text and back. Store keys are built from ID at the moment of the call, so ID has
 * to be set before anything is loaded or saved. The egg's seconds bypass LoadData and SaveData:
 * they have no field here and go straight to the store.
 */
#include "game/core/CreatureData.h"

#include <array>

#include "engine/core/Runtime.h"
#include "engine/platform/FloatText.h"
#include "game/core/GameData.h"

namespace herd {

namespace {

// Has to match the number of SkinNames members, whose values run from 0 without gaps;
// ParseSkinName tries no value beyond it.
constexpr int kSkinCount = 10;

constexpr std::array<const SavedKey*, 4> kKeys{&CreatureData::kPositionKey, &CreatureData::kPurchasedKey,
                                               &CreatureData::kEggTimeKey, &CreatureData::kFormKey};

std::string_view Trim(std::string_view _s) {
    while (!_s.empty() && _s.front() == ' ') _s.remove_prefix(1);
    while (!_s.empty() && _s.back() == ' ') _s.remove_suffix(1);
    return _s;
}

std::optional<float> ParseNumber(std::string_view _piece) { return hk::ReadFloat(Trim(_piece)); }

std::string FormatNumber(float _value) {
    if (_value == 0.0f) _value = 0.0f;  // no "-0"
    return hk::WriteFloat(_value);
}

}  // namespace

std::span<const SavedKey* const> CreatureData::Keys() { return kKeys; }

std::string CreatureData::LevelKey() const { return kFormKey.Key(ID); }
std::string CreatureData::PurchasedKey() const { return kPurchasedKey.Key(ID); }
std::string CreatureData::PositionKey() const { return kPositionKey.Key(ID); }

void CreatureData::LoadData() {
    currentLevel = kFormKey.Read(LevelKey());
    purchased = kPurchasedKey.IsSet(PurchasedKey());
    position = GetStoredVector();
}

void CreatureData::SaveData() const {
    // Has to stay a named variable: the group ends with it, after the last write.
    const auto together = GameData::Together();
    kFormKey.Write(LevelKey(), currentLevel);
    kPurchasedKey.Set(PurchasedKey(), purchased);
    SetStoredVector(position);
}

hk::Vec2 CreatureData::GetStoredVector() const {
    return ParsePosition(kPositionKey.Text(PositionKey(), kDefaultPositionText));
}

int CreatureData::EggSecondsCounted() const { return kEggTimeKey.Read(kEggTimeKey.Key(ID)); }

void CreatureData::SetEggSecondsCounted(int _seconds) const {
    kEggTimeKey.Write(kEggTimeKey.Key(ID), _seconds);
}

// Leaves the position field alone, so a later SaveData writes the field's value over this one.
void CreatureData::SetStoredVector(hk::Vec2 _pos) const {
    kPositionKey.WriteText(PositionKey(), FormatPosition(_pos));
}

std::string CreatureData::SkinName(SkinNames _skin) {
    // Appending (rather than "C" + text) sidesteps a false -Wrestrict report of g++ 12 at -O2.
    std::string name = "C";
    name += std::to_string(static_cast<int>(_skin) + 1);
    return name;
}

// Compares whole names, so "C10" is not taken for C1, and "c3" or "C11" gives nullopt.
std::optional<CreatureData::SkinNames> CreatureData::ParseSkinName(std::string_view _name) {
    for (int i = 0; i < kSkinCount; ++i)
        if (SkinName(static_cast<SkinNames>(i)) == _name) return static_cast<SkinNames>(i);
    return std::nullopt;
}

std::string CreatureData::FormatPosition(hk::Vec2 _pos) {
    return FormatNumber(_pos.x) + "," + FormatNumber(_pos.y);
}

// In "-732,0" the comma is at 4, giving -732 and 0; "1,2,3" gives (1, 2). One unreadable half
// drops both, so "5,x" is (0, 0), not (5, 0).
hk::Vec2 CreatureData::ParsePosition(std::string_view _text) {
    const size_t comma = _text.find(',');
    if (comma == std::string_view::npos) return {};
    const std::string_view rest = _text.substr(comma + 1);
    const auto x = ParseNumber(_text.substr(0, comma));
    const auto y = ParseNumber(rest.substr(0, rest.find(',')));
    if (!x || !y) return {};
    return {*x, *y};
}

}  // namespace herd

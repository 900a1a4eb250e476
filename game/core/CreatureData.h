// One record per creature kind: what the game data says about it (skin, how it is obtained, price, hatch
// time, the templates of its three forms) and what is saved of it (owned, form reached, first placement).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "game/core/SavedKey.h"

namespace herd {

class CreatureData {
public:
    enum class SkinNames { C1 = 0, C2 = 1, C3 = 2, C4 = 3, C5 = 4, C6 = 5, C7 = 6, C8 = 7, C9 = 8, C10 = 9 };
    enum class UnlockMethod { Free = 0, Breed = 1, Coins = 2 };

    // The object templates of the three forms.
    struct CreatureLevels {
        hk::Template egg;
        hk::Template bairn;
        hk::Template adult;
    };

    static constexpr const char* kLevelKeyPrefix = "creature";
    static constexpr const char* kPurchasedKeySuffix = "_purchased";
    static constexpr const char* kPositionKeySuffix = "pos";
    static constexpr const char* kDefaultPositionText = "0,0";
    static constexpr const char* kEggTimeKeySuffix = "_eggtime";
    // What is saved of creature n: "creature<n>" its form (egg 0, baby 1, adult 2), "creature<n>_purchased"
    // whether it is owned, "creature<n>pos" where it first stood, "creature<n>_eggtime" the whole seconds
    // its egg has counted down, so a relaunch goes on with the time it had left.
    static constexpr SavedKey kFormKey{kLevelKeyPrefix,          SavedKey::Type::Number, 0, 0, 2,
                                       SavedKey::Shape::Numbered};
    static constexpr SavedKey kPurchasedKey{kLevelKeyPrefix,           SavedKey::Type::Flag, 0, 0, 1,
                                            SavedKey::Shape::Numbered, kPurchasedKeySuffix};
    static constexpr SavedKey kPositionKey{kLevelKeyPrefix,           SavedKey::Type::Position, 0, 0, 0,
                                           SavedKey::Shape::Numbered, kPositionKeySuffix};
    static constexpr SavedKey kEggTimeKey{
        kLevelKeyPrefix,           SavedKey::Type::Number, 0, 0, SavedKey::kMaxInt,
        SavedKey::Shape::Numbered, kEggTimeKeySuffix};
    static std::span<const SavedKey* const> Keys();

    bool purchased = false;
    int ID = 0;
    SkinNames skinName = SkinNames::C1;
    UnlockMethod unlockMethod = UnlockMethod::Free;
    int purchasePrice = 0;
    int currentLevel = 0;
    int timeForEggToHatch = 0;
    CreatureLevels levels;
    hk::Vec2 position;

    // Reads the three saved keys; missing keys read as an egg, not owned, at (0, 0).
    void LoadData();
    // Writes the three keys in one transaction; the store skips the ones that did not change.
    void SaveData() const;
    hk::Vec2 GetStoredVector() const;
    // The whole seconds the egg has counted down; 0 for an egg never counted.
    int EggSecondsCounted() const;
    void SetEggSecondsCounted(int _seconds) const;
    void SetStoredVector(hk::Vec2 _pos) const;

    std::string LevelKey() const;
    std::string PurchasedKey() const;
    std::string PositionKey() const;

    // The skeleton's skin name of a member: C3 is "C3".
    static std::string SkinName(SkinNames _skin);
    static std::optional<SkinNames> ParseSkinName(std::string_view _name);
    // "x,y" in the shortest plain decimal form: (-732, 0) is "-732,0".
    static std::string FormatPosition(hk::Vec2 _pos);
    // The first two comma-separated pieces as x and y. A text without two numbers there was not written by
    // the game; it reads as (0, 0) so the creature stays usable.
    static hk::Vec2 ParsePosition(std::string_view _text);
};

}  // namespace herd

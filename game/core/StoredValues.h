// Every saved key the game knows, in one table: the game's own (GameData), the creatures'
// (CreatureData) and each minigame module's. The accessors read and write through it, and a backup being
// imported is checked against it; keys the game does not know are taken as they are.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/store/PreferenceStore.h"
#include "game/core/SavedKey.h"

namespace herd {

class StoredValues {
public:
    StoredValues() = delete;

    // The description of _key; nullptr when the game does not know it.
    static const SavedKey* Describe(std::string_view _key);

    // Nothing when _value may be stored under _key, else what was expected there ("a whole number from
    // 0 to 8", "a text \"x,y\" of two numbers").
    static std::optional<std::string> Check(std::string_view _key, const hk::PreferenceStore::Value& _value);
};

}  // namespace herd

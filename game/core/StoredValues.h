// Every saved key the game knows, in one table: the game's own (GameData), the creatures'
// (CreatureData) and the tables handed down by the rooms above (each minigame module's keys). The accessors
// read and write through it, and a backup being imported is checked against it (with every minigame's
// keys, by herd::CheckSavedValue); keys the game does not know are taken as they are.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/store/PreferenceStore.h"
#include "game/core/SavedKey.h"

namespace herd {

class StoredValues {
public:
    StoredValues() = delete;

    // More keys than the game's own, handed down by their owners.
    using Tables = std::span<const std::span<const SavedKey>>;

    // The description of _key among the game's own keys and _more; nullptr when neither knows it.
    static const SavedKey* Describe(std::string_view _key, Tables _more = {});

    // Nothing when _value may be stored under _key, else what was expected there ("a whole number from
    // 0 to 8", "a text \"x,y\" of two numbers").
    static std::optional<std::string> Check(std::string_view _key, const hk::PreferenceStore::Value& _value,
                                            Tables _more = {});
};

}  // namespace herd

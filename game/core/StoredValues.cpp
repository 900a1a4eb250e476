/*
 * Finds a key's description by trying the game's own keys, the creatures', the caller's tables and
 * then the named families, the first match winning, and lets that description judge the value.
 */
#include "game/core/StoredValues.h"

#include "game/core/CreatureData.h"
#include "game/core/GameData.h"

namespace herd {

namespace {

const SavedKey* In(std::span<const SavedKey* const> _keys, std::string_view _key) {
    for (const SavedKey* described : _keys)
        if (described->Matches(_key)) return described;
    return nullptr;
}

}  // namespace

const SavedKey* StoredValues::Describe(std::string_view _key, Tables _more) {
    if (const SavedKey* found = In(GameData::Keys(), _key)) return found;
    if (const SavedKey* found = In(CreatureData::Keys(), _key)) return found;
    // The pointer returned from here leads into the caller's own table, so that table must outlive
    // every use of the description.
    for (std::span<const SavedKey> table : _more)
        for (const SavedKey& described : table)
            if (described.Matches(_key)) return &described;
    // Last: "<any name>Unlocked" would take a minigame's "…Unlocked" flag too.
    return In(GameData::NamedKeys(), _key);
}

std::optional<std::string> StoredValues::Check(std::string_view _key,
                                               const hk::PreferenceStore::Value& _value, Tables _more) {
    const SavedKey* described = Describe(_key, _more);
    return described ? described->Check(_value) : std::nullopt;
}

}  // namespace herd

// What the game accepts under each of its saved keys, for a backup being imported: the type and the range
// it writes. Keys the game does not know are taken as they are.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/store/PreferenceStore.h"

namespace herd {

class StoredValues {
public:
    StoredValues() = delete;

    // Nothing when _value may be stored under _key, else what was expected there ("a whole number from
    // 0 to 8", "a text \"x,y\" of two numbers").
    static std::optional<std::string> Check(std::string_view _key, const hk::PreferenceStore::Value& _value);
};

}  // namespace herd

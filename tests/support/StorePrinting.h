// Readable failure messages for store entries.
#pragma once

#include <ostream>

#include "engine/store/PreferenceStore.h"

namespace hk {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the entry's namespace.
inline void PrintTo(const PreferenceStore::Entry& _entry, std::ostream* _out) {
    *_out << '"' << _entry.key << "\"=";
    // Any alternative besides these two would make std::get throw.
    if (const auto* number = std::get_if<long long>(&_entry.value))
        *_out << *number;
    else
        *_out << "text \"" << std::get<std::string>(_entry.value) << '"';
}

}  // namespace hk

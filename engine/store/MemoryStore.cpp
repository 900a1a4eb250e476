/*
 * Holds landed entries in a sorted map, so ReadAll gives them in key order, which
 * PreferenceStore::All needs for its binary search.
 */
#include "engine/store/MemoryStore.h"

namespace hk {

std::optional<PreferenceStore::Value> MemoryStore::Read(std::string_view _key) {
    auto it = values_.find(_key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::vector<PreferenceStore::Entry> MemoryStore::ReadAll() {
    std::vector<Entry> out;
    for (auto& [k, v] : values_) out.push_back({k, v});
    return out;
}

bool MemoryStore::WriteAll(const std::vector<Entry>& _entries) {
    // After FailAfter(2), two calls land and the third returns false with values_ and writes_
    // untouched.
    if (landing_) {
        if (*landing_ == 0) return false;
        --*landing_;
    }
    for (const Entry& e : _entries) values_.insert_or_assign(e.key, e.value);
    ++writes_;
    return true;
}

}  // namespace hk

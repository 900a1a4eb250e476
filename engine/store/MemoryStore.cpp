#include "engine/store/MemoryStore.h"

namespace hk {

int MemoryStore::GetInt(std::string_view _key, int _default) {
    auto it = values_.find(_key);
    if (it == values_.end()) return _default;
    if (auto* v = std::get_if<long long>(&it->second)) return static_cast<int>(*v);
    return _default;
}

void MemoryStore::SetInt(std::string_view _key, int _value) {
    values_[std::string(_key)] = static_cast<long long>(_value);
    ++writes_;
}

std::string MemoryStore::GetString(std::string_view _key, std::string_view _default) {
    auto it = values_.find(_key);
    if (it == values_.end()) return std::string(_default);
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(_default);
}

void MemoryStore::SetString(std::string_view _key, std::string_view _value) {
    values_[std::string(_key)] = std::string(_value);
    ++writes_;
}

bool MemoryStore::HasKey(std::string_view _key) { return values_.find(_key) != values_.end(); }

std::vector<PreferenceStore::Entry> MemoryStore::All() {
    std::vector<Entry> out;
    for (auto& [k, v] : values_) out.push_back({k, v});
    return out;
}

}  // namespace hk

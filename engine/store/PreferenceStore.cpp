/*
 * Puts a layer of waiting writes in front of a backing store reached through Read, ReadAll and
 * WriteAll. A setter puts a changed value in waiting_, and Flush hands the whole of it to one
 * WriteAll, at once unless groupDepth_ is above zero. Lookups try waiting_ first, so a value is
 * seen before it lands. unsynced_ notes that something landed which no sync has been started for.
 */
#include "engine/store/PreferenceStore.h"

#include <algorithm>
#include <limits>

namespace hk {

std::optional<PreferenceStore::Value> PreferenceStore::Current(std::string_view _key) {
    if (auto it = waiting_.find(_key); it != waiting_.end()) return it->second;
    return Read(_key);
}

int PreferenceStore::GetInt(std::string_view _key, int _default) {
    const auto value = Current(_key);
    const auto* number = value ? std::get_if<long long>(&*value) : nullptr;
    // Only this program writes the file, with ints; anything wider is not one of ours.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return _default;
    return static_cast<int>(*number);
}

std::string PreferenceStore::GetString(std::string_view _key, std::string_view _default) {
    const auto value = Current(_key);
    const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? *text : std::string(_default);
}

bool PreferenceStore::HasKey(std::string_view _key) { return Current(_key).has_value(); }

void PreferenceStore::SetInt(std::string_view _key, int _value) { Set(_key, static_cast<long long>(_value)); }

void PreferenceStore::SetString(std::string_view _key, std::string_view _value) {
    Set(_key, std::string(_value));
}

void PreferenceStore::Set(std::string_view _key, Value _value) {
    // A missing key compares unequal to any value, so a first write goes through even when it
    // equals the reader's default.
    if (Current(_key) == _value) return;
    waiting_.insert_or_assign(std::string(_key), std::move(_value));
    if (groupDepth_ == 0) Flush();
}

void PreferenceStore::Flush() {
    if (waiting_.empty()) return;
    std::vector<Entry> entries;
    entries.reserve(waiting_.size());
    for (const auto& [key, value] : waiting_) entries.push_back({key, value});
    // On failure waiting_ is kept, so the values still read back and a later Flush tries them
    // again.
    if (!WriteAll(entries)) return;
    waiting_.clear();
    unsynced_ = true;
}

bool PreferenceStore::Retry() {
    if (groupDepth_ == 0) Flush();
    return waiting_.empty();
}

bool PreferenceStore::Checkpoint() {
    const bool written = Retry();
    // Sync runs even when the write failed, so what landed earlier is still synced; the result is
    // then false.
    if (!Sync()) return false;
    unsynced_ = false;
    return written;
}

void PreferenceStore::CheckpointInBackground() {
    if (!unsynced_) return;
    // What is written from here on waits for the next checkpoint.
    unsynced_ = false;
    if (!StartSync()) unsynced_ = true;
}

std::vector<PreferenceStore::Entry> PreferenceStore::All() {
    std::vector<Entry> entries = ReadAll();
    for (const auto& [key, value] : waiting_) {
        // The search relies on ReadAll giving entries in key order, and inserting at the found
        // place keeps that order for the next key.
        auto it = std::lower_bound(entries.begin(), entries.end(), key,
                                   [](const Entry& _e, const std::string& _k) { return _e.key < _k; });
        if (it != entries.end() && it->key == key)
            it->value = value;
        else
            entries.insert(it, {key, value});
    }
    return entries;
}

bool PreferenceStore::SetMany(const std::vector<Entry>& _entries) {
    // What already waits goes first, in the same transaction, so the later entries win.
    std::vector<Entry> entries;
    for (const auto& [key, value] : waiting_) entries.push_back({key, value});
    entries.insert(entries.end(), _entries.begin(), _entries.end());
    // With a=1 waiting and a=2 passed in, the batch holds a=1 then a=2, so a ends as 2. On failure
    // the passed entries are not kept, while the waiting ones stay.
    if (!WriteAll(entries)) return false;
    waiting_.clear();
    unsynced_ = true;
    return true;
}

}  // namespace hk

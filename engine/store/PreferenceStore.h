// The player's saved progress: integers and texts by key. Every completed write must survive the program
// being closed or killed; nothing is ever deleted.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hk {

class PreferenceStore {
public:
    struct Entry {
        std::string key;
        std::variant<long long, std::string> value;
        bool operator==(const Entry&) const = default;
    };

    virtual ~PreferenceStore() = default;

    virtual int GetInt(std::string_view _key, int _default = 0) = 0;
    virtual void SetInt(std::string_view _key, int _value) = 0;
    virtual std::string GetString(std::string_view _key, std::string_view _default = "") = 0;
    virtual void SetString(std::string_view _key, std::string_view _value) = 0;
    virtual bool HasKey(std::string_view _key) = 0;
    // Every key with its value, sorted by key (for backups and `save dump`).
    virtual std::vector<Entry> All() = 0;
    // Writes all of the entries (integers must fit an int). A store on disk does them in one transaction, so
    // an import lands whole or not at all; returns whether it landed.
    virtual bool SetMany(const std::vector<Entry>& _entries);
    // The app is going to the background: make everything written so far durable.
    virtual void Checkpoint() {}
};

inline bool PreferenceStore::SetMany(const std::vector<Entry>& _entries) {
    for (const Entry& e : _entries) {
        if (const auto* number = std::get_if<long long>(&e.value))
            SetInt(e.key, static_cast<int>(*number));
        else
            SetString(e.key, std::get<std::string>(e.value));
    }
    return true;
}

}  // namespace hk

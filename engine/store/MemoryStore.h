// A preference store that lives in memory, for tests and for when no data folder can be used.
#pragma once

#include <map>

#include "engine/store/PreferenceStore.h"

namespace hk {

class MemoryStore : public PreferenceStore {
public:
    int GetInt(std::string_view _key, int _default = 0) override;
    void SetInt(std::string_view _key, int _value) override;
    std::string GetString(std::string_view _key, std::string_view _default = "") override;
    void SetString(std::string_view _key, std::string_view _value) override;
    bool HasKey(std::string_view _key) override;
    std::vector<Entry> All() override;

    int WriteCount() const { return writes_; }

private:
    std::map<std::string, std::variant<long long, std::string>, std::less<>> values_;
    int writes_ = 0;
};

}  // namespace hk

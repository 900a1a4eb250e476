// A preference store that lives in memory, for tests and for when no data folder can be used. A test can
// make its writes fail, as a full disk would.
#pragma once

#include <map>
#include <optional>

#include "engine/store/PreferenceStore.h"

namespace hk {

class MemoryStore : public PreferenceStore {
public:
    // The number of transactions that reached the store.
    int WriteCount() const { return writes_; }
    // While set, every transaction fails and changes nothing.
    void SetWritesFail(bool _fail) {
        if (_fail)
            FailAfter(0);
        else
            landing_.reset();
    }
    // The next _landing transactions land and every one after them fails, as a disk filling up would.
    void FailAfter(int _landing) { landing_ = _landing; }
    // What has landed, as a file would hold it (without the writes still waiting).
    std::vector<Entry> Saved() { return ReadAll(); }

protected:
    std::optional<Value> Read(std::string_view _key) override;
    std::vector<Entry> ReadAll() override;
    bool WriteAll(const std::vector<Entry>& _entries) override;

private:
    std::map<std::string, Value, std::less<>> values_;
    int writes_ = 0;
    std::optional<int> landing_;  // how many more transactions land; none: all of them
};

}  // namespace hk

// The player's saved progress: integers and texts by key. Every completed write must survive the program
// being closed or killed; nothing is ever deleted.
//
// The store itself keeps the promises every backing file needs: a write that would not change the stored
// value is skipped; writes made inside a Group land together in one transaction or not at all; and a write
// that fails (a full or broken disk) is kept, read back as written, and tried again with the next write or
// Retry(), so the game never sees its progress move backwards while the disk is failing.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hk {

class PreferenceStore {
public:
    using Value = std::variant<long long, std::string>;
    struct Entry {
        std::string key;
        Value value;
        bool operator==(const Entry&) const = default;
    };

    // Holds the writes made while it lives (and while any group around it lives) and writes them all in
    // one transaction when the outermost one ends: a tour step with its gift, a purchase with its creature.
    class Group {
    public:
        explicit Group(PreferenceStore& _store) : store_(_store) { ++store_.groupDepth_; }
        ~Group() {
            if (--store_.groupDepth_ == 0) store_.Flush();
        }
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

    private:
        PreferenceStore& store_;
    };

    // What opening the store found: the progress as it was saved, or damage it got over by going back to
    // an earlier point of the same progress or by starting afresh (the damaged files kept aside).
    enum class Opened { AsSaved, FromEarlierPoint, Afresh };

    virtual ~PreferenceStore() = default;

    Opened HowOpened() const { return opened_; }

    int GetInt(std::string_view _key, int _default = 0);
    void SetInt(std::string_view _key, int _value);
    std::string GetString(std::string_view _key, std::string_view _default = "");
    void SetString(std::string_view _key, std::string_view _value);
    bool HasKey(std::string_view _key);
    // Every key with its value, sorted by key (for backups and `save dump`).
    std::vector<Entry> All();
    // Writes all of the entries (integers must fit an int) in one transaction, so an import lands whole or
    // not at all; returns whether it landed. Nothing of a refused import is kept to try again.
    bool SetMany(const std::vector<Entry>& _entries);

    // Writes that failed are waiting to be written (the player's progress is only in memory).
    bool HasUnsavedChanges() const { return groupDepth_ == 0 && !waiting_.empty(); }
    // Tries the waiting writes again; true when nothing is waiting any more.
    bool Retry();
    // The app is going to the background or closing: write what waits and make everything durable. False
    // when some progress is still only in memory or could not be made durable (a disk that stays full).
    bool Checkpoint();
    // Once in a while during play: starts making what was written since the last checkpoint durable,
    // without the caller waiting for it. Nothing happens when nothing was written.
    void CheckpointInBackground();

protected:
    // What the file holds under _key: its value, or nothing. A read that fails reads as nothing.
    virtual std::optional<Value> Read(std::string_view _key) = 0;
    // Every key the file holds, sorted.
    virtual std::vector<Entry> ReadAll() = 0;
    // Writes the entries in one transaction; false when none of them landed.
    virtual bool WriteAll(const std::vector<Entry>& _entries) = 0;
    // Makes what was written durable against a power loss; false when that failed.
    virtual bool Sync() { return true; }
    // Starts what Sync() does and returns at once; false when it could not start. A store that has nothing
    // slow to do does it all at once.
    virtual bool StartSync() { return Sync(); }
    // A sync started in the background did not make everything durable: the next checkpoint does it.
    void SyncFellShort() { unsynced_ = true; }
    void SetOpened(Opened _opened) { opened_ = _opened; }

private:
    std::optional<Value> Current(std::string_view _key);
    void Set(std::string_view _key, Value _value);
    void Flush();

    // Written but not yet in the file: inside an open group, or after a failed write.
    std::map<std::string, Value, std::less<>> waiting_;
    int groupDepth_ = 0;
    bool unsynced_ = false;  // written since the last checkpoint
    Opened opened_ = Opened::AsSaved;
};

}  // namespace hk

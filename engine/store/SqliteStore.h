// The player's saved progress in an SQLite file: one connection, a WAL journal with synchronous NORMAL, and
// one small transaction per write through prepared statements kept for the store's life, so each write
// costs a few tens of microseconds and has reached the file when the call returns (it survives the program
// being killed; Checkpoint() also makes it survive a power loss, and CheckpointInBackground() does the
// same on a worker of its own).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/CheckpointWorker.h"
#include "engine/store/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace hk {

class SqliteStore : public PreferenceStore {
public:
    static constexpr const char* kCannotOpenLine = "Saved progress cannot be kept at ";
    static constexpr const char* kUnreadableLine = "Saved progress could not be read: ";
    static constexpr const char* kWriteFailedLine = "Saved progress could not be written: ";
    static constexpr const char* kReadFailedLine = "Saved progress could not be looked up: ";
    static constexpr const char* kCheckpointFailedLine = "Saved progress could not be checkpointed: ";
    static constexpr const char* kWrittenAgainLine = "Saved progress is written again: ";
    static constexpr const char* kInUseLine = "Saved progress is in use by another program: ";
    static constexpr const char* kJournalAsideLine = "The journal of the saved progress was kept aside: ";
    static constexpr const char* kReadOnlyReason = "the file is read-only";
    static constexpr const char* kChecksumReason = "the saved values do not match their checksum";
    // A file that is not a database, is damaged, holds another program's tables or values that do not match
    // the checksum kept with them is renamed to its own name followed by this and the local time (e.g.
    // progress.db.corrupt-20261222T211500), never written over, and a fresh store is started. A journal that
    // is damaged or belongs to another copy of the file is kept aside the same way (progress.db-wal.corrupt-
    // ...), and the file opens as it was before it.
    static constexpr const char* kAsideSuffix = ".corrupt-";

    // Opens the store in _file for the game, creating its folder and the file when missing, and holds the
    // folder for itself while it lives: a second program that opens the same folder is refused. Returns
    // nullptr, with the reason in the log (and on stderr), when the folder or file cannot be created, read or
    // written, or is in use.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& _file, Log& _log);
    // Opens the existing store in _file only to read it (`save dump`, `save export`): it creates, changes and
    // holds nothing, so it works beside a running game and on read-only media. Damage is reported, not kept
    // aside (the game does that when it next starts). nullptr, with the reason in the log, when the file
    // cannot be read or is damaged.
    static std::unique_ptr<SqliteStore> OpenToRead(const std::filesystem::path& _file, Log& _log);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    const std::filesystem::path& File() const { return file_; }
    // Waits for the checkpoint started in the background, if one is under way, and takes its outcome.
    void WaitForCheckpoint() { TakeCheckpoint(true); }

protected:
    std::optional<Value> Read(std::string_view _key) override;
    std::vector<Entry> ReadAll() override;
    bool WriteAll(const std::vector<Entry>& _entries) override;
    // Copies the journal into the file and syncs both, then empties the journal.
    bool Sync() override;
    // Has the worker copy the journal into the file, as far as the writes made meanwhile let it.
    bool StartSync() override;

private:
    struct CloseDatabase {
        void operator()(sqlite3* _db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* _statement) const;
    };
    using Database = std::unique_ptr<sqlite3, CloseDatabase>;
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;
    enum class Outcome { Ready = 0, Unreadable = 1, Failed = 2 };
    enum class Access { Write, Read, ReadFileAlone };
    // The checksum row: the sum over every saved value, and the marks that tie a journal to its file (each
    // launch marks the file anew; the mark it replaced stays beside it).
    struct Marks {
        long long mark = 0;
        long long previous = 0;
    };

    SqliteStore(std::filesystem::path _file, Log& _log);
    // One attempt at opening the file as it is; on failure _reason says why.
    Outcome Connect(Access _access, std::string& _reason);
    void Disconnect();
    bool LockFolder();
    bool MoveAside(const std::string& _reason);
    // A journal SQLite would drop without a word goes aside: one whose header is not a journal's or fails
    // its checksum is moved; one with a frame that fails its checksum before later frames of the same
    // journal is copied (SQLite still replays what comes before the damage). _damage says what was found.
    bool KeepDamagedJournalAside(bool _move, std::string& _damage);
    bool JournalWaiting() const;
    // Renames the journal to a name of its own (kept aside); empty when it could not be moved.
    std::filesystem::path SetJournalAside();
    // The marks of the file on its own, without its journal.
    std::optional<Marks> MarksOfFileAlone();
    // Marks the file for this launch: only after a checkpoint left the journal empty.
    void MarkFile();
    bool Prepare(Statement& _statement, const char* _sql, std::string& _reason);
    // Looks _key up and returns SQLite's step code; on SQLITE_ROW the value is in column 0 of get_.
    int Find(std::string_view _key);
    // Writes one entry inside the open transaction and moves _sum by the change.
    bool Write(const Entry& _entry, unsigned long long& _sum);
    bool Run(Statement& _statement);
    void Report(const char* _line, std::string_view _key);
    // Looks at how the worker's last checkpoint went (reported here, on the store's own thread).
    void TakeCheckpoint(bool _wait);

    const std::filesystem::path file_;
    Log& log_;
    int folderLock_ = -1;
    bool existed_ = false;  // the file was there, with something in it, when the store was opened
    Database db_;           // declared before the statements, so they are finalised before it closes
    Statement get_, set_, all_, begin_, commit_, rollback_, setSum_;
    unsigned long long sum_ = 0;  // the checksum over what the file holds
    Marks marks_;
    bool failing_ = false;  // the last transaction failed (reported once, until one lands again)
    std::unique_ptr<CheckpointWorker> checkpointer_;  // made at the first checkpoint in the background
};

}  // namespace hk

// The player's saved progress in an SQLite file: one connection, a WAL journal with synchronous NORMAL, and
// one small transaction per write through prepared statements kept for the store's life, so each write
// costs a few tens of microseconds and has reached the file when the call returns (it survives the program
// being killed; Checkpoint() also makes it survive a power loss).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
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
    static constexpr const char* kReadOnlyReason = "the file is read-only";
    // A file that is not a database, is damaged or holds another program's tables is renamed to its own name
    // followed by this and the local time (e.g. progress.db.corrupt-20261222T211500), never written over, and
    // a fresh store is started.
    static constexpr const char* kAsideSuffix = ".corrupt-";

    // Opens the store in _file, creating its folder and the file when missing. Returns nullptr, with the
    // reason in the log (and on stderr), when the folder or file cannot be created, read or written.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& _file, Log& _log);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    const std::filesystem::path& File() const { return file_; }

protected:
    std::optional<Value> Read(std::string_view _key) override;
    std::vector<Entry> ReadAll() override;
    bool WriteAll(const std::vector<Entry>& _entries) override;
    // Copies the journal into the file and syncs both, then empties the journal.
    void Sync() override;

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

    SqliteStore(std::filesystem::path _file, Log& _log);
    // One attempt at opening the file as it is; on failure _reason says why.
    Outcome Connect(std::string& _reason);
    void Disconnect();
    bool MoveAside(const std::string& _reason);
    // A journal whose header is not a journal's would be dropped by SQLite without a word: it goes aside.
    bool KeepDamagedJournalAside();
    bool Prepare(Statement& _statement, const char* _sql, std::string& _reason);
    // Looks _key up and returns SQLite's step code; on SQLITE_ROW the value is in column 0 of get_.
    int Find(std::string_view _key);
    bool Write(const Entry& _entry);
    bool Run(Statement& _statement);
    void Report(const char* _line, std::string_view _key);

    const std::filesystem::path file_;
    Log& log_;
    Database db_;  // declared before the statements, so they are finalised before it closes
    Statement get_, set_, all_, begin_, commit_, rollback_;
    bool failing_ = false;  // the last transaction failed (reported once, until one lands again)
};

}  // namespace hk

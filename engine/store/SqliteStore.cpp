/*
 * Keeps preferences in one SQLite table and checks the file before using it. Open() first sets
 * aside a journal with a wrong header, then lets Connect() try the file; an unreadable file is
 * renamed and a fresh one tried once, while other failures make Open() return nothing. From then
 * on reads and writes share prepared statements, and each use has to end with a reset. WriteAll
 * wraps its entries in a transaction, and failing_ carries over from call to call whether the last
 * one failed, so a lasting fault is logged once.
 */
#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ctime>
#include <fstream>

namespace hk {

namespace {

// The value column has no declared type, so each value keeps the type it was written with.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " value NOT NULL CHECK (typeof(value) IN ('integer', 'text'))"
    ") WITHOUT ROWID";
constexpr const char* kGet = "SELECT value FROM preferences WHERE key = ?1";
// Replaces the value of a key that exists, so when a transaction holds the same key twice the
// later entry wins, as SetMany relies on.
constexpr const char* kSet =
    "INSERT INTO preferences (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
    "excluded.value";
constexpr const char* kAll = "SELECT key, value FROM preferences ORDER BY key";
// Names starting with sqlite_ belong to SQLite itself. An underscore is a wildcard in LIKE, hence
// the escape, which reaches SQL as a single backslash.
constexpr const char* kForeignTables =
    "SELECT name FROM sqlite_schema WHERE name <> 'preferences' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
    "LIMIT 1";
constexpr const char* kColumns = "SELECT group_concat(name, ',') FROM pragma_table_info('preferences')";
// A journal starts with one of these two numbers (big-endian) and the format version 3007000.
constexpr std::array<uint32_t, 2> kJournalMagic = {0x377f0682, 0x377f0683};
constexpr uint32_t kJournalVersion = 3007000;
constexpr size_t kJournalHeaderBytes = 32;
// The journals that belong to a database file: they go aside with it, or SQLite would replay an old
// journal onto the fresh file.
constexpr std::array<const char*, 3> kJournalSuffixes = {"-wal", "-shm", "-journal"};
// How long a call waits for another connection's lock before it fails as busy.
constexpr int kBusyTimeoutMs = 2000;

// Puts a statement back for its next use when the scope ends, whatever happened in it.
struct ResetOnExit {
    sqlite3_stmt* statement;
    // A SELECT that is not reset keeps its read transaction open, which would hold back the
    // checkpoint in Sync(). The bindings point into the callers' strings, which may be gone by the
    // next use.
    ~ResetOnExit() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

bool IsDamage(int _code) {
    // Extended codes carry the primary one in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267
    // & 0xff gives 11, SQLITE_CORRUPT.
    const int primary = _code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &local);
    return text;
}

// Appends to the whole name and keeps the extension: progress.db becomes progress.db-wal, the name
// SQLite gives its journal.
std::filesystem::path WithSuffix(const std::filesystem::path& _file, std::string_view _suffix) {
    return std::filesystem::path(_file.string() + std::string(_suffix));
}

// The view points into SQLite's memory and lasts only until the statement is stepped, reset or
// finalised, so whoever keeps the text must copy it. A NULL column gives an empty view.
std::string_view ColumnText(sqlite3_stmt* _statement, int _column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, _column));
    // The length is asked for after the text, since fetching the text may convert the value and
    // change its size.
    return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(_statement, _column)))
                : std::string_view();
}

}  // namespace

void SqliteStore::CloseDatabase::operator()(sqlite3* _db) const { sqlite3_close_v2(_db); }
void SqliteStore::FinalizeStatement::operator()(sqlite3_stmt* _statement) const {
    sqlite3_finalize(_statement);
}

SqliteStore::SqliteStore(std::filesystem::path _file, Log& _log) : file_(std::move(_file)), log_(_log) {}

SqliteStore::~SqliteStore() = default;

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& _file, Log& _log) {
    // SQLite takes a name that starts with "file:" for a URI with options; an absolute path never does.
    std::error_code error;
    const std::filesystem::path file = std::filesystem::absolute(_file, error);
    if (!error) std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        _log.Error(std::string(kCannotOpenLine) + _file.string() + ": " + error.message());
        return nullptr;
    }
    // SQLite would open a file the player made read-only for reading only, and the game would play on
    // without saving (and a program run as root would write it anyway).
    if (const auto status = std::filesystem::status(file, error);
        !error && std::filesystem::exists(status) &&
        (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none) {
        _log.Error(std::string(kCannotOpenLine) + file.string() + ": " + kReadOnlyReason);
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<SqliteStore> store(new SqliteStore(file, _log));
    // Has to come before Connect(), because SQLite reads the journal once it works on the
    // database.
    if (!store->KeepDamagedJournalAside()) return nullptr;
    std::string reason;
    Outcome outcome = store->Connect(reason);
    if (outcome == Outcome::Unreadable) {
        // An open connection would go on using the files under their new names, so it is closed
        // before the rename.
        store->Disconnect();
        if (!store->MoveAside(reason)) return nullptr;
        // The name is free now, so this creates an empty store. A second failure of either kind
        // ends in the error below.
        outcome = store->Connect(reason);
    }
    if (outcome != Outcome::Ready) {
        _log.Error(std::string(kCannotOpenLine) + file.string() + ": " + reason);
        return nullptr;
    }
    return store;
}

void SqliteStore::Disconnect() {
    // Statements go before the connection: sqlite3_close_v2 keeps a connection alive until its
    // last statement is finalised.
    for (Statement* s : {&get_, &set_, &all_, &begin_, &commit_, &rollback_}) s->reset();
    db_.reset();
}

SqliteStore::Outcome SqliteStore::Connect(std::string& _reason) {
    Disconnect();
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);  // a failed open still hands back a handle to close
    if (code != SQLITE_OK) {
        _reason = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
        return IsDamage(code) ? Outcome::Unreadable : Outcome::Failed;
    }
    sqlite3_extended_result_codes(raw, 1);
    // SQLite falls back to reading only when the system refuses write access, and the open still
    // succeeds, so it has to be asked.
    if (sqlite3_db_readonly(raw, "main") == 1) {
        _reason = kReadOnlyReason;
        return Outcome::Failed;
    }
    // Closing copies the journal into the file: not into a file that may be damaged, so only a file that
    // opened cleanly gets that (below).
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A second program on the same file (the save commands while the game runs) waits briefly, not fails.
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    const auto failed = [&](int _code) {
        _reason = sqlite3_errmsg(raw);
        return IsDamage(_code) ? Outcome::Unreadable : Outcome::Failed;
    };

    // Read the whole file before anything is written to it: this is where a damaged file shows.
    Statement check;
    // Preparing already reads the schema, so a file that is no database can fail here as well as
    // in the step.
    if (!Prepare(check, "PRAGMA quick_check", _reason)) return failed(sqlite3_errcode(raw));
    code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) return failed(code);
    // A sound file gives the single row "ok". Otherwise the rows list the problems, and the first
    // one serves as the reason.
    if (std::string verdict(ColumnText(check.get(), 0)); verdict != "ok") {
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // the log takes one line
        _reason = "quick check: " + verdict;
        return Outcome::Unreadable;
    }
    check.reset();
    // A database of some other program (or an older layout) is not ours to change.
    Statement foreign;
    if (!Prepare(foreign, kForeignTables, _reason)) return failed(sqlite3_errcode(raw));
    if (sqlite3_step(foreign.get()) == SQLITE_ROW) {
        _reason =
            "not a store of saved progress: it holds the table " + std::string(ColumnText(foreign.get(), 0));
        return Outcome::Unreadable;
    }
    // group_concat over no rows gives NULL, which means there is no preferences table yet, as in a
    // new file, and that passes. Columns such as "key,kind,value" do not.
    if (!Prepare(foreign, kColumns, _reason)) return failed(sqlite3_errcode(raw));
    if (sqlite3_step(foreign.get()) == SQLITE_ROW && sqlite3_column_type(foreign.get(), 0) != SQLITE_NULL &&
        ColumnText(foreign.get(), 0) != "key,value") {
        _reason = "not a store of saved progress: its table has the columns " +
                  std::string(ColumnText(foreign.get(), 0));
        return Outcome::Unreadable;
    }
    // Finalised here because SQLite does not switch the journal mode while another statement on
    // the connection is still reading.
    foreign.reset();

    // These are the first statements that may write to the file, so they come after all the checks
    // above. The journal mode is stored in the file, while synchronous holds for this connection
    // only and must be set at each open.
    for (const char* setup : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL", kCreateTable}) {
        code = sqlite3_exec(raw, setup, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return failed(code);
    }
    // A preferences table of another layout shows here ("no such column: value").
    if (!Prepare(get_, kGet, _reason) || !Prepare(set_, kSet, _reason) || !Prepare(all_, kAll, _reason)) {
        _reason = "not a store of saved progress: " + _reason;
        return Outcome::Unreadable;
    }
    // IMMEDIATE takes the write lock at the start, so waiting for another program happens at BEGIN
    // and not halfway through the entries.
    const bool prepared = Prepare(begin_, "BEGIN IMMEDIATE", _reason) &&
                          Prepare(commit_, "COMMIT", _reason) && Prepare(rollback_, "ROLLBACK", _reason);
    if (!prepared) return failed(sqlite3_errcode(raw));
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Outcome::Ready;
}

// On failure _statement ends up empty and _reason holds SQLite's message; on success _reason is
// left as it was. Any statement held before is finalised.
bool SqliteStore::Prepare(Statement& _statement, const char* _sql, std::string& _reason) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v3(db_.get(), _sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    _statement.reset(raw);
    if (code != SQLITE_OK) _reason = sqlite3_errmsg(db_.get());
    return code == SQLITE_OK;
}

bool SqliteStore::MoveAside(const std::string& _reason) {
    // Never replace anything: a second damaged file within the same second gets a counter.
    const std::string stamp = kAsideSuffix + LocalTimeStamp();
    std::filesystem::path aside;
    // A name also counts as taken when only a journal of that name exists, because the journals
    // are renamed along with the file and would replace it.
    const auto taken = [](const std::filesystem::path& _candidate) {
        std::error_code ignored;
        if (std::filesystem::exists(_candidate, ignored)) return true;
        for (const char* suffix : kJournalSuffixes)
            if (std::filesystem::exists(WithSuffix(_candidate, suffix), ignored)) return true;
        return false;
    };
    // The empty path makes the loop run at least once. The first try is the plain stamp, the
    // second ends in "-2", as in progress.db.corrupt-20261222T211500-2.
    for (int n = 1; aside.empty() || taken(aside); ++n)
        aside = WithSuffix(file_, n == 1 ? stamp : stamp + "-" + std::to_string(n));

    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    // The first error stops the remaining renames and makes the function fail, so Open() does not
    // start a fresh file beside a leftover journal. The separate error code keeps the exists()
    // check from clearing that error.
    for (const char* suffix : kJournalSuffixes) {
        std::error_code missing;
        if (!error && std::filesystem::exists(WithSuffix(file_, suffix), missing))
            std::filesystem::rename(WithSuffix(file_, suffix), WithSuffix(aside, suffix), error);
    }
    if (error) {
        log_.Error(std::string(kCannotOpenLine) + file_.string() + ": it could not be read (" + _reason +
                   ") and could not be moved aside to " + aside.string() + ": " + error.message());
        return false;
    }
    log_.Error(std::string(kUnreadableLine) + file_.string() + " (" + _reason + "); kept it as " +
               aside.string() + " and started afresh");
    return true;
}

// Returns true when Connect() may go on: there is no journal, its header is good, or it has been
// renamed. Only the journal moves; the database file stays and is opened with what it already
// holds.
bool SqliteStore::KeepDamagedJournalAside() {
    const std::filesystem::path journal = WithSuffix(file_, "-wal");
    std::error_code error;
    const auto size = std::filesystem::file_size(journal, error);
    if (error || size == 0) return true;  // none, or emptied by a checkpoint
    unsigned char header[kJournalHeaderBytes] = {};
    std::ifstream(journal, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header);
    // Puts four bytes together with the highest first, whatever the machine's own order: 00 2d e2
    // 18 gives 0x2de218, which is 3007000.
    const auto word = [&](size_t _at) {
        return uint32_t{header[_at]} << 24 | uint32_t{header[_at + 1]} << 16 |
               uint32_t{header[_at + 2]} << 8 | uint32_t{header[_at + 3]};
    };
    // A file shorter than one header cannot be a usable journal and goes aside too.
    if (size >= kJournalHeaderBytes &&
        std::find(kJournalMagic.begin(), kJournalMagic.end(), word(0)) != kJournalMagic.end() &&
        word(4) == kJournalVersion)
        return true;
    std::filesystem::path aside;
    for (int n = 1; aside.empty() || std::filesystem::exists(aside, error); ++n)
        aside =
            WithSuffix(journal, kAsideSuffix + LocalTimeStamp() + (n == 1 ? "" : "-" + std::to_string(n)));
    std::filesystem::rename(journal, aside, error);
    if (error) {
        log_.Error(std::string(kCannotOpenLine) + file_.string() +
                   ": its journal is damaged and could not be "
                   "moved aside to " +
                   aside.string() + ": " + error.message());
        return false;
    }
    log_.Error(std::string(kUnreadableLine) + journal.string() + " (not a journal); kept it as " +
               aside.string());
    return true;
}

// Leaves the statement on its row so that the caller can read the column; the caller must hold a
// ResetOnExit. SQLITE_STATIC means the key is not copied, so it has to stay alive until that
// reset.
int SqliteStore::Find(std::string_view _key) {
    sqlite3_bind_text(get_.get(), 1, _key.data(), static_cast<int>(_key.size()), SQLITE_STATIC);
    const int code = sqlite3_step(get_.get());
    if (code != SQLITE_ROW && code != SQLITE_DONE) Report(kReadFailedLine, _key);
    return code;
}

std::optional<PreferenceStore::Value> SqliteStore::Read(std::string_view _key) {
    ResetOnExit reset{get_.get()};
    if (Find(_key) != SQLITE_ROW) return std::nullopt;
    if (sqlite3_column_type(get_.get(), 0) == SQLITE_INTEGER)
        return static_cast<long long>(sqlite3_column_int64(get_.get(), 0));
    // The copy is made before the reset at the end of the scope ends the life of the column's
    // memory.
    return std::string(ColumnText(get_.get(), 0));
}

// Runs inside the transaction WriteAll opened and leaves the rollback to it. The type bound here
// is the type the value is stored and read back with.
bool SqliteStore::Write(const Entry& _entry) {
    ResetOnExit reset{set_.get()};
    sqlite3_bind_text(set_.get(), 1, _entry.key.data(), static_cast<int>(_entry.key.size()), SQLITE_STATIC);
    if (const auto* number = std::get_if<long long>(&_entry.value)) {
        sqlite3_bind_int64(set_.get(), 2, *number);
    } else {
        const std::string& text = std::get<std::string>(_entry.value);
        sqlite3_bind_text(set_.get(), 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    if (sqlite3_step(set_.get()) == SQLITE_DONE) return true;
    if (!failing_) Report(kWriteFailedLine, _entry.key);
    return false;
}

// For statements that return no rows; anything but SQLITE_DONE, a busy lock included, counts as
// failure.
bool SqliteStore::Run(Statement& _statement) {
    ResetOnExit reset{_statement.get()};
    return sqlite3_step(_statement.get()) == SQLITE_DONE;
}

bool SqliteStore::WriteAll(const std::vector<Entry>& _entries) {
    const auto fail = [&](const char* _what) {
        // Reported before the rollback, which would replace SQLite's error message. Write()
        // reports its own failure and so passes no text.
        if (_what && !failing_) Report(kWriteFailedLine, _what);
        // Autocommit is off only while a transaction is open. After a failed BEGIN there is none,
        // and SQLite ends some by itself, for example on a full disk.
        if (!sqlite3_get_autocommit(db_.get())) Run(rollback_);
        failing_ = true;
        return false;
    };
    if (!Run(begin_)) return fail("starting a transaction");
    for (const Entry& e : _entries)
        if (!Write(e)) return fail(nullptr);
    if (!Run(commit_)) return fail("committing a transaction");
    if (failing_) log_.Warning(std::string(kWrittenAgainLine) + file_.string());
    failing_ = false;
    return true;
}

// The key column compares byte by byte, the same order as std::string's operator<, so the result
// suits the binary search in PreferenceStore::All(). After an error the rows read so far are
// returned.
std::vector<PreferenceStore::Entry> SqliteStore::ReadAll() {
    ResetOnExit reset{all_.get()};
    std::vector<Entry> entries;
    int code;
    while ((code = sqlite3_step(all_.get())) == SQLITE_ROW) {
        Entry& e = entries.emplace_back();
        e.key = ColumnText(all_.get(), 0);
        if (sqlite3_column_type(all_.get(), 1) == SQLITE_INTEGER)
            e.value = static_cast<long long>(sqlite3_column_int64(all_.get(), 1));
        else
            e.value = std::string(ColumnText(all_.get(), 1));
    }
    if (code != SQLITE_DONE) Report(kReadFailedLine, "listing every key");
    return entries;
}

void SqliteStore::Sync() {
    // With synchronous NORMAL a checkpoint syncs the journal before copying it and the file after.
    const int code =
        sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // Failure, for example because another connection is still reading, is only logged: the
    // transactions stay in the journal.
    if (code != SQLITE_OK) Report(kCheckpointFailedLine, file_.string());
}

// SQLite keeps only the message of the latest call, so this must run before anything else uses the
// connection. _key may also be a description, such as "listing every key".
void SqliteStore::Report(const char* _line, std::string_view _key) {
    log_.Error(std::string(_line) + std::string(_key) + ": " + sqlite3_errmsg(db_.get()));
}

}  // namespace hk

#include "engine/store/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <random>

#include "engine/core/TextInput.h"

namespace hk {

namespace {

// The value column has no declared type, so each value keeps the type it was written with.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " value NOT NULL CHECK (typeof(value) IN ('integer', 'text'))"
    ") WITHOUT ROWID";
// One row: the sum of a hash of every saved key and value, updated in the same transaction as the values,
// so a value changed by damage shows; and the launch's mark (see MarkFile).
constexpr const char* kCreateChecksum =
    "CREATE TABLE IF NOT EXISTS checksum ("
    " id INTEGER PRIMARY KEY CHECK (id = 1),"
    " sum INTEGER NOT NULL, mark INTEGER NOT NULL, previous INTEGER NOT NULL)";
constexpr const char* kGetChecksum = "SELECT sum, mark, previous FROM checksum WHERE id = 1";
constexpr const char* kSetChecksum =
    "INSERT INTO checksum (id, sum, mark, previous) VALUES (1, ?1, ?2, ?3) ON CONFLICT (id) DO UPDATE SET "
    "sum = excluded.sum, mark = excluded.mark, previous = excluded.previous";
constexpr const char* kGet = "SELECT value FROM preferences WHERE key = ?1";
constexpr const char* kSet =
    "INSERT INTO preferences (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
    "excluded.value";
constexpr const char* kAll = "SELECT key, value FROM preferences ORDER BY key";
constexpr const char* kForeignTables =
    "SELECT name FROM sqlite_schema WHERE name NOT IN ('preferences', 'checksum') AND name NOT LIKE "
    "'sqlite\\_%' ESCAPE '\\' LIMIT 1";
constexpr const char* kColumns = "SELECT group_concat(name, ',') FROM pragma_table_info('preferences')";
// A journal starts with one of these two numbers (big-endian) and the format version 3007000.
constexpr std::array<uint32_t, 2> kJournalMagic = {0x377f0682, 0x377f0683};
constexpr uint32_t kJournalVersion = 3007000;
constexpr size_t kJournalHeaderBytes = 32;
constexpr size_t kFrameHeaderBytes = 24;
// The journals that belong to a database file: they go aside with it, or SQLite would replay an old
// journal onto the fresh file.
constexpr std::array<const char*, 3> kJournalSuffixes = {"-wal", "-shm", "-journal"};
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

// What the machine or another program is to blame for, not the file: a full disk, a lock, a missing right.
bool IsResourceFailure(int _code) {
    switch (_code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_INTERRUPT:
            return true;
        default:
            return false;
    }
}

uint32_t BigEndian(const unsigned char* _at) {
    return uint32_t{_at[0]} << 24 | uint32_t{_at[1]} << 16 | uint32_t{_at[2]} << 8 | uint32_t{_at[3]};
}

// The journal's running checksum over _bytes (a whole number of 8-byte pairs of words), read in the byte
// order the journal's header names.
void JournalChecksum(bool _bigEndian, const unsigned char* _bytes, size_t _size, uint32_t& _s1,
                     uint32_t& _s2) {
    for (size_t i = 0; i + 8 <= _size; i += 8) {
        uint32_t a = BigEndian(_bytes + i), b = BigEndian(_bytes + i + 4);
        if (!_bigEndian) {
            a = __builtin_bswap32(a);
            b = __builtin_bswap32(b);
        }
        _s1 += a + _s2;
        _s2 += b + _s1;
    }
}

// What SQLite would make of a journal: whether it reads it at all, and whether it would stop before frames
// written after the one it stops at (damage that rolls progress back without a word).
struct JournalReading {
    std::string damage;    // empty when SQLite reads everything that was committed
    bool dropped = false;  // the header is not readable: SQLite drops every frame
};

JournalReading ReadJournal(const std::string& _bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(_bytes.data());
    if (_bytes.size() < kJournalHeaderBytes) return {"it is too short for a journal", true};
    const uint32_t magic = BigEndian(data);
    const uint32_t pageSize = BigEndian(data + 8);
    if (std::find(kJournalMagic.begin(), kJournalMagic.end(), magic) == kJournalMagic.end() ||
        BigEndian(data + 4) != kJournalVersion)
        return {"not a journal", true};
    const bool bigEndian = magic & 1;
    uint32_t s1 = 0, s2 = 0;
    JournalChecksum(bigEndian, data, 24, s1, s2);
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) || s1 != BigEndian(data + 24) ||
        s2 != BigEndian(data + 28))
        return {"its header fails its checksum", true};
    const size_t frameBytes = kFrameHeaderBytes + pageSize;
    const size_t frames = (_bytes.size() - kJournalHeaderBytes) / frameBytes;
    const auto frame = [&](size_t _n) { return data + kJournalHeaderBytes + _n * frameBytes; };
    const auto ours = [&](size_t _n) {  // written since the journal last started over
        return std::equal(frame(_n) + 8, frame(_n) + 16, data + 16);
    };
    for (size_t n = 0; n < frames; ++n) {
        const unsigned char* f = frame(n);
        uint32_t c1 = s1, c2 = s2;
        JournalChecksum(bigEndian, f, 8, c1, c2);
        JournalChecksum(bigEndian, f + kFrameHeaderBytes, pageSize, c1, c2);
        if (ours(n) && BigEndian(f) != 0 && c1 == BigEndian(f + 16) && c2 == BigEndian(f + 20)) {
            s1 = c1;
            s2 = c2;
            continue;
        }
        // SQLite stops here. Frames of older rounds of the journal are no loss, and neither is the start of
        // a write that never reached its closing frame (a kill in the middle of writing it leaves that);
        // a closing frame of this round from here on is a write that was done and is now lost.
        bool lost = false;
        for (size_t later = n; later < frames && !lost; ++later)
            lost = ours(later) && BigEndian(frame(later) + 4) != 0;
        if (lost) return {"frame " + std::to_string(n + 1) + " fails its checksum", false};
        break;
    }
    return {};
}

// The hash of one saved key and value; the checksum is their sum, so one write changes it by a difference.
unsigned long long ValueHash(std::string_view _key, const PreferenceStore::Value& _value) {
    unsigned long long h = 0xcbf29ce484222325ull;
    const auto feed = [&](unsigned char _byte) {
        h ^= _byte;
        h *= 0x100000001b3ull;
    };
    for (const char c : _key) feed(static_cast<unsigned char>(c));
    feed(0);
    if (const auto* number = std::get_if<long long>(&_value)) {
        feed('i');
        for (int i = 0; i < 8; ++i)
            feed(static_cast<unsigned char>(static_cast<unsigned long long>(*number) >> (8 * i)));
    } else {
        feed('t');
        for (const char c : std::get<std::string>(_value)) feed(static_cast<unsigned char>(c));
    }
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebull;
    return h ^ (h >> 31);
}

// The file's name as an SQLite URI that reads the file on its own: no journal, no locks, nothing created.
std::string FileAloneUri(const std::filesystem::path& _file) {
    std::string uri = "file:";
    for (const char c : _file.string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += c;
        } else {
            constexpr const char* kDigits = "0123456789ABCDEF";
            uri += {'%', kDigits[byte >> 4], kDigits[byte & 0xf]};
        }
    }
    return uri + "?immutable=1";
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

PreferenceStore::Value ColumnValue(sqlite3_stmt* _statement, int _column) {
    if (sqlite3_column_type(_statement, _column) == SQLITE_INTEGER)
        return static_cast<long long>(sqlite3_column_int64(_statement, _column));
    return std::string(ColumnText(_statement, _column));
}

}  // namespace

void SqliteStore::CloseDatabase::operator()(sqlite3* _db) const { sqlite3_close_v2(_db); }
void SqliteStore::FinalizeStatement::operator()(sqlite3_stmt* _statement) const {
    sqlite3_finalize(_statement);
}

SqliteStore::SqliteStore(std::filesystem::path _file, Log& _log) : file_(std::move(_file)), log_(_log) {}

SqliteStore::~SqliteStore() {
    checkpointer_.reset();  // its connection closes before this one's last checkpoint
    Disconnect();
    if (folderLock_ >= 0) close(folderLock_);
}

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
    std::unique_ptr<SqliteStore> store(new SqliteStore(file, _log));
    if (!store->LockFolder()) return nullptr;
    const auto size = std::filesystem::file_size(file, error);
    store->existed_ = !error && size > 0;
    std::string damage;
    if (!store->KeepDamagedJournalAside(true, damage)) return nullptr;
    Opened opened = damage.empty() ? Opened::AsSaved : Opened::FromEarlierPoint;
    std::optional<Marks> alone;
    if (store->existed_ && store->JournalWaiting()) alone = store->MarksOfFileAlone();

    std::string reason;
    Outcome outcome = store->Connect(Access::Write, reason);
    const std::string journal = WithSuffix(file, "-wal").string();
    if (outcome == Outcome::Ready && alone && alone->mark != store->marks_.mark &&
        alone->mark != store->marks_.previous) {
        // The file was put back from a copy while the journal of later play stayed beside it: replayed, it
        // would mix the two. The file as it was put back is what the family chose. (Closing must not copy
        // the journal into it.)
        sqlite3_db_config(store->db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        store->Disconnect();
        const std::filesystem::path aside = store->SetJournalAside();
        if (aside.empty()) return nullptr;
        _log.Error(std::string(kJournalAsideLine) + journal +
                   " (it belongs to another copy of the file); kept it as " + aside.string());
        outcome = store->Connect(Access::Write, reason);
    } else if (outcome == Outcome::Unreadable && store->JournalWaiting()) {
        // The damage may be the journal's alone: the file before it is an earlier point of the same progress.
        store->Disconnect();
        const std::filesystem::path aside = store->SetJournalAside();
        if (aside.empty()) return nullptr;
        const std::string journalReason = reason;
        outcome = store->Connect(Access::Write, reason);
        if (outcome == Outcome::Ready) {
            _log.Error(std::string(kJournalAsideLine) + journal +
                       " (with it the progress reads as damaged: " + PrintableBytes(journalReason) +
                       "); kept it as " + aside.string() +
                       ", and the progress is restored from an earlier point");
            opened = Opened::FromEarlierPoint;
        } else {
            // The file is damaged too: both go aside together.
            store->Disconnect();
            std::filesystem::rename(aside, journal, error);
        }
    }
    if (outcome == Outcome::Unreadable) {
        store->Disconnect();
        if (!store->MoveAside(reason)) return nullptr;
        outcome = store->Connect(Access::Write, reason);
        opened = Opened::Afresh;
    }
    if (outcome != Outcome::Ready) {
        _log.Error(std::string(kCannotOpenLine) + file.string() + ": " + PrintableBytes(reason));
        return nullptr;
    }
    store->MarkFile();
    store->SetOpened(opened);
    return store;
}

std::unique_ptr<SqliteStore> SqliteStore::OpenToRead(const std::filesystem::path& _file, Log& _log) {
    std::error_code error;
    const std::filesystem::path file = std::filesystem::absolute(_file, error);
    std::unique_ptr<SqliteStore> store(new SqliteStore(file, _log));
    store->existed_ = true;
    const auto refuse = [&](const std::string& _why) {
        _log.Error(std::string(kUnreadableLine) + file.string() + " (" + PrintableBytes(_why) + ")");
        return nullptr;
    };
    std::string damage;
    store->KeepDamagedJournalAside(false, damage);
    if (!damage.empty())
        return refuse("its journal is damaged: " + damage + "; the game keeps it aside when it starts");
    // A program writing the file always has its journal beside it. Without one, nobody writes: the file is
    // read on its own, which creates nothing beside it (and works where nothing can be created).
    std::string reason;
    const bool journal = std::filesystem::exists(WithSuffix(file, "-wal"), error);
    const Outcome outcome = store->Connect(journal ? Access::Read : Access::ReadFileAlone, reason);
    if (outcome == Outcome::Unreadable) return refuse(reason + "; the game keeps it aside when it starts");
    if (outcome != Outcome::Ready) return refuse(reason);
    return store;
}

void SqliteStore::Disconnect() {
    for (Statement* s : {&get_, &set_, &all_, &begin_, &commit_, &rollback_, &setSum_}) s->reset();
    db_.reset();
}

bool SqliteStore::LockFolder() {
    // Two games on one folder would each write over what the other saved: the first keeps it, for as long
    // as it runs (the lock goes with the program, however it ends).
    const std::filesystem::path folder = file_.parent_path();
    folderLock_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderLock_ < 0) {
        log_.Error(std::string(kCannotOpenLine) + file_.string() + ": " + std::strerror(errno));
        return false;
    }
    if (flock(folderLock_, LOCK_EX | LOCK_NB) == 0) return true;
    log_.Error(std::string(kInUseLine) + folder.string() +
               (errno == EWOULDBLOCK ? " (another copy of the game, or a save command, has it open)"
                                     : std::string(" (") + std::strerror(errno) + ")"));
    return false;
}

SqliteStore::Outcome SqliteStore::Connect(Access _access, std::string& _reason) {
    Disconnect();
    const bool writing = _access == Access::Write;
    sqlite3* raw = nullptr;
    const std::string name = _access == Access::ReadFileAlone ? FileAloneUri(file_) : file_.string();
    const int flags = writing
                          ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                          : SQLITE_OPEN_READONLY | (_access == Access::ReadFileAlone ? SQLITE_OPEN_URI : 0);
    int code = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    db_.reset(raw);  // a failed open still hands back a handle to close
    if (code != SQLITE_OK) {
        _reason = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
        return IsDamage(code) ? Outcome::Unreadable : Outcome::Failed;
    }
    sqlite3_extended_result_codes(raw, 1);
    if (writing && sqlite3_db_readonly(raw, "main") == 1) {
        _reason = kReadOnlyReason;
        return Outcome::Failed;
    }
    // Closing copies the journal into the file: not into a file that may be damaged, so only a file that
    // opened cleanly gets that (below).
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The save commands that only read may meet the game writing: they wait briefly, not fail.
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // Whatever fails on a file that was there is damage to it (a scribbled schema, say), unless the machine
    // is to blame; on a new file it is the machine.
    const auto failed = [&](int _code) {
        _reason = sqlite3_errmsg(raw);
        return IsDamage(_code) || (existed_ && !IsResourceFailure(_code)) ? Outcome::Unreadable
                                                                          : Outcome::Failed;
    };

    // Read the whole file before anything is written to it: this is where a damaged file shows.
    Statement check;
    if (!Prepare(check, "PRAGMA quick_check", _reason)) return failed(sqlite3_errcode(raw));
    code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) return failed(code);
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
    if (!Prepare(foreign, kColumns, _reason)) return failed(sqlite3_errcode(raw));
    if (sqlite3_step(foreign.get()) == SQLITE_ROW && sqlite3_column_type(foreign.get(), 0) != SQLITE_NULL &&
        ColumnText(foreign.get(), 0) != "key,value") {
        _reason = "not a store of saved progress: its table has the columns " +
                  std::string(ColumnText(foreign.get(), 0));
        return Outcome::Unreadable;
    }
    foreign.reset();

    if (writing) {
        for (const char* setup :
             {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL", kCreateTable, kCreateChecksum}) {
            code = sqlite3_exec(raw, setup, nullptr, nullptr, nullptr);
            if (code != SQLITE_OK) return failed(code);
        }
    }
    // A preferences table of another layout shows here ("no such column: value").
    if (!Prepare(get_, kGet, _reason) || !Prepare(all_, kAll, _reason)) {
        if (!writing && !existed_) return Outcome::Failed;
        _reason = "not a store of saved progress: " + _reason;
        return Outcome::Unreadable;
    }

    // Every value against the checksum kept with them.
    unsigned long long sum = 0;
    {
        ResetOnExit reset{all_.get()};
        while ((code = sqlite3_step(all_.get())) == SQLITE_ROW)
            sum += ValueHash(ColumnText(all_.get(), 0), ColumnValue(all_.get(), 1));
        if (code != SQLITE_DONE) return failed(code);
    }
    Statement checksum;
    // A file from before the checksum has no table for it (it gets one when the game opens it).
    if (Prepare(checksum, kGetChecksum, _reason)) {
        code = sqlite3_step(checksum.get());
        if (code == SQLITE_ROW) {
            if (static_cast<unsigned long long>(sqlite3_column_int64(checksum.get(), 0)) != sum) {
                _reason = kChecksumReason;
                return Outcome::Unreadable;
            }
            marks_ = {sqlite3_column_int64(checksum.get(), 1), sqlite3_column_int64(checksum.get(), 2)};
        } else if (code != SQLITE_DONE) {
            return failed(code);
        }
    } else if (writing) {
        return failed(sqlite3_errcode(raw));
    }
    checksum.reset();
    sum_ = sum;
    if (!writing) return Outcome::Ready;

    const bool prepared = Prepare(set_, kSet, _reason) && Prepare(setSum_, kSetChecksum, _reason) &&
                          Prepare(begin_, "BEGIN IMMEDIATE", _reason) &&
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
    const auto taken = [](const std::filesystem::path& _candidate) {
        std::error_code ignored;
        if (std::filesystem::exists(_candidate, ignored)) return true;
        for (const char* suffix : kJournalSuffixes)
            if (std::filesystem::exists(WithSuffix(_candidate, suffix), ignored)) return true;
        return false;
    };
    for (int n = 1; aside.empty() || taken(aside); ++n)
        aside = WithSuffix(file_, n == 1 ? stamp : stamp + "-" + std::to_string(n));

    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    for (const char* suffix : kJournalSuffixes) {
        std::error_code missing;
        if (!error && std::filesystem::exists(WithSuffix(file_, suffix), missing))
            std::filesystem::rename(WithSuffix(file_, suffix), WithSuffix(aside, suffix), error);
    }
    if (error) {
        log_.Error(std::string(kCannotOpenLine) + file_.string() + ": it could not be read (" +
                   PrintableBytes(_reason) + ") and could not be moved aside to " + aside.string() + ": " +
                   error.message());
        return false;
    }
    log_.Error(std::string(kUnreadableLine) + file_.string() + " (" + PrintableBytes(_reason) +
               "); kept it as " + aside.string() + " and started afresh");
    existed_ = false;
    return true;
}

std::filesystem::path SqliteStore::SetJournalAside() {
    const std::filesystem::path journal = WithSuffix(file_, "-wal");
    std::error_code error;
    std::filesystem::path aside;
    for (int n = 1; aside.empty() || std::filesystem::exists(aside, error); ++n)
        aside =
            WithSuffix(journal, kAsideSuffix + LocalTimeStamp() + (n == 1 ? "" : "-" + std::to_string(n)));
    std::filesystem::rename(journal, aside, error);
    if (!error) return aside;
    log_.Error(std::string(kCannotOpenLine) + file_.string() + ": its journal could not be moved aside to " +
               aside.string() + ": " + error.message());
    return {};
}

bool SqliteStore::JournalWaiting() const {
    std::error_code error;
    const auto size = std::filesystem::file_size(WithSuffix(file_, "-wal"), error);
    return !error && size > 0;  // none, or emptied by a checkpoint
}

bool SqliteStore::KeepDamagedJournalAside(bool _move, std::string& _damage) {
    if (!JournalWaiting()) return true;
    const std::filesystem::path journal = WithSuffix(file_, "-wal");
    std::ifstream in(journal, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const JournalReading reading = ReadJournal(bytes);
    _damage = reading.damage;
    if (_damage.empty() || !_move) return true;
    if (reading.dropped) {
        // SQLite would start the journal over: it goes aside whole.
        const std::filesystem::path aside = SetJournalAside();
        if (aside.empty()) return false;
        log_.Error(std::string(kUnreadableLine) + journal.string() + " (" + _damage + "); kept it as " +
                   aside.string() + ", and the progress is restored from an earlier point");
        return true;
    }
    // SQLite still replays the frames before the damage: those stay, and a copy of the whole is kept.
    std::error_code error;
    std::filesystem::path aside;
    for (int n = 1; aside.empty() || std::filesystem::exists(aside, error); ++n)
        aside =
            WithSuffix(journal, kAsideSuffix + LocalTimeStamp() + (n == 1 ? "" : "-" + std::to_string(n)));
    std::filesystem::copy_file(journal, aside, error);
    if (error) {
        log_.Error(std::string(kCannotOpenLine) + file_.string() + ": its journal is damaged (" + _damage +
                   ") and could not be copied aside to " + aside.string() + ": " + error.message());
        return false;
    }
    log_.Error(std::string(kUnreadableLine) + journal.string() + " (" + _damage + "); kept a copy as " +
               aside.string() + ", and the progress is restored from an earlier point, before the damage");
    return true;
}

std::optional<SqliteStore::Marks> SqliteStore::MarksOfFileAlone() {
    sqlite3* raw = nullptr;
    const int code =
        sqlite3_open_v2(FileAloneUri(file_).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const Database alone(raw);
    sqlite3_stmt* statement = nullptr;
    if (code != SQLITE_OK || sqlite3_prepare_v2(raw, kGetChecksum, -1, &statement, nullptr) != SQLITE_OK)
        return std::nullopt;
    const Statement owned(statement);
    if (sqlite3_step(statement) != SQLITE_ROW) return std::nullopt;
    return Marks{sqlite3_column_int64(statement, 1), sqlite3_column_int64(statement, 2)};
}

void SqliteStore::MarkFile() {
    // The file itself must hold the mark the journal will be written against: a journal that replays
    // over a file without it (or without the mark before it) was written against another copy of the file.
    if (sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) !=
        SQLITE_OK)
        return;
    std::random_device random;
    const Marks next{static_cast<long long>((uint64_t{random()} << 32 | random()) >> 1), marks_.mark};
    if (!Run(begin_)) return;
    sqlite3_bind_int64(setSum_.get(), 1, static_cast<long long>(sum_));
    sqlite3_bind_int64(setSum_.get(), 2, next.mark);
    sqlite3_bind_int64(setSum_.get(), 3, next.previous);
    if (Run(setSum_) && Run(commit_))
        marks_ = next;
    else if (!sqlite3_get_autocommit(db_.get()))
        Run(rollback_);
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
    return ColumnValue(get_.get(), 0);
}

bool SqliteStore::Write(const Entry& _entry, unsigned long long& _sum) {
    {
        // The value it replaces leaves the checksum (read in the same transaction, so an earlier entry of
        // the same key is what it replaces).
        ResetOnExit reset{get_.get()};
        const int found = Find(_entry.key);
        if (found == SQLITE_ROW)
            _sum -= ValueHash(_entry.key, ColumnValue(get_.get(), 0));
        else if (found != SQLITE_DONE)
            return false;
    }
    _sum += ValueHash(_entry.key, _entry.value);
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
        if (_what && !failing_) Report(kWriteFailedLine, _what);
        if (!sqlite3_get_autocommit(db_.get())) Run(rollback_);
        failing_ = true;
        return false;
    };
    if (!Run(begin_)) return fail("starting a transaction");
    unsigned long long sum = sum_;
    for (const Entry& e : _entries)
        if (!Write(e, sum)) return fail(nullptr);
    sqlite3_bind_int64(setSum_.get(), 1, static_cast<long long>(sum));
    sqlite3_bind_int64(setSum_.get(), 2, marks_.mark);
    sqlite3_bind_int64(setSum_.get(), 3, marks_.previous);
    if (!Run(setSum_)) return fail("keeping the checksum");
    if (!Run(commit_)) return fail("committing a transaction");
    sum_ = sum;
    if (failing_) log_.Warning(std::string(kWrittenAgainLine) + file_.string());
    failing_ = false;
    return true;
}

std::vector<PreferenceStore::Entry> SqliteStore::ReadAll() {
    ResetOnExit reset{all_.get()};
    std::vector<Entry> entries;
    int code;
    while ((code = sqlite3_step(all_.get())) == SQLITE_ROW) {
        entries.push_back({std::string(ColumnText(all_.get(), 0)), ColumnValue(all_.get(), 1)});
    }
    if (code != SQLITE_DONE) Report(kReadFailedLine, "listing every key");
    return entries;
}

bool SqliteStore::Sync() {
    // SQLite runs one checkpoint at a time: the worker's goes first.
    TakeCheckpoint(true);
    // With synchronous NORMAL a checkpoint syncs the journal before copying it and the file after.
    const int code =
        sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (code != SQLITE_OK) Report(kCheckpointFailedLine, file_.string());
    return code == SQLITE_OK;
}

bool SqliteStore::StartSync() {
#ifdef __EMSCRIPTEN__
    // The browser's file lives in memory, and the game there has no threads to spare.
    return Sync();
#else
    TakeCheckpoint(false);
    if (!checkpointer_) checkpointer_ = std::make_unique<CheckpointWorker>(file_);
    return checkpointer_->Start();
#endif
}

void SqliteStore::TakeCheckpoint(bool _wait) {
    const auto outcome = checkpointer_ ? checkpointer_->Take(_wait) : std::nullopt;
    if (!outcome || outcome->kind == CheckpointWorker::Outcome::Kind::Done) return;
    if (outcome->kind == CheckpointWorker::Outcome::Kind::Failed)
        log_.Error(std::string(kCheckpointFailedLine) + file_.string() + ": " + outcome->error);
    SyncFellShort();
}

// SQLite keeps only the message of the latest call, so this must run before anything else uses the
// connection. _key may also be a description, such as "listing every key".
void SqliteStore::Report(const char* _line, std::string_view _key) {
    log_.Error(std::string(_line) + std::string(_key) + ": " + sqlite3_errmsg(db_.get()));
}

}  // namespace hk

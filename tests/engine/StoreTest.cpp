/*
 * Exercises the SQLite-backed store from both sides: through its own interface, and behind its
 * back through separate SQLite connections and direct edits to the bytes of the database file and
 * its "-wal" journal. Most tests follow one path: open a store in a temporary folder, write, close
 * or copy the files, then reopen and compare the values, the log lines and HowOpened. Closing
 * matters to that order, because it releases the file for the next Open and moves the journal into
 * the database file. Bytes of a journal must therefore be taken while its store is still open. The
 * last test covers the choice of the data folder from environment variables.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>

#include "engine/store/DataFolder.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreBackup.h"
#include "tests/support/StorePrinting.h"
#include "tests/support/TempFolder.h"

namespace hk {
namespace {

using Entries = std::vector<PreferenceStore::Entry>;

// A file that cannot be opened reads as an empty string, not as an error, so callers that depend
// on the content check it for being empty or compare it.
std::string ReadBytes(const std::filesystem::path& _file) {
    std::ifstream in(_file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed when the
// statement ends and the next reader sees all the bytes.
void WriteBytes(const std::filesystem::path& _file, std::string_view _bytes) {
    std::ofstream(_file, std::ios::binary | std::ios::trunc)
        .write(_bytes.data(), std::streamsize(_bytes.size()));
}

// Runs a statement on the file through a connection of its own, as another program would; returns its
// first answer, "done" when it has none, or what went wrong.
std::string AskFile(const std::filesystem::path& _file, const char* _sql) {
    // Without SQLITE_OPEN_CREATE a missing file is an error, so a wrong path gives "cannot open"
    // and does not leave a new empty database behind.
    sqlite3* db = nullptr;
    std::string answer = "cannot open";
    if (sqlite3_open_v2(_file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        answer = "cannot prepare";
        if (sqlite3_prepare_v2(db, _sql, -1, &statement, nullptr) == SQLITE_OK) {
            // A single step is enough: a statement that returns no rows runs to its end, and a
            // query yields its first row. The text belongs to the statement, so it is copied into
            // answer before the finalize below.
            const int code = sqlite3_step(statement);
            answer = code == SQLITE_ROW    ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                     : code == SQLITE_DONE ? "done"
                                           : sqlite3_errmsg(db);
        }
        // Finalizing a null statement does nothing, so this also covers a failed prepare.
        sqlite3_finalize(statement);
    }
    // SQLite usually hands out a handle even when opening fails, and it must be closed as well;
    // closing null is harmless.
    sqlite3_close(db);
    return answer;
}

// Uses EXPECT because an ASSERT cannot return from a function that has a result. The test goes on
// after a failure here, so callers check the pointer themselves before relying on it. The last log
// line is shown as the reason.
std::unique_ptr<SqliteStore> OpenOrFail(const std::filesystem::path& _file, Log& _log) {
    auto store = SqliteStore::Open(_file, _log);
    EXPECT_NE(store, nullptr) << (_log.Lines().empty() ? "" : _log.Lines().back());
    return store;
}

// Keys that would break a statement built by pasting them into its text.
const char* const kAwkwardKey = "it's \"odd\"; DROP TABLE preferences; --";

TEST(SqliteStore, KeepsIntegersAndTextsWithTheirTypesAcrossReopening) {
    test::TempFolder folder;
    const auto file = StoreFile(folder.Path() / "nested" / "folder");
    Log log;
    // Listed in byte order of the keys, because All() is compared with it as a whole: the empty
    // key first, capitals before small letters. "Five" holds the text "5", which must not come
    // back as a number, and INT_MAX and INT_MIN are the ends of what SetInt takes.
    const Entries expected = {
        {"", 3},
        {"Coins", INT_MAX},
        {"Debt", INT_MIN},
        {"Empty", std::string()},
        {"Five", std::string("5")},
        {"Kind", 0},
        {"creature0pos", std::string("-732,0")},
        {kAwkwardKey, std::string("'); DELETE FROM preferences; --")},
        {"name", std::string("Ünïcorn \"Sparkle\"\nsecond line")},
    };
    {
        // The inner scope closes this store before the file is opened again below; a second Open
        // while the first is alive would be refused.
        auto store = OpenOrFail(file, log);
        ASSERT_NE(store, nullptr);
        EXPECT_FALSE(store->HasKey("Coins"));
        EXPECT_EQ(store->GetInt("Coins"), 0);
        EXPECT_EQ(store->GetInt("Coins", 12), 12);
        EXPECT_EQ(store->GetString("creature0pos", "0,0"), "0,0");
        store->SetInt("Kind", 2);
        store->SetString("Kind", "overwritten by a text");  // then back: the latest type wins
        for (const auto& e : expected) {
            // An entry holds its number as long long while SetInt takes int. The cast loses
            // nothing here, since the numbers in expected all fit an int.
            if (const auto* n = std::get_if<long long>(&e.value))
                store->SetInt(e.key, static_cast<int>(*n));
            else
                store->SetString(e.key, std::get<std::string>(e.value));
        }
    }
    auto store = OpenOrFail(file, log);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->All(), expected);
    for (const auto& e : expected) {
        EXPECT_TRUE(store->HasKey(e.key)) << e.key;
        // A value read as the other type counts as absent: the caller's default comes back, with
        // no conversion. "Five" read with GetInt gives -7, not 5.
        if (const auto* n = std::get_if<long long>(&e.value)) {
            EXPECT_EQ(store->GetInt(e.key, 99), *n) << e.key;
            EXPECT_EQ(store->GetString(e.key, "not a text"), "not a text") << e.key;
        } else {
            EXPECT_EQ(store->GetString(e.key, "default"), std::get<std::string>(e.value)) << e.key;
            EXPECT_EQ(store->GetInt(e.key, -7), -7) << e.key;
        }
    }
    EXPECT_FALSE(store->HasKey("coins")) << "keys are case-sensitive";
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SqliteStore, ListsKeysInTheSameOrderAsTheMemoryStoreAndSetManyWritesEveryEntry) {
    test::TempFolder folder;
    Log log;
    auto store = OpenOrFail(StoreFile(folder.Path()), log);
    ASSERT_NE(store, nullptr);
    MemoryStore memory;
    // Seven entries with six different keys, as "b" comes twice. The expected order is "B", "a",
    // "a 1", "a1", "b" and then the two-byte key, whose first byte 0xc3 sorts after ASCII when
    // bytes are compared as unsigned.
    const Entries entries = {
        {"b", 1}, {"a", std::string("x")}, {"B", 2}, {"a1", 3}, {"\xc3\xa9", 4}, {"a 1", 5}, {"b", 6}};
    EXPECT_TRUE(store->SetMany(entries));
    memory.SetMany(entries);
    const Entries listed = store->All();
    EXPECT_EQ(listed, memory.All());
    ASSERT_EQ(listed.size(), 6u);
    EXPECT_TRUE(
        std::is_sorted(listed.begin(), listed.end(), [](auto& _a, auto& _b) { return _a.key < _b.key; }));
    EXPECT_EQ(store->GetInt("b"), 6) << "the later of two entries for one key wins";
}

TEST(SqliteStore, SetManyLandsWholeOrNotAtAllAndAFailedImportSaysSo) {
    test::TempFolder folder;
    const auto file = StoreFile(folder.Path());
    Log log;
    auto store = OpenOrFail(file, log);
    ASSERT_NE(store, nullptr);
    store->SetInt("Coins", 5);
    // Another program makes one key unwritable, so a batch fails halfway through.
    ASSERT_EQ(AskFile(file,
                      "CREATE TRIGGER refuse BEFORE INSERT ON preferences WHEN NEW.key = 'Poison' "
                      "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
              "done");
    // Two good entries stand before the refused one and one after it. Coins must still be 5 and
    // Kind absent afterwards, which holds only if the whole batch is undone.
    EXPECT_FALSE(store->SetMany({{"Coins", 50}, {"Kind", 2}, {"Poison", 1}, {"Later", 3}}));
    EXPECT_EQ(store->All(), (Entries{{"Coins", 5}}));
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_TRUE(log.Lines()[0].starts_with(SqliteStore::kWriteFailedLine)) << log.Lines()[0];

    // The backup text itself is well formed, so the error has to come from the store's refusal of
    // "Poison", and "A" must not land without it.
    std::string error;
    EXPECT_FALSE(ImportStore(
        *store, R"({"format":"herdkeeper-progress","version":1,"values":{"Poison":1,"A":2}})", error));
    EXPECT_EQ(error, "the store could not write the backup");
    EXPECT_EQ(store->All(), (Entries{{"Coins", 5}}));

    store->SetInt("Kind", 2);  // the store goes on working after a failed batch
    EXPECT_EQ(store->GetInt("Kind"), 2);
}

TEST(SqliteStore, EveryWriteReportedDoneSurvivesTheWriterBeingKilled) {
    test::TempFolder folder;
    const auto file = StoreFile(folder.Path());
    const auto key = [](int _i) { return "key" + std::to_string(_i); };
    const auto text = [](int _i) { return std::to_string(_i) + "," + std::to_string(-_i); };
    // By the time the report for 400 is sent, the writer has asked for a background checkpoint
    // nine times, at 0, 50 and so on up to 400, so the kill falls among writes and checkpoints
    // alike.
    constexpr int kKillAfter = 400;

    // The pipe carries the number of each write once its setter has returned. A number that was
    // read is thus a write the store had reported done.
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t writer = fork();
    ASSERT_NE(writer, -1);
    // The child never leaves this block. It loops until it is killed or ends with _exit, which
    // skips destructors, so it neither runs the parent's checks nor destroys the parent's
    // temporary folder.
    if (writer == 0) {
        close(reports[0]);
        // If the test process dies early, the kernel kills the writer too; otherwise the endless
        // loop could outlive it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        Log log;
        auto store = SqliteStore::Open(file, log);
        if (!store) _exit(2);
        for (int i = 0;; ++i) {
            if (i % 2 == 0)
                store->SetInt(key(i), i);
            else
                store->SetString(key(i), text(i));
            // The kill may come in the middle of the worker's checkpoint, too.
            if (i % 50 == 0) store->CheckpointInBackground();
            // Sent after the setter, never before it, or a kill between the two would make an
            // unfinished write look promised. An int is far below PIPE_BUF, so it goes into the
            // pipe whole.
            if (write(reports[1], &i, sizeof i) != sizeof i) _exit(3);
        }
    }
    // The parent has to drop its own writing end. While that stays open, the draining loop after
    // the kill would wait forever instead of reaching the end of the pipe.
    close(reports[1]);
    int done = -1;
    for (int n; done < kKillAfter && read(reports[0], &n, sizeof n) == sizeof n;) done = n;
    kill(writer, SIGKILL);
    int status = 0;
    // Waits for the writer to be gone, which closes its end of the pipe and lets go of the store's
    // files before they are opened again. The status also tells a kill from the _exit codes 2 and
    // 3.
    waitpid(writer, &status, 0);
    for (int n; read(reports[0], &n, sizeof n) == sizeof n;) done = n;  // reports still in the pipe
    close(reports[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself";
    ASSERT_GE(done, kKillAfter);

    Log log;
    auto store = OpenOrFail(file, log);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->HowOpened(), PreferenceStore::Opened::AsSaved)
        << (log.Lines().empty() ? "" : log.Lines().front());
    // Checks up to the last report and no further: write done + 1 may have landed without being
    // reported, and either outcome is allowed. The default -1 is never a written number, so a
    // missing key fails. For key3 the expected text is "3,-3".
    for (int i = 0; i <= done; ++i) {
        if (i % 2 == 0)
            ASSERT_EQ(store->GetInt(key(i), -1), i) << key(i);
        else
            ASSERT_EQ(store->GetString(key(i)), text(i)) << key(i);
    }
    store.reset();
    EXPECT_EQ(AskFile(file, "PRAGMA integrity_check"), "ok");
}

TEST(SqliteStore, CheckpointLeavesEverythingInTheDatabaseFileItself) {
    test::TempFolder folder;
    const auto file = StoreFile(folder.Path());
    Log log;
    auto store = OpenOrFail(file, log);
    ASSERT_NE(store, nullptr);
    store->SetInt("Coins", 41);
    store->SetString("creature0pos", "-732,0");
    store->Checkpoint();
    // Size zero shows that the checkpoint also truncated the journal. One that merely copied the
    // pages over would leave the file at its old length.
    EXPECT_EQ(std::filesystem::file_size(file.string() + "-wal"), 0u);
    // A copy of the file alone, as a power loss would leave it once the journal was never synced.
    const auto copy = folder.Path() / "copy" / "progress.db";
    // copy_file does not make folders, so the parent has to exist first. The copy is opened while
    // the original store is still open, and finds no journal beside it.
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(file, copy);
    auto restored = OpenOrFail(copy, log);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->GetInt("Coins"), 41);
    EXPECT_EQ(restored->GetString("creature0pos"), "-732,0");
    EXPECT_TRUE(log.Lines().empty());
}

// The checkpoint the game starts once a minute runs on a worker beside the writes: every write lands, a
// copy of the files taken at any moment (as a kill leaves them) opens as saved, with nothing kept aside,
// and the checkpoint at exit, which waits for the worker's, still empties the journal.
TEST(StoreInBackground, WritesBesideTheWorkersCheckpointsAllLandAndTheFilesOpenAsSaved) {
    test::TempFolder folder;
    const auto file = StoreFile(folder.Path());
    // The keys wrap round after 40, so the last 40 writes hold the current value of each key.
    // Write 150 goes to key30, overwriting what write 110 put there.
    const auto key = [](int _i) { return "key" + std::to_string(_i % 40); };
    Log log;
    auto store = OpenOrFail(file, log);
    ASSERT_NE(store, nullptr);
    constexpr int kWrites = 600;
    for (int i = 1; i <= kWrites; ++i) {
        store->SetInt(key(i), i);
        if (i % 9 == 0) store->CheckpointInBackground();
        // Goes on to the copy after writes 150, 300, 450 and 600. The latest checkpoint before
        // write 150 was started at 144, so six writes were made after it was asked for.
        if (i % 150 != 0) continue;
        // As a kill would leave the folder: the file and its journal as they are between two writes.
        SCOPED_TRACE("a copy after write " + std::to_string(i));
        // The two files are copied one after the other. With the worker idle and no write in
        // between, both copies belong to the same moment; a checkpoint running between them could
        // move pages and leave a pair that never existed together.
        store->WaitForCheckpoint();
        test::TempFolder copy;
        for (const char* suffix : {"", "-wal"})
            std::filesystem::copy_file(file.string() + suffix, StoreFile(copy.Path()).string() + suffix);
        Log opening;
        auto copied = OpenOrFail(StoreFile(copy.Path()), opening);
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->HowOpened(), PreferenceStore::Opened::AsSaved);
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(opening.Lines().empty()) << opening.Lines().front();
        // After write 150 this covers k from 111 to 150, that is key31 to key39 and then key0 to
        // key30: all 40 keys, each with its latest number.
        for (int k = i - 39; k <= i; ++k) ASSERT_EQ(copied->GetInt(key(k)), k) << key(k);
    }
    // Asked while the worker's may still be running.
    store->SetInt("Coins", 9);
    store->CheckpointInBackground();
    EXPECT_TRUE(store->Checkpoint());
    EXPECT_EQ(std::filesystem::file_size(file.string() + "-wal"), 0u);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    // Closed in a step of its own. In a plain assignment the new store would be opened before the
    // old one is destroyed, and Open refuses a file that is in use.
    store.reset();
    store = OpenOrFail(file, log);
    EXPECT_EQ(store->GetInt("Coins"), 9);
    for (int k = kWrites - 39; k <= kWrites; ++k) EXPECT_EQ(store->GetInt(key(k)), k) << key(k);
    EXPECT_EQ(store->HowOpened(), PreferenceStore::Opened::AsSaved);
}

// The checkpoint at exit or in the background may come while the worker's is under way; SQLite runs one at
// a time, so it must wait for it rather than fail and report the progress unsaved.
TEST(StoreInBackground, TheCheckpointAtExitWaitsForTheWorkersAndEmptiesTheJournal) {
    test::TempFolder folder;
    const auto file = StoreFile(folder.Path());
    Log log;
    auto store = OpenOrFail(file, log);
    ASSERT_NE(store, nullptr);
    for (int round = 0; round < 30; ++round) {
        // The letter changes from one round to the next, also at the wrap from 'z' in round 25 to
        // 'a' in round 26. A value equal to the stored one would be skipped, and the journal would
        // then get nothing to checkpoint.
        for (int i = 0; i < 20; ++i)
            store->SetString("key" + std::to_string(i), std::string(200, 'a' + round % 26));
        // Started right before the direct checkpoint so that the two are likely to overlap. The
        // result and the empty journal must come out the same whether or not the worker has
        // finished.
        store->CheckpointInBackground();
        ASSERT_TRUE(store->Checkpoint()) << "round " << round;
        ASSERT_EQ(std::filesystem::file_size(file.string() + "-wal"), 0u) << "round " << round;
    }
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

// A real store file with enough in it to take several pages, closed so that all of it is in the file.
std::string RealStoreBytes(const std::filesystem::path& _file) {
    Log log;
    {
        // The scope closes the store before the bytes are read; until then part of the data may be
        // only in the journal. The 400 values of 100 characters come to 40000 bytes of text alone,
        // more than eight pages of 4096.
        auto store = SqliteStore::Open(_file, log);
        for (int i = 0; store && i < 400; ++i)
            store->SetString("key" + std::to_string(i), std::string(100, 'x'));
    }
    std::string bytes = ReadBytes(_file);
    // The bytes are all that is wanted, and the database itself does not stay in the folder that
    // the tests search later.
    std::filesystem::remove(_file);
    return bytes;
}

// The bytes of a database made by another program with _sql.
std::string ForeignDatabase(const std::filesystem::path& _file, const char* _sql) {
    // Unlike AskFile, this call creates the database when there is none.
    sqlite3* db = nullptr;
    sqlite3_open(_file.c_str(), &db);
    EXPECT_EQ(sqlite3_exec(db, _sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    return ReadBytes(_file);
}

// _bytes of a store after another program ran _sql on them, behind the store's back.
std::string Tampered(const std::filesystem::path& _file, const std::string& _bytes, const char* _sql) {
    // Starts from a valid store file, so what _sql changes is the one thing wrong with it. The
    // checksums are not brought up to date, because plain SQL does not go through the store.
    WriteBytes(_file, _bytes);
    sqlite3* db = nullptr;
    sqlite3_open(_file.c_str(), &db);
    EXPECT_EQ(sqlite3_exec(db, _sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // The file must be closed before it is read back: in journal mode the change goes to "-wal"
    // first, and the last connection to close copies it into the database file.
    sqlite3_close(db);
    return ReadBytes(_file);
}

TEST(SqliteStore, ADamagedFileIsKeptAsideUntouchedAndAFreshStoreStarts) {
    test::TempFolder folder;
    const auto file = StoreFile(folder.Path());
    const std::string real = RealStoreBytes(folder.Path() / "real.db");
    // Makes sure there are enough pages for the last one to be a page of its own, well away from
    // the first ones that the journal covers.
    ASSERT_GT(real.size(), 8u * 4096u);
    std::string scribbled = real;
    // The last page: the journal below writes a key that sorts first, so it holds a copy of the first
    // pages, never of this one.
    std::fill_n(scribbled.end() - 4096, 4096, '\xab');
    std::string journal;  // the journal of the last writes to the real file, taken while it was still open
    {
        const auto open = folder.Path() / "open.db";
        WriteBytes(open, real);
        Log log;
        auto store = SqliteStore::Open(open, log);
        ASSERT_NE(store, nullptr);
        store->SetInt("OldCoins", 500);
        // Read before the scope ends, since closing the store would move these pages into open.db
        // and leave no journal to take.
        journal = ReadBytes(open.string() + "-wal");
    }
    ASSERT_FALSE(journal.empty());
    // An empty wal means that no journal is put beside the file.
    struct Case {
        const char* name;
        std::string bytes;
        std::string wal;
    };
    // The cases range from files that are not this store's at all to a real store with a single
    // value or key altered, which SQLite itself would read without complaint. The last one has a
    // table name with bytes 0x01 and 0xff, for the check below that the log line is printable
    // ASCII.
    const std::vector<Case> cases = {
        {"another program's database",
         ForeignDatabase(folder.Path() / "other.db", "CREATE TABLE notes(t TEXT)"), ""},
        {"a table of saved progress of another layout",
         ForeignDatabase(folder.Path() / "older.db", "CREATE TABLE preferences(key TEXT, number INTEGER)"),
         ""},
        {"not a database", "these are not the droids\n" + std::string(3000, '\x01'), ""},
        {"cut short", real.substr(0, real.size() * 2 / 5), ""},
        {"a page scribbled over", scribbled, ""},
        {"a page scribbled over, with the journal of its last writes", scribbled, journal},
        {"a value changed without its checksum",
         Tampered(folder.Path() / "value.db", real, "UPDATE preferences SET value = 'y' WHERE key = 'key7'"),
         ""},
        {"a key renamed without its checksum",
         Tampered(folder.Path() / "key.db", real, "UPDATE preferences SET key = 'kez7' WHERE key = 'key7'"),
         ""},
        {"a schema that does not read",
         Tampered(folder.Path() / "schema.db", real,
                  "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = 'CREATE TABLE preferences (' "
                  "WHERE name = 'preferences'"),
         ""},
        {"a database with a table named in raw bytes",
         ForeignDatabase(folder.Path() / "raw.db", "CREATE TABLE \"n\x01\xff\"(t TEXT)"), ""},
    };
    // The whole name has to match, so a journal kept aside under the same name plus "-wal" is not
    // counted as a second file. The optional number leaves room for several files with the same
    // stamp.
    const std::regex asideName(R"(progress\.db\.corrupt-\d{8}T\d{6}(-\d+)?)");
    // Files kept aside in earlier cases stay in the folder. Remembering them lets each case count
    // just its own.
    std::set<std::filesystem::path> kept;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(file, c.bytes);
        if (!c.wal.empty()) WriteBytes(file.string() + "-wal", c.wal);
        Log log;
        testing::internal::CaptureStderr();
        auto store = SqliteStore::Open(file, log);
        // Ends the capture before the first check, so that an ASSERT that leaves the test does not
        // leave stderr redirected.
        const std::string stderrText = testing::internal::GetCapturedStderr();
        ASSERT_NE(store, nullptr);

        std::vector<std::filesystem::path> aside;
        for (const auto& f : std::filesystem::directory_iterator(folder.Path())) {
            const std::string name = f.path().filename().string();
            if (std::regex_match(name, asideName) && !kept.count(f.path())) aside.push_back(f.path());
        }
        ASSERT_EQ(aside.size(), 1u) << "one new file kept aside" << testing::PrintToString(log.Lines());
        kept.insert(aside[0]);
        // Compared inside EXPECT_TRUE, so a mismatch does not print tens of thousands of binary
        // bytes, as EXPECT_EQ would.
        EXPECT_TRUE(ReadBytes(aside[0]) == c.bytes) << "kept byte for byte";
        // The journal goes aside together with its file and keeps the "-wal" ending, so the pair
        // still fits together for SQLite.
        if (!c.wal.empty()) {
            EXPECT_TRUE(ReadBytes(aside[0].string() + "-wal") == c.wal);
        }
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string& line = log.Lines()[0];
        EXPECT_TRUE(line.starts_with(SqliteStore::kUnreadableLine)) << line;
        EXPECT_NE(line.find(aside[0].string()), std::string::npos) << line;
        EXPECT_NE(stderrText.find(line), std::string::npos) << stderrText;
        // Bytes from 0x80 up fail whichever sign char has: as negative numbers they are below a
        // space, as positive ones they are above 0x7e.
        EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char _c) { return _c >= ' ' && _c < 0x7f; }))
            << "raw bytes are written as \\xNN: " << line;
        EXPECT_EQ(store->HowOpened(), PreferenceStore::Opened::Afresh);

        EXPECT_TRUE(store->All().empty()) << "nothing of the damaged file (nor its journal) came back";
        store->SetInt("Coins", 3);
        store.reset();
        auto reopened = OpenOrFail(file, log);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->GetInt("Coins"), 3);
        EXPECT_TRUE(ReadBytes(aside[0]) == c.bytes) << "the fresh store left it alone";
        reopened.reset();
        // The next case writes its own bytes under the same name, so the store is closed and both
        // files go. A journal left behind would be taken for that case's own. Removing a file that
        // does not exist is not an error here.
        std::filesystem::remove(file);
        std::filesystem::remove(file.string() + "-wal");
    }
}

TEST(SqliteStore, AJournalThatIsNotAJournalIsKeptAsideAndTheFileKeepsItsProgress) {
    test::TempFolder folder;
    const auto file = StoreFile(folder.Path());
    Log log;
    // The store is a temporary that is destroyed at the end of the statement, so this one line
    // opens, writes and closes.
    OpenOrFail(file, log)->SetInt("Coins", 3);  // closing copies the journal into the file
    const std::string garbage = "not a journal at all, " + std::string(5000, '\x07');
    WriteBytes(file.string() + "-wal", garbage);

    auto store = OpenOrFail(file, log);
    ASSERT_NE(store, nullptr);
    // The database file was complete before the garbage was put beside it, so setting only the
    // journal aside loses nothing.
    EXPECT_EQ(store->GetInt("Coins"), 3);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines()[0].starts_with(SqliteStore::kUnreadableLine)) << log.Lines()[0];
    std::vector<std::filesystem::path> aside;
    // Here the journal itself is renamed, so "-wal" stands before ".corrupt-"; a damaged database
    // has "progress.db.corrupt-" instead.
    for (const auto& f : std::filesystem::directory_iterator(folder.Path()))
        if (f.path().filename().string().starts_with("progress.db-wal.corrupt-")) aside.push_back(f.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(ReadBytes(aside[0]) == garbage) << "kept byte for byte";
    EXPECT_NE(log.Lines()[0].find(aside[0].string()), std::string::npos);
}

// A journal SQLite would silently drop part of, or replay over a file it was not written for: it is kept
// aside and the file opens as it was before it.
TEST(SqliteStore, AJournalDamagedOrWrittenForAnotherCopyIsKeptAsideAndTheProgressBeforeItOpens) {
    test::TempFolder folder;
    const auto file = StoreFile(folder.Path());
    Log log;
    OpenOrFail(file, log)->SetInt("Coins", 1);
    // Three launches give three states to tell apart: Coins is 1 in this copy, 2 in the database
    // file of the third launch, and 3 in that launch's journal, which also holds Gems.
    const std::string firstLaunch = ReadBytes(file);
    OpenOrFail(file, log)->SetInt("Coins", 2);
    std::string wal, fileAsPlayed;  // as a kill in the third launch leaves them
    {
        auto store = OpenOrFail(file, log);
        store->SetInt("Coins", 3);
        store->SetInt("Gems", 7);
        // Both files are read while the store is open. Closing it would copy the journal into the
        // database, and the state a kill leaves would be gone.
        wal = ReadBytes(file.string() + "-wal");
        fileAsPlayed = ReadBytes(file);
    }
    // In SQLite's journal format a 32-byte file header is followed by frames, each a 24-byte
    // header and one page, here 4096 bytes. Frame n therefore starts at 32 + n * kFrame.
    constexpr size_t kFrame = 24 + 4096;
    ASSERT_EQ((wal.size() - 32) % kFrame, 0u);
    std::string lastFrameFlipped = wal;
    // The last 4096 bytes of the journal are the page of the last frame, so 100 bytes from the end
    // is inside its content and its checksum no longer fits.
    lastFrameFlipped[wal.size() - 100] ^= 0x10;  // in the page of the last write's closing frame
    std::string headerFlipped = wal;
    headerFlipped[17] ^= 0x01;  // a salt: the header fails its checksum
    // A kill in the middle of the last write, over frames of an earlier round of the journal: its first
    // frame half written, the rest still the earlier round's.
    const size_t frames = (wal.size() - 32) / kFrame;
    // Bytes 4 to 7 of a frame header hold the size of the database in pages on the frame that
    // commits a write, and zero on the others. Not being all zero therefore marks the end of a
    // write.
    const auto closing = [&](size_t _n) {
        return wal.compare(32 + _n * kFrame + 4, 4, std::string(4, '\0')) != 0;
    };
    ASSERT_TRUE(closing(frames - 1));
    // Steps back from the closing frame to the first frame of the same write, stopping when the
    // frame before it closes an earlier one. If frames 2 and 5 are closing and there are 6, it
    // goes 5, 4, 3 and stops at 3.
    size_t lastWrite = frames - 1;
    while (lastWrite > 0 && !closing(lastWrite - 1)) --lastWrite;
    // With a single frame there would be nothing after the half-written one to stand for the
    // earlier round.
    ASSERT_LT(lastWrite, frames - 1) << "the last write takes more than one frame";
    std::string cutOff = wal;
    // Keeps the frame header and the first 2000 bytes of the page and clears the remaining 2096,
    // as if the write had stopped there.
    for (size_t i = 32 + lastWrite * kFrame + 24 + 2000; i < 32 + (lastWrite + 1) * kFrame; ++i)
        cutOff[i] = 0;
    // Byte 8 of a frame header is in its first salt. A salt that differs from the one in the
    // journal's header marks a frame as left from an earlier round, so these frames read as stale
    // and not as damaged.
    for (size_t n = lastWrite + 1; n < frames; ++n) cutOff[32 + n * kFrame + 8] ^= 0x40;

    struct Case {
        const char* name;
        std::string file, wal;
        int coins;
        bool gems;
        PreferenceStore::Opened opened;
        const char* logged;  // nullptr: nothing kept aside
    };
    using Opened = PreferenceStore::Opened;
    // The damage decides how much is lost. A bad last frame costs Gems but not Coins 3, written
    // before it; a bad header makes the whole journal unusable, so Coins falls back to the file's
    // 2. A write cut off by a kill is an ordinary end of a journal: nothing is logged or kept
    // aside, and it counts as saved.
    for (const Case& c : {
             Case{"the journal as written", fileAsPlayed, wal, 3, true, Opened::AsSaved, nullptr},
             Case{"a byte changed in the last frame", fileAsPlayed, lastFrameFlipped, 3, false,
                  Opened::FromEarlierPoint, "fails its checksum"},
             Case{"a byte changed in the header", fileAsPlayed, headerFlipped, 2, false,
                  Opened::FromEarlierPoint, "its header fails its checksum"},
             Case{"the last write cut off by a kill", fileAsPlayed, cutOff, 3, false, Opened::AsSaved,
                  nullptr},
             Case{"the file put back from the first launch", firstLaunch, wal, 1, false, Opened::AsSaved,
                  "belongs to another copy of the file"},
         }) {
        SCOPED_TRACE(c.name);
        test::TempFolder here;
        const auto copy = StoreFile(here.Path());
        WriteBytes(copy, c.file);
        WriteBytes(copy.string() + "-wal", c.wal);
        Log opening;
        auto store = OpenOrFail(copy, opening);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetInt("Coins"), c.coins);
        EXPECT_EQ(store->HasKey("Gems"), c.gems);
        EXPECT_EQ(store->HowOpened(), c.opened);
        std::vector<std::filesystem::path> aside;
        for (const auto& f : std::filesystem::directory_iterator(here.Path()))
            if (f.path().filename().string().starts_with("progress.db-wal.corrupt-"))
                aside.push_back(f.path());
        // For the journals that are accepted the case ends here; the checks below are about the
        // copy kept aside and the launch after it.
        if (!c.logged) {
            EXPECT_TRUE(aside.empty());
            EXPECT_TRUE(opening.Lines().empty()) << opening.Lines().front();
            continue;
        }
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(ReadBytes(aside[0]) == c.wal) << "kept byte for byte";
        ASSERT_EQ(opening.Lines().size(), 1u);
        EXPECT_NE(opening.Lines()[0].find(c.logged), std::string::npos) << opening.Lines()[0];
        EXPECT_NE(opening.Lines()[0].find(aside[0].string()), std::string::npos) << opening.Lines()[0];
        // What opened is what the next launch finds, without another word.
        store->SetInt("Stars", 4);
        // The store must be closed before the assignment below opens the same file again.
        store.reset();
        Log again;
        store = OpenOrFail(copy, again);
        EXPECT_EQ(store->GetInt("Coins"), c.coins);
        EXPECT_EQ(store->GetInt("Stars"), 4);
        // FromEarlierPoint is reported by the launch that set the journal aside and not again by
        // the next one.
        EXPECT_EQ(store->HowOpened(), Opened::AsSaved);
        EXPECT_TRUE(again.Lines().empty()) << again.Lines().front();
    }
}

TEST(SqliteStore, AFolderIsTheOpenStoresAloneAndCanStillBeReadBeside) {
    test::TempFolder folder;
    const auto file = StoreFile(folder.Path());
    Log log;
    auto store = OpenOrFail(file, log);
    store->SetInt("Coins", 5);

    Log second;
    // The refusal comes from Open itself, as a null pointer with one log line, while the first
    // store stays open and keeps its data.
    EXPECT_EQ(SqliteStore::Open(file, second), nullptr);
    ASSERT_EQ(second.Lines().size(), 1u);
    EXPECT_TRUE(second.Lines()[0].starts_with(SqliteStore::kInUseLine)) << second.Lines()[0];
    // Reading does not need the file to itself. Coins is visible at once, although no checkpoint
    // was asked for.
    auto reader = SqliteStore::OpenToRead(file, second);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->GetInt("Coins"), 5);
    reader.reset();

    store.reset();
    EXPECT_NE(OpenOrFail(file, log), nullptr) << "free again once the first has closed";
}

TEST(SqliteStore, AReadOnlyFileIsRefusedRatherThanPlayedOnWithoutSaving) {
    test::TempFolder folder;
    const auto file = StoreFile(folder.Path());
    Log log;
    OpenOrFail(file, log)->SetInt("Coins", 3);
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    testing::internal::CaptureStderr();
    EXPECT_EQ(SqliteStore::Open(file, log), nullptr);
    const std::string stderrText = testing::internal::GetCapturedStderr();
    // The same log served the launch that wrote Coins, so a single line also shows that this
    // launch had nothing to report.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], std::string(SqliteStore::kCannotOpenLine) + file.string() + ": " +
                                  SqliteStore::kReadOnlyReason);
    EXPECT_NE(stderrText.find(log.Lines()[0]), std::string::npos);
}

TEST(SqliteStore, AFailedWriteIsReadBackKeptAndWrittenByTheRetryTogetherWithItsGroup) {
    test::TempFolder folder;
    const auto file = StoreFile(folder.Path());
    Log log;
    auto store = OpenOrFail(file, log);
    ASSERT_NE(store, nullptr);
    store->SetInt("TutorialStep", 2);
    // Another program makes every write fail, as a full disk does.
    for (const char* when : {"INSERT", "UPDATE"})
        ASSERT_EQ(AskFile(file, (std::string("CREATE TRIGGER full_") + when + " BEFORE " + when +
                                 " ON preferences BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                                    .c_str()),
                  "done");
    {
        // The writes are held until the group is destroyed at the closing brace and are then tried
        // together, so the failure hits both.
        PreferenceStore::Group together(*store);
        store->SetInt("TutorialStep", 3);
        store->SetInt("Coins", 15);
        EXPECT_FALSE(store->HasUnsavedChanges()) << "not yet tried while the group is open";
    }
    EXPECT_TRUE(store->HasUnsavedChanges());
    EXPECT_EQ(store->GetInt("TutorialStep"), 3) << "the game reads back what it wrote";
    EXPECT_EQ(store->GetInt("Coins"), 15);
    // Asked through another connection, which sees the file and not the values the store holds in
    // memory: the file has 2 while GetInt gives 3.
    EXPECT_EQ(AskFile(file, "SELECT value FROM preferences WHERE key = 'TutorialStep'"), "2");
    EXPECT_EQ(AskFile(file, "SELECT count(*) FROM preferences WHERE key = 'Coins'"), "0")
        << "the step and its gift stay out of the file together";
    // Replaces the pending 15. The later retry has to write 16, the latest value, and not the one
    // that failed first.
    store->SetInt("Coins", 16);
    // The triggers are still in place, so this try fails too and the values stay pending.
    EXPECT_FALSE(store->Retry());
    EXPECT_EQ(log.Count(std::string(SqliteStore::kWriteFailedLine) + "Coins: disk full"), 1)
        << "reported once, not at every try";

    // Removes the cause of the failure, so the next retry can go through.
    for (const char* when : {"INSERT", "UPDATE"})
        ASSERT_EQ(AskFile(file, (std::string("DROP TRIGGER full_") + when).c_str()), "done");
    EXPECT_TRUE(store->Retry());
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_TRUE(log.Contains(std::string(SqliteStore::kWrittenAgainLine) + file.string()));
    store.reset();
    // Read by a new store, so the values come from the file: the latest Coins, and the step that
    // was held back with it.
    EXPECT_EQ(OpenOrFail(file, log)->All(), (Entries{{"Coins", 16}, {"TutorialStep", 3}}));
}

TEST(SqliteStore, AWriteOfTheValueAlreadyStoredIsSkipped) {
    test::TempFolder folder;
    const auto file = StoreFile(folder.Path());
    Log log;
    auto store = OpenOrFail(file, log);
    ASSERT_NE(store, nullptr);
    store->SetInt("Coins", 5);
    store->SetString("creature0pos", "0,0");
    // A trigger counts the writes that reach the file.
    ASSERT_EQ(AskFile(file, "CREATE TABLE writes(n INTEGER)"), "done");
    for (const char* when : {"INSERT", "UPDATE"})
        ASSERT_EQ(AskFile(file, (std::string("CREATE TRIGGER count_") + when + " AFTER " + when +
                                 " ON preferences BEGIN INSERT INTO writes VALUES (1); END")
                                    .c_str()),
                  "done");
    // Both repeat what is stored, so neither trigger fires and the table of counted writes stays
    // empty.
    store->SetInt("Coins", 5);
    store->SetString("creature0pos", "0,0");
    EXPECT_EQ(AskFile(file, "SELECT count(*) FROM writes"), "0");
    // Coins goes from 5 to 6, the first counted write, then from the number 6 to the text "6", the
    // second.
    store->SetInt("Coins", 6);
    store->SetString("Coins", "6");  // another type is another value
    EXPECT_EQ(AskFile(file, "SELECT count(*) FROM writes"), "2");
}

TEST(SqliteStore, AFolderThatCannotBeMadeIsReportedAndGivesNoStore) {
    test::TempFolder folder;
    // A regular file stands where a parent folder is needed, so creating the folder below it must
    // fail.
    WriteBytes(folder.Path() / "a-file", "in the way");
    Log log;
    testing::internal::CaptureStderr();
    auto store = SqliteStore::Open(StoreFile(folder.Path() / "a-file" / "herdkeeper"), log);
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_EQ(store, nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines()[0].starts_with(SqliteStore::kCannotOpenLine)) << log.Lines()[0];
    EXPECT_NE(stderrText.find(log.Lines()[0]), std::string::npos);
    // The file that was in the way must be neither replaced nor changed.
    EXPECT_EQ(ReadBytes(folder.Path() / "a-file"), "in the way");
}

TEST(SqliteStore, ARelativePathThatLooksLikeAUriIsStillJustAFileName) {
    test::TempFolder folder;
    // Declared after folder and so destroyed before it: the process has left the temporary folder
    // by the time that is destroyed. The member initializer of previous runs before the
    // constructor body, so it holds the old folder.
    struct InFolder {
        std::filesystem::path previous = std::filesystem::current_path();
        explicit InFolder(const std::filesystem::path& _folder) { std::filesystem::current_path(_folder); }
        ~InFolder() { std::filesystem::current_path(previous); }
    } inFolder(folder.Path());
    // Read as an SQLite URI, this name would open a database in memory that vanishes on closing;
    // Coins would then be 0 after reopening and no file of this name would exist.
    const std::filesystem::path odd = "file:progress.db?mode=memory";
    Log log;
    auto store = OpenOrFail(odd, log);
    ASSERT_NE(store, nullptr);
    store->SetInt("Coins", 9);
    store.reset();  // the folder is the store's while it is open
    store = OpenOrFail(odd, log);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("Coins"), 9) << "kept in a file, not in memory";
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / odd));
}

// Sets (or, for nullptr, unsets) an environment variable for the scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* _name, const char* _value) : name_(_name) {
        // The old value is copied before the change, because setenv and unsetenv may invalidate
        // the pointer that getenv returned.
        if (const char* old = std::getenv(_name)) old_ = old;
        _value ? setenv(_name, _value, 1) : unsetenv(_name);
    }
    ~ScopedEnvironment() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name has to outlive the object; string literals do.
    const char* name_;
    // Empty when the variable was not set, which differs from being set to an empty text: the
    // destructor removes it in the first case and puts the empty text back in the second.
    std::optional<std::string> old_;
};

TEST(DataFolder, FollowsXdgDataHomeOrFallsBackToTheHomeFolderAndIsCreated) {
    test::TempFolder folder;
    const std::string xdg = (folder.Path() / "xdg").string();
    const std::string home = (folder.Path() / "home").string();
    struct Case {
        const char* xdgDataHome;
        std::filesystem::path expected;
    };
    // An unset, an empty and a relative XDG_DATA_HOME all lead to .local/share under HOME. The
    // first entry points into the string xdg, which lives as long as the cases.
    const std::vector<Case> cases = {
        {xdg.c_str(), folder.Path() / "xdg" / "herdkeeper"},
        {nullptr, folder.Path() / "home" / ".local" / "share" / "herdkeeper"},
        {"", folder.Path() / "home" / ".local" / "share" / "herdkeeper"},
        {"relative/data", folder.Path() / "home" / ".local" / "share" / "herdkeeper"},
    };
    ScopedEnvironment homeVariable("HOME", home.c_str());
    for (const Case& c : cases) {
        // Set anew for each case and restored at the end of the pass, while HOME stays replaced
        // for the whole loop.
        ScopedEnvironment xdgVariable("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(DefaultDataFolder(), c.expected) << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
        // The folder must exist once its path is returned. The last three cases share one folder,
        // so finding it already there must work as well.
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }
    EXPECT_EQ(StoreFile(cases[0].expected), folder.Path() / "xdg" / "herdkeeper" / "progress.db");
}

}  // namespace
}  // namespace hk

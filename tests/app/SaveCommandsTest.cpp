/*
 * Runs the built program's save commands (import, export and dump) as child processes on folders
 * inside a scratch folder, and judges them by exit code, error text and what a later dump prints.
 * Most tests first import a small backup to have a known save, then try something and compare
 * dumps to see whether the save changed. One test also opens the store in the test process itself,
 * to stand for a running game. Failures must exit with 1 and say which file, folder or value was
 * at fault.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SqliteStore.h"
#include "tests/app/ProgramRunner.h"

namespace hk {
namespace {

class SaveCommandsTest : public ::testing::Test {
protected:
    // Wraps the arguments: Save({"import", "a.json"}, "other") runs "save import a.json --data-dir
    // <scratch>/other". The list is taken by value because both ends are added to it.
    test::ProgramResult Save(std::vector<std::string> _args, const std::string& _folder = "save") {
        _args.insert(_args.begin(), "save");
        _args.insert(_args.end(), {"--data-dir", (scratch / _folder).string()});
        return test::RunHerdkeeper(_args, scratch);
    }
    // Writes a valid backup holding just the coins and returns its path. The number is in the file
    // name, so Backup(12) and Backup(99) can exist side by side.
    std::string Backup(int _coins) {
        return scratch
            .Write("coins" + std::to_string(_coins) + ".json",
                   R"({"format": "herdkeeper-progress", "version": 1, "values": {"Coins": )" +
                       std::to_string(_coins) + "}}")
            .string();
    }
    // Uses EXPECT because gtest's ASSERT macros can't be used in a function that returns a value.
    // After a failed dump the caller still gets whatever was printed.
    std::string Dump(const std::string& _folder = "save") {
        const test::ProgramResult r = Save({"dump"}, _folder);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    }

    // gtest builds a new fixture for each test, so no save carries over from one to the next.
    test::ScratchFolder scratch;
};

TEST_F(SaveCommandsTest, ImportDumpExportAndImportElsewhereGiveTheSameProgress) {
    // The \n inside the raw string is a JSON escape, so the stored note holds a real line break.
    const std::string backup = scratch
                                   .Write("in.json", R"({"format": "herdkeeper-progress", "version": 1,
        "values": {"Coins": 30, "creature0pos": "-732,0", "note": "two\nlines", "TutorialStep": 3}})")
                                   .string();
    ASSERT_EQ(Save({"import", backup}).exitCode, 0);
    const std::string dump = Dump();
    // Sorted by key with capitals before small letters, not in the file's order. Numbers are bare
    // and texts quoted, and the line break is escaped again so that one value stays on one line.
    EXPECT_EQ(dump, "Coins=30\nTutorialStep=3\ncreature0pos=\"-732,0\"\nnote=\"two\\nlines\"\n");

    const std::string exported = (scratch / "out.json").string();
    const test::ProgramResult r = Save({"export", exported});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Goes into a folder with no save yet, so the equal dump below can come from nowhere but the
    // exported file.
    ASSERT_EQ(Save({"import", exported}, "other").exitCode, 0);
    EXPECT_EQ(Dump("other"), dump);
}

TEST_F(SaveCommandsTest, ABadBackupIsRefusedWithAMessageAndTheStoreIsUntouched) {
    ASSERT_EQ(Save({"import", scratch
                                  .Write("good.json", R"({"format": "herdkeeper-progress", "version": 1,
        "values": {"Coins": 12}})")
                                  .string()})
                  .exitCode,
              0);
    // 12 coins, a number none of the bad backups uses, so even a partly applied import would show
    // in the dump.
    const std::string before = Dump();

    // Left open on purpose: the values and a closing brace are added for each case.
    const std::string head = R"({"format": "herdkeeper-progress", "version": 1, "values": )";
    struct Refused {
        std::string values;
        std::string named;  // what the message must say
    };
    // In the second case a valid Coins stands before the bad TutorialStep, so the import has to
    // check all the values before it writes one. The position "left" is a text and still refused:
    // it must also have the form of "-732,0".
    for (const Refused& r :
         {Refused{R"({"Coins": "lots"})", "\"Coins\" should be a whole number from 0"},
          Refused{R"({"Coins": 3, "TutorialStep": 9})",
                  "\"TutorialStep\" should be a whole number from 0 to 8, found 9"},
          Refused{R"({"creature2": 5})", "\"creature2\" should be a whole number from 0 to 2"},
          Refused{R"({"creature2pos": 7})", "\"creature2pos\" should be a text"},
          Refused{R"({"creature2pos": "left"})", "\"creature2pos\" should be a text"},
          Refused{R"({"DanceBattle4Stars": -1})", "\"DanceBattle4Stars\" should be"}}) {
        const std::string file = scratch.Write("refused.json", head + r.values + "}").string();
        const test::ProgramResult result = Save({"import", file});
        EXPECT_EQ(result.exitCode, 1) << r.values;
        EXPECT_NE(result.err.find(r.named), std::string::npos) << result.err;
        EXPECT_EQ(Dump(), before) << r.values;
    }

    // Faults of the file as a whole or of a key without a rule of its own, where the message need
    // only name the file. In turn: cut short, another format's name, a fraction, a list at the
    // top, and nothing at all. An unknown key alone is no fault, as "note" is imported in the test
    // above.
    const std::vector<std::string> bad = {
        R"({"format": "herdkeeper-progress", "version": 1, "values": {"Coins": 5, )",  // cut short
        R"({"format": "someone-else", "version": 1, "values": {"Coins": 5}})",
        R"({"format": "herdkeeper-progress", "version": 1, "values": {"Coins": 5, "Gems": 1.5}})",
        R"([1, 2, 3])",
        "",
    };
    for (size_t i = 0; i < bad.size(); ++i) {
        // A name of its own for each file, so the message can't pass by naming an earlier one.
        const std::string file = scratch.Write("bad" + std::to_string(i) + ".json", bad[i]).string();
        const test::ProgramResult r = Save({"import", file});
        EXPECT_EQ(r.exitCode, 1) << bad[i];
        EXPECT_NE(r.err.find(file), std::string::npos) << r.err;
        EXPECT_EQ(Dump(), before) << bad[i];
    }
}

TEST_F(SaveCommandsTest, FilesThatCannotBeUsedExitWithOneAndAreNamed) {
    // Three ways for a path to fail: a file never written, a target in a folder that doesn't
    // exist, and a plain file where the data folder should be.
    const std::string missing = (scratch / "missing.json").string();
    const std::string nowhere = (scratch / "no-such-folder" / "out.json").string();
    const std::string notAFolder = scratch.Write("plain-file", "x").string();
    ASSERT_EQ(Save({"import", scratch
                                  .Write("saved.json", R"({"format": "herdkeeper-progress", "version": 1,
        "values": {"Coins": 12}})")
                                  .string()})
                  .exitCode,
              0);  // a save to export
    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    for (const Case& c :
         {Case{{"save", "import", missing}, missing}, Case{{"save", "export", nowhere}, nowhere},
          Case{{"save", "dump", "--data-dir", notAFolder}, notAFolder},
          Case{{"--headless", "--frames", "1", "--data-dir", notAFolder}, notAFolder}}) {
        std::vector<std::string> args = c.args;
        // The dump and headless cases bring their own --data-dir, the path under test. Import and
        // export get a good one, so their file is the sole thing that can fail. args[1] is read
        // only after args[0] proves to be "save".
        if (args[0] == "save" && args[1] != "dump")
            args.insert(args.end(), {"--data-dir", (scratch / "save").string()});
        const test::ProgramResult r = test::RunHerdkeeper(args, scratch);
        EXPECT_EQ(r.exitCode, 1) << c.named;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    }
}

TEST_F(SaveCommandsTest, WhileAGameHasTheSaveWritingIsRefusedAndReadingWorks) {
    ASSERT_EQ(Save({"import", Backup(12)}).exitCode, 0);
    Log log;
    // Held by the test process while the commands run as children, so the refusal has to work
    // between processes and not just inside one.
    auto game = SqliteStore::Open(StoreFile(scratch / "save"), log);  // as a running game holds it
    ASSERT_NE(game, nullptr);
    const std::string data = (scratch / "save").string();
    // Importing and starting a second game both need to write, so both must stop with the in-use
    // message. The 99 coins must not turn up in the dump below.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"save", "import", Backup(99), "--data-dir", data},
          std::vector<std::string>{"--headless", "--frames", "1", "--data-dir", data}}) {
        const test::ProgramResult r = test::RunHerdkeeper(args, scratch);
        EXPECT_EQ(r.exitCode, 1) << args[0];
        EXPECT_NE(r.err.find(SqliteStore::kInUseLine), std::string::npos) << r.err;
    }
    EXPECT_EQ(Dump(), "Coins=12\n");
    const std::string exported = (scratch / "out.json").string();
    EXPECT_EQ(Save({"export", exported}).exitCode, 0);
    game.reset();
    // The export was made while the store was still open, so this shows that such a copy is
    // complete and can be imported.
    ASSERT_EQ(Save({"import", exported}, "other").exitCode, 0);
    EXPECT_EQ(Dump("other"), "Coins=12\n");
}

TEST_F(SaveCommandsTest, ReadingAFolderWithoutASaveSaysSoAndCreatesNothing) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"dump"},
          std::vector<std::string>{"export", (scratch / "out.json").string()}}) {
        // A mistyped folder must give an error, not a new empty save. Neither the folder nor the
        // export's output file may be left behind.
        const test::ProgramResult r = Save(args, "typo");
        EXPECT_EQ(r.exitCode, 1) << args[0];
        EXPECT_NE(r.err.find("there is no saved progress in " + (scratch / "typo").string()),
                  std::string::npos)
            << r.err;
        EXPECT_FALSE(std::filesystem::exists(scratch / "typo"));
        EXPECT_FALSE(std::filesystem::exists(scratch / "out.json"));
    }
}

TEST_F(SaveCommandsTest, ABackupIsNeverWrittenOverTheSaveItself) {
    ASSERT_EQ(Save({"import", Backup(12)}).exitCode, 0);
    const std::filesystem::path store = StoreFile(scratch / "save");
    // The store itself, the same file spelled with an extra ".", and SQLite's write-ahead log
    // beside it. The second differs from the first when compared as a path, so a plain comparison
    // wouldn't catch it. The log can hold committed changes not yet in the main file, so writing
    // over it would lose progress too.
    for (const std::filesystem::path& target :
         {store, scratch / "save" / "." / "progress.db", std::filesystem::path(store.string() + "-wal")}) {
        const test::ProgramResult r = Save({"export", target.string()});
        EXPECT_EQ(r.exitCode, 1) << target;
        EXPECT_NE(r.err.find("over the saved progress itself"), std::string::npos) << r.err;
        EXPECT_EQ(Dump(), "Coins=12\n") << target;
    }
}

TEST_F(SaveCommandsTest, ASaveOnAFolderThatCannotBeWrittenIsStillDumped) {
    ASSERT_EQ(Save({"import", Backup(12)}).exitCode, 0);
    const std::filesystem::path folder = scratch / "save";
    // Files in the folder can still be listed and opened, but none can be created. SQLite normally
    // wants to make helper files beside a database in write-ahead mode even to read it, so the
    // dump has to manage without them.
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(Dump(), "Coins=12\n");
    // Given back before the test ends, because the scratch folder can't delete what lies in a
    // folder it may not write to.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    std::vector<std::string> names;
    for (const auto& f : std::filesystem::directory_iterator(folder)) names.push_back(f.path().filename());
    // Compares the whole listing, so a leftover -wal or -shm file would fail it. With one name
    // expected, the order of the listing doesn't matter.
    EXPECT_EQ(names, std::vector<std::string>{"progress.db"}) << "nothing made beside it";
}

}  // namespace
}  // namespace hk

// Files from outside that the program cannot use: each is refused with exit code 1 and a message naming
// the file (and the field), never a crash, and never after reading gigabytes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/DataFolder.h"
#include "engine/store/SqliteStore.h"
#include "tests/app/ProgramRunner.h"

namespace hk {
namespace {

std::string Shipped(const std::string& _name) {
    return test::ReadFile(std::filesystem::path(HK_DATA_DIR) / _name);
}

// The shipped file with the first occurrence of _from replaced by _to.
std::string Edited(const std::string& _name, const std::string& _from, const std::string& _to) {
    // When _from is missing the text comes back unchanged and the test is marked failed, so a
    // reworded shipped file cannot quietly turn a case into a run on good input. EXPECT is used
    // because ASSERT cannot stand in a function that returns a value.
    std::string text = Shipped(_name);
    const size_t at = text.find(_from);
    EXPECT_NE(at, std::string::npos) << _from;
    return at == std::string::npos ? text : text.replace(at, _from.size(), _to);
}

// Compared with Case::device, a std::string, so the text is compared and not the pointer.
constexpr const char* kPipe = "pipe";

struct Case {
    const char* what;
    std::string option;  // "--content", "--settings" or "import"
    std::string text;    // written to a file in the scratch folder; empty: the file is `device`
    std::string device;  // a path, or kPipe for a named pipe nobody writes to, made in the scratch folder
    std::vector<std::string> named;  // texts the message must hold besides the file's name
};

// Runs the program once for each case with a fresh scratch folder and looks for the file's path
// and the case's own texts in what it wrote to its error output.
TEST(BadInput, EveryFileThatCannotBeUsedIsRefusedWithItsNameAndExitCodeOne) {
    const std::string backupHead = R"({"format": "herdkeeper-progress", "version": 1, "values": )";
    // Each edited file differs from the shipped one in a single place, so the refusal can be laid
    // to that edit. The largest double is about 1.8e308: 1e400 and -2e999 are well-formed JSON
    // numbers that overflow it. The repeated keys are also well-formed text, which a lenient
    // reader would accept by keeping one of the two values. In the last case the 5,242,880 leading
    // spaces are legal JSON whitespace, so size alone is wrong with it: 4 MB is 4,194,304 bytes.
    const std::vector<Case> cases = {
        {"a number no double holds in the content",
         "--content",
         Edited("content.json", R"("timeForEggToHatch": 30)", R"("timeForEggToHatch": 1e400)"),
         "",
         {"creatures[1].timeForEggToHatch", "1e400", "too large"}},
        {"a number no double holds in the settings",
         "--settings",
         Edited("settings.json", R"("consent": {)", R"("consent": { "retries": -2e999,)"),
         "",
         {"consent.retries", "too large"}},
        {"a number no double holds in a backup",
         "import",
         backupHead + R"({"Coins": 1e400}})",
         "",
         {"values.Coins", "too large"}},
        {"a key written twice in the content",
         "--content",
         Edited("content.json", R"("timeForEggToHatch": 30)",
                R"("timeForEggToHatch": 30, "timeForEggToHatch": 5)"),
         "",
         {"creatures[1].timeForEggToHatch", "the key \"timeForEggToHatch\" appears more than once"}},
        {"a key written twice in the settings",
         "--settings",
         Edited("settings.json", R"("consent": {)", R"("consent": { "timeoutMs": 1,)"),
         "",
         {"consent.timeoutMs", "the key \"timeoutMs\" appears more than once"}},
        {"an endless content file", "--content", "", "/dev/zero", {"not a plain file"}},
        {"an endless backup", "import", "", "/dev/zero", {"not a plain file"}},
        {"a content file that is a pipe nobody writes to", "--content", "", kPipe, {"not a plain file"}},
        {"a settings file that is a pipe nobody writes to", "--settings", "", kPipe, {"not a plain file"}},
        {"a content file of 5 MB",
         "--content",
         std::string(5u << 20, ' ') + Shipped("content.json"),
         "",
         {"larger than 4 MB"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScratchFolder scratch;
        std::string file = c.device.empty() ? scratch.Write("input.json", c.text).string() : c.device;
        // Opening a pipe for plain reading blocks until a writer appears, and here none does. A
        // program that opened the file before looking at its kind would hang instead of exiting
        // with 1.
        if (c.device == kPipe) {
            file = (scratch / "pipe.json").string();
            ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        }
        const std::string data = (scratch / "save").string();
        // A backup is read by the save import command, while content and settings are options of a
        // game run, which is held to one frame so that a file accepted by mistake still ends the
        // run.
        const std::vector<std::string> args =
            c.option == "import"
                ? std::vector<std::string>{"save", "import", file, "--data-dir", data}
                : std::vector<std::string>{"--headless", "--frames", "1", c.option, file, "--data-dir", data};
        const test::ProgramResult r = test::RunHerdkeeper(args, scratch);
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_NE(r.err.find(file), std::string::npos) << r.err;
        for (const std::string& n : c.named)
            EXPECT_NE(r.err.find(n), std::string::npos) << n << " in " << r.err;
    }
}

// The first run makes progress.db, and must succeed or there would be no file to protect. Setting
// permissions this way replaces all the mode bits, leaving the owner's read bit, so the second run
// can open the save but not write to it.
TEST(BadInput, AReadOnlySaveFileStopsTheGameNamingIt) {
    test::ScratchFolder scratch;
    const std::string data = (scratch / "save").string();
    ASSERT_EQ(test::RunHerdkeeper({"--headless", "--frames", "1", "--data-dir", data}, scratch).exitCode, 0);
    const std::filesystem::path file = scratch / "save" / "progress.db";
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    const test::ProgramResult r =
        test::RunHerdkeeper({"--headless", "--frames", "1", "--data-dir", data}, scratch);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find(file.string() + ": the file is read-only"), std::string::npos) << r.err;
}

TEST(BadInput, WithVerboseAStoredValueOutOfRangeIsWarnedAboutOnTheTerminal) {
    test::ScratchFolder scratch;
    {
        // The block closes the store before the program opens the same file. The log is declared
        // first so that it outlives the store, which was opened with it.
        Log log;
        auto store = SqliteStore::Open(StoreFile(scratch / "save"), log);
        ASSERT_NE(store, nullptr);
        // Written straight through the store, below the game's own reading of the value, so the
        // number in the file really is -5.
        store->SetInt("Coins", -5);
    }
    const std::vector<std::string> args = {"--headless", "--frames", "120", "--data-dir",
                                           (scratch / "save").string()};
    const std::string warning = "warning: Saved value out of range: Coins = -5, read as 0";
    std::vector<std::string> verbose = args;
    verbose.push_back("--verbose");
    const test::ProgramResult loud = test::RunHerdkeeper(verbose, scratch);
    EXPECT_EQ(loud.exitCode, 0) << loud.err;
    EXPECT_NE(loud.err.find(warning), std::string::npos) << loud.err;
    // The same save without --verbose must leave the warning out of the error output.
    EXPECT_EQ(test::RunHerdkeeper(args, scratch).err.find(warning), std::string::npos);
}

}  // namespace
}  // namespace hk

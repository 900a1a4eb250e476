/*
 * Checks how the command line is read, at two levels. The CommandLine tests pass argument lists
 * straight to the parser and look at the mode, options and error it returns, without starting the
 * program. The Program tests run the real executable in a scratch folder and check its exit code
 * and which stream the text went to. Together they fix the exit codes: 0 for help, version and a
 * good run, 2 for an unknown option, 1 for a file that cannot be used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/AppOptions.h"
#include "tests/app/ProgramRunner.h"

namespace hk {
namespace {

// The arguments are views of string literals, which last as long as the program, so they stay
// valid after the vector itself is gone.
CommandLine Parse(std::vector<std::string_view> _args) { return ParseCommandLine(_args); }

TEST(CommandLine, ReadsEveryOptionInBothSpellings) {
    // The options that take a value alternate between the two spellings, a separate argument or
    // one joined by an equals sign; three are given each way.
    const CommandLine c = Parse({"--data-dir", "saves", "--content=c.json", "--settings", "s.json",
                                 "--seed=42", "--headless", "--frames", "30", "--screenshot=shot.png"});
    // Stops at a failed parse and prints the parser's own message, since the option checks below
    // would only add noise.
    ASSERT_EQ(c.mode, CommandLine::Mode::Play) << c.error;
    EXPECT_EQ(c.options.dataDir, "saves");
    EXPECT_EQ(c.options.contentFile, "c.json");
    EXPECT_EQ(c.options.settingsFile, "s.json");
    EXPECT_EQ(c.options.seed, 42u);
    EXPECT_TRUE(c.options.headless);
    EXPECT_EQ(c.options.frames, 30);
    EXPECT_EQ(c.options.screenshot, "shot.png");

    // No arguments at all means play. The frame count and the seed stay empty rather than zero, so
    // "not given" can be told apart from a number.
    const CommandLine plain = Parse({});
    EXPECT_EQ(plain.mode, CommandLine::Mode::Play);
    EXPECT_FALSE(plain.options.headless);
    EXPECT_FALSE(plain.options.frames.has_value());
    EXPECT_FALSE(plain.options.seed.has_value());
}

TEST(CommandLine, ModesAndSaveCommands) {
    struct Case {
        std::vector<std::string_view> args;
        CommandLine::Mode mode;
        std::string saveFile;
        std::string dataDir;
    };
    // An empty string means the field must have been left empty. The last two cases show that the
    // backup's name may stand before or after --data-dir.
    const std::vector<Case> cases = {
        {{"--help"}, CommandLine::Mode::Help, "", ""},
        {{"-h"}, CommandLine::Mode::Help, "", ""},
        {{"--version"}, CommandLine::Mode::Version, "", ""},
        {{"save", "dump"}, CommandLine::Mode::SaveDump, "", ""},
        {{"save", "dump", "--data-dir", "d"}, CommandLine::Mode::SaveDump, "", "d"},
        {{"save", "export", "out.json"}, CommandLine::Mode::SaveExport, "out.json", ""},
        {{"save", "import", "in.json", "--data-dir=d"}, CommandLine::Mode::SaveImport, "in.json", "d"},
        {{"save", "import", "--data-dir", "d", "in.json"}, CommandLine::Mode::SaveImport, "in.json", "d"},
    };
    for (const Case& c : cases) {
        const CommandLine parsed = Parse(c.args);
        EXPECT_EQ(parsed.mode, c.mode) << c.args[0] << " " << parsed.error;
        EXPECT_EQ(parsed.saveFile, c.saveFile);
        EXPECT_EQ(parsed.options.dataDir, c.dataDir);
    }
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
    // The groups are: unknown words; a frame count that is missing, not positive or not wholly a
    // number ("30x" must not pass as 30); a seed that is negative or too big for 64 bits; an empty
    // value; a value given to a plain switch; and save commands with too few or too many
    // arguments. --headless is valid by itself but refused after "save dump".
    const std::vector<std::vector<std::string_view>> wrong = {
        {"--fullscreen"},
        {"play"},
        {"--frames"},
        {"--frames", "0"},
        {"--frames", "-3"},
        {"--frames", "ten"},
        {"--frames", "30x"},
        {"--seed", "-1"},
        {"--seed", "99999999999999999999999"},
        {"--content"},
        {"--content="},
        {"--headless=yes"},
        {"save"},
        {"save", "erase"},
        {"save", "export"},
        {"save", "import", "a.json", "b.json"},
        {"save", "dump", "extra"},
        {"save", "dump", "--headless"},
    };
    for (const auto& args : wrong) {
        const CommandLine parsed = Parse(args);
        // Some lists hold a single argument, so the size is checked before the second is printed.
        EXPECT_EQ(parsed.mode, CommandLine::Mode::Error) << args[0] << (args.size() > 1 ? args[1] : "");
        EXPECT_FALSE(parsed.error.empty());
    }
}

TEST(Program, UnknownOptionPrintsTheUsageAndExitsWithTwo) {
    test::ScratchFolder scratch;
    const test::ProgramResult r = test::RunHerdkeeper({"--no-such-option"}, scratch);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("--no-such-option"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("usage: herdkeeper"), std::string::npos) << r.err;
    // The complaint and the usage go to the error stream alone, so a reader of standard output
    // gets nothing.
    EXPECT_TRUE(r.out.empty());
}

TEST(Program, HelpAndVersionGoToStandardOutput) {
    test::ScratchFolder scratch;
    const test::ProgramResult help = test::RunHerdkeeper({"--help"}, scratch);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("usage: herdkeeper"), std::string::npos);
    const test::ProgramResult version = test::RunHerdkeeper({"--version"}, scratch);
    EXPECT_EQ(version.exitCode, 0);
    // The whole output is compared, so an extra line or a missing line end fails too.
    EXPECT_EQ(version.out, std::string("herdkeeper ") + HK_VERSION + "\n");
}

TEST(Program, AFileThatCannotBeReadOrUsedExitsWithOneAndNamesIt) {
    test::ScratchFolder scratch;
    const std::string missing = (scratch / "missing-content.json").string();
    // A folder given where a file is expected: the path exists but cannot be read as a file.
    const std::string folder = scratch.Path().string();
    // JSON cut off inside its first list, so the file can be read but not parsed.
    const std::string broken = scratch.Write("broken-content.json", "{\"creatures\": [").string();
    // Without them the same run is fine.
    const test::ProgramResult good = test::RunHerdkeeper({"--headless", "--frames", "1"}, scratch);
    ASSERT_EQ(good.exitCode, 0) << good.err;
    // The bad path is the last argument of each list, which lets the checks below use args.back()
    // as the name the message must contain.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--headless", "--frames", "1", "--content", missing},
             {"--headless", "--frames", "1", "--settings", folder},
             {"--headless", "--frames", "1", "--content", broken},
         }) {
        const test::ProgramResult bad = test::RunHerdkeeper(args, scratch);
        EXPECT_EQ(bad.exitCode, 1) << args.back();
        EXPECT_NE(bad.err.find(args.back()), std::string::npos) << bad.err;
    }
}

}  // namespace
}  // namespace hk

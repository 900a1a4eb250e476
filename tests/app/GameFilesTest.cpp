/*
 * Checks where the game looks for its data, using folder trees laid out in a scratch folder. The
 * first two tests call GameFiles directly: one for the order of the places and the error when none
 * fits, one for the choice of the fonts folder. The last runs a copy of the real program and reads
 * from its error message which data it opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/GameFiles.h"
#include "frontend/TextCache.h"
#include "tests/app/ProgramRunner.h"

namespace hk {
namespace {

namespace fs = std::filesystem;

// Places the game's data is looked for in, as an installed game and a build folder lay them out.
TEST(GameFiles, InstalledFolderComesFirstThenTheBuildTreeAndElseEveryPlaceIsNamed) {
    test::ScratchFolder scratch;
    const fs::path bin = scratch / "usr/bin", installed = scratch / "usr/share/herdkeeper",
                   tree = scratch / "src/data";
    fs::create_directories(bin);
    struct Case {
        bool installedHasContent;
        bool treeHasContent;
        fs::path expected;  // empty: nothing found
    };
    const std::vector<Case> cases = {
        {true, true, installed},
        {false, true, tree},
        {true, false, installed},
        {false, false, {}},
    };
    for (const Case& c : cases) {
        // Both trees start empty in each round, or a content.json from the case before would
        // decide this one.
        fs::remove_all(installed);
        fs::remove_all(tree);
        fs::create_directories(installed / "fonts");  // a folder alone is not game data
        fs::create_directories(tree);
        if (c.installedHasContent) scratch.Write("usr/share/herdkeeper/content.json", "{}");
        if (c.treeHasContent) scratch.Write("src/data/content.json", "{}");

        // The program's folder is passed with a trailing slash, the form SDL_GetBasePath returns.
        const std::vector<fs::path> places = GameFiles::Places(bin.string() + "/", tree);
        std::string error;
        const std::optional<GameFiles> found = GameFiles::Find(places, error);
        if (c.expected.empty()) {
            ASSERT_FALSE(found.has_value());
            EXPECT_NE(error.find(installed.string()), std::string::npos) << error;
            EXPECT_NE(error.find(tree.string()), std::string::npos) << error;
        } else {
            ASSERT_TRUE(found.has_value()) << error;
            // Paths compare by their elements, not by what they lead to, so a result still holding
            // ".." would fail here.
            EXPECT_EQ(found->folder, c.expected);
            EXPECT_EQ(found->Skeletons(), c.expected / "skeletons");
        }
    }
}

TEST(GameFiles, FontsComeFromTheDataFolderWhenItCarriesThem) {
    test::ScratchFolder scratch;
    const GameFiles files{scratch.Path()};
    // The same object answers differently once the folder exists, so Fonts() must look at the disk
    // when called and not when built.
    EXPECT_EQ(files.Fonts(), fs::path(TextCache::kSystemFonts));
    fs::create_directories(scratch / "fonts");
    EXPECT_EQ(files.Fonts(), scratch / "fonts");
}

// A copy of the program in another tree reads the data laid out beside it, not the build tree's.
TEST(GameFiles, ACopiedProgramReadsTheDataBesideIt) {
    test::ScratchFolder scratch;
    const fs::path program = scratch / "usr/bin/herdkeeper";
    fs::create_directories(program.parent_path());
    fs::create_directories(scratch / "usr/share/herdkeeper/skeletons");
    std::error_code linked;
    // A link avoids copying the binary but can't cross file systems, hence the copy as a fallback.
    // A symbolic link wouldn't do, as the system would report the original's place as the
    // program's own.
    fs::create_hard_link(HK_BINARY, program, linked);
    if (linked) fs::copy_file(HK_BINARY, program);
    // Cut short on purpose: the program must stop on this file and name it, which shows the folder
    // it read from. Good data would leave no such trace.
    const fs::path content = scratch.Write("usr/share/herdkeeper/content.json", "{ \"creatures\": ");

    const test::ProgramResult r = test::RunProgram(
        {program.string(), "--headless", "--frames", "1", "--data-dir", (scratch / "save").string()},
        scratch);
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("content.json"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(HK_DATA_DIR), std::string::npos) << r.err;
}

}  // namespace
}  // namespace hk

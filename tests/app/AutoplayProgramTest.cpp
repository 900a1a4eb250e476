// The self-playing tour as the program runs it: from an empty data folder to the end of the tour, with
// the progress left in the save for the next launch.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/ProgramRunner.h"

namespace hk {
namespace {

TEST(AutoplayProgram, PlaysTheTourOnAnEmptyDataFolderAndSavesItsEnd) {
    test::ScratchFolder scratch;
    const std::string data = (scratch / "data").string();
    const test::ProgramResult run =
        test::RunHerdkeeper({"--headless", "--autoplay", "--data-dir", data}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Cloud Jumper unlocked"), std::string::npos) << run.out;
    const test::ProgramResult dump = test::RunHerdkeeper({"save", "dump", "--data-dir", data}, scratch);
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_NE(dump.out.find("TutorialStep=7\n"), std::string::npos) << dump.out;
    EXPECT_NE(dump.out.find("CloudJumperUnlocked=1\n"), std::string::npos) << dump.out;
    // Then on through creatures 3 and 4 to Dance Battle, its first level won with every star.
    for (const char* line :
         {"DanceBattleUnlocked=1\n", "DanceBattleLevelsComplete=1\n", "DanceBattle0Stars=3\n"})
        EXPECT_NE(dump.out.find(line), std::string::npos) << line << dump.out;
}

TEST(AutoplayProgram, AnswersTheBoxOfASaveFoundDamagedAndPlaysTheTourAfresh) {
    test::ScratchFolder scratch;
    std::filesystem::create_directories(scratch / "data");
    scratch.Write("data/progress.db", "not saved progress " + std::string(3000, '\x01'));
    const test::ProgramResult run =
        test::RunHerdkeeper({"--headless", "--autoplay", "--data-dir", (scratch / "data").string()}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("started afresh"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("Autoplay done"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace hk

/*
 * Runs the whole herdkeeper program through RunHerdkeeper and judges it from outside, by exit
 * code, printed text and the files it leaves in a scratch folder. The first test plays a short
 * headless game and then starts the program a second time to dump the save, so the values it sees
 * must have outlived the first run. The second test passes in a content file with one altered
 * field and expects the start to be refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/ProgramRunner.h"

namespace herd {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Parses without exceptions: a malformed line comes back as a discarded value, so callers must
// check is_discarded before using it.
std::vector<nlohmann::json> JsonLines(const std::string& _text) {
    std::vector<nlohmann::json> lines;
    std::stringstream in(_text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line, nullptr, false));
    return lines;
}

TEST(FirstLaunch, TwoSecondsOnAnEmptyDataFolderGiveTheFirstEggAndSaveIt) {
    hk::test::ScratchFolder scratch;
    const std::string save = (scratch / "save").string();
    const auto run = hk::test::RunHerdkeeper({"--headless", "--frames", "120", "--data-dir", save}, scratch);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const auto dump = hk::test::RunHerdkeeper({"save", "dump", "--data-dir", save}, scratch);
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_THAT(dump.out, HasSubstr("VibrationsAllowed=1\n"));
    // Either quality passes; what matters is that a 0 or a 1 was saved.
    EXPECT_THAT(dump.out, testing::ContainsRegex("DeviceQuality=[01]\n"));
    EXPECT_THAT(dump.out, HasSubstr("TutorialStep=1\n"));
    EXPECT_THAT(dump.out, HasSubstr("creature0_purchased=1\n"));

    std::vector<nlohmann::json> events;
    for (auto& line : JsonLines(hk::test::ReadFile(scratch / "save" / "analytics.jsonl"))) {
        ASSERT_FALSE(line.is_discarded());
        // The time differs from run to run. Without it the events can be compared as whole
        // objects, so an unexpected extra field fails the match too.
        line.erase("time");
        events.push_back(line);
    }
    EXPECT_THAT(events,
                Contains(nlohmann::json{{"name", "Character_Unlock"}, {"parameter", "0"}, {"value", 1}}));
    EXPECT_THAT(events, Contains(nlohmann::json{{"name", "Age_Select_Activated"}}));
}

TEST(FirstLaunch, AContentFileWithABadFieldStopsTheProgramNamingIt) {
    hk::test::ScratchFolder scratch;
    std::string text = hk::test::ReadFile(std::filesystem::path(HK_DATA_DIR) / "content.json");
    const std::string from = "\"ID\": 4,";
    // Stops here if the shipped text is laid out differently, since replace would throw on npos.
    ASSERT_NE(text.find(from), std::string::npos);
    text.replace(text.find(from), from.size(), "\"ID\": 40,");
    const auto content = scratch.Write("content.json", text).string();
    const auto run = hk::test::RunHerdkeeper(
        {"--headless", "--frames", "5", "--content", content, "--data-dir", (scratch / "save").string()},
        scratch);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(
        run.err,
        HasSubstr(content + ": creatures[4].ID: expected the record's index in the list, 4, found 40"));
}

}  // namespace
}  // namespace herd

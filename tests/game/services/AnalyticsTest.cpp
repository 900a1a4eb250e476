/*
 * Checks the way of an analytics event from the manager to its client, the check made at start-up,
 * and the client that writes events to disk. The manager tests put a MemoryAnalyticsClient into
 * the runtime's platform, keep hold of it and read back the events it gathered. The start-up test
 * holds and releases that client's check, so the flags can be seen before and after. The file
 * client is tested alone in temporary folders, with a fixed clock wherever the written lines are
 * compared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/FileAnalyticsClient.h"
#include "engine/platform/MemoryAnalyticsClient.h"
#include "game/minigames/cloud_jumper/CloudJumperEvents.h"
#include "game/minigames/dance_battle/DanceBattleEvents.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsStartUp.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"

namespace herd {
namespace {

using Event = hk::AnalyticsClient::Event;
namespace events = AnalyticsEvents;

struct AnalyticsFixture : ::testing::Test {
    AnalyticsFixture() {
        auto owned = std::make_unique<hk::MemoryAnalyticsClient>();
        // Taken before the move, which leaves owned null. From then on the pointer owns nothing
        // and must not be used after the runtime is gone.
        client = owned.get();
        rt.Platform().SetAnalytics(std::move(owned));
        manager = &rt.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
    }
    hk::test::TestRuntime rt;
    hk::MemoryAnalyticsClient* client = nullptr;
    AnalyticsManager* manager = nullptr;
};

TEST_F(AnalyticsFixture, EachOverloadHandsTheClientTheNameAndTypedParameterUnchanged) {
    manager->LogEvent(events::kAgeSelectActivated);
    manager->LogEvent(events::kCharacterUnlock, events::CreatureParameter(0), 1);
    manager->LogEvent(events::kEggTapped, events::CreatureParameter(12), 3);
    manager->LogEvent(events::kEggTapped, events::CreatureParameter(12), events::kEggHatchedValue);
    manager->LogEvent(events::kInteractableUnlocked, "Bath", 1);
    manager->LogEvent(events::CloudJumperLevel(4));
    manager->LogEvent(events::DanceBattleLevel(10));
    // 5,000,000,000 does not fit in 32 bits, so a value narrowed on its way would show up here.
    manager->LogEvent("Long", "big", int64_t{5'000'000'000});
    manager->LogEvent("Real", "ratio", 0.25);
    manager->LogEvent("Many", {{"a", 1}, {"b", std::string("two")}});

    const std::vector<Event> expected{
        {"Age_Select_Activated", {}},
        {"Character_Unlock", {{"0", 1}}},
        {"Egg_Tapped", {{"12", 3}}},
        {"Egg_Tapped", {{"12", std::string("Hatched")}}},
        {"Interactable_Unlocked", {{"Bath", 1}}},
        {"CloudJumper_Level4", {}},
        {"DanceBattle_Level10", {}},
        {"Long", {{"big", int64_t{5'000'000'000}}}},
        {"Real", {{"ratio", 0.25}}},
        {"Many", {{"a", 1}, {"b", std::string("two")}}},
    };
    EXPECT_EQ(client->events, expected);
}

// The names are shared with the analytics service's reports: a changed letter silently starts a new series.
TEST(AnalyticsEvents, NamesAreExactlyWhatTheServiceKnows) {
    // The literals repeat the names in full, so editing a constant fails the test. Holding both as
    // std::string makes the comparison one of letters, not of addresses.
    const std::vector<std::pair<std::string, std::string>> names{
        {events::kAgeSelectActivated, "Age_Select_Activated"},
        {events::kAgeSelectInput, "Age_Select_Input"},
        {events::kAgeParameter, "Age"},
        {events::kGdprActivated, "GDPR_Activated"},
        {events::kGdprAccepted, "GDPR_Accepted"},
        {events::kGdprDenied, "GDPR_Denied"},
        {events::kCharacterUnlock, "Character_Unlock"},
        {events::kInteractableUnlocked, "Interactable_Unlocked"},
        {events::kInteractableUsed, "Interactable_Used"},
        {events::kCharacterFed, "Character_Fed"},
        {events::kEggTapped, "Egg_Tapped"},
        {events::kEggHatchedValue, "Hatched"},
        {events::kEggAdWatched, "Egg_Ad_Watched"},
        {events::kEggFeedOne, "Egg_Feed_1"},
        {events::kEggFeedTwo, "Egg_Feed_2"},
        {events::kEggGrown, "Egg_Grown"},
        {events::kDanceBattleUnlocked, "DanceBattle_Unlocked"},
        {events::kCoinPickedUp, "Coin_Pickedup"},
        {events::kRubbishPickedUp, "Rubbish_Pickedup"},
        {events::kRightEnd, "Right_End"},
        {events::kLeftEnd, "Left_End"},
        {events::kMinigamePressed, "Minigame_Pressed"},
        {events::kCharacterPressed, "Character_Pressed"},
        {events::kWatchAdCoins, "Watch_Ad_Coins"},
        {events::kCloudJumperExit, "CloudJumper_Exit"},
        {events::CloudJumperLevel(0), "CloudJumper_Level0"},
        {events::kCloudJumperDeath, "CloudJumper_Death"},
        {events::kDanceBattleExit, "DanceBattle_Exit"},
        {events::kDanceBattleLose, "DanceBattle_Lose"},
        {events::DanceBattleLevel(3), "DanceBattle_Level3"},
    };
    for (const auto& [constant, literal] : names) EXPECT_EQ(constant, literal);
}

struct CheckCase {
    bool available;
    std::string status;
    std::vector<std::string> errorLines;
};

TEST(AnalyticsStartUp, CheckSetsBothFlagsWhenItFinishesAndEventsGoOutBeforeThat) {
    const std::vector<CheckCase> cases{
        {true, "Available", {}},
        {false,
         "Unavailable: cannot write /data",
         {"Could not resolve all analytics dependencies: Unavailable: cannot write /data"}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.status);
        hk::test::TestRuntime run;
        auto owned = std::make_unique<hk::MemoryAnalyticsClient>();
        hk::MemoryAnalyticsClient& check = *owned;
        run.Platform().SetAnalytics(std::move(owned));
        check.checkResult = {c.available, c.status};
        // Held before AnalyticsStartUp exists, since a check that could finish during the first
        // frames would hide the state in between.
        check.HoldCheck();
        AnalyticsManager& analytics = run.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
        run.CreateObject("AnalyticsStartUp").AddComponent<AnalyticsStartUp>();
        run.RunFrames(3);
        // Still one after three frames: the check is started once, not on each update.
        EXPECT_EQ(check.checksStarted, 1);
        EXPECT_FALSE(analytics.ReadyToUse());
        EXPECT_FALSE(analytics.SafeToUse());
        // Sent while both flags are false; it must reach the client at once, neither dropped nor
        // kept back until the check ends.
        analytics.LogEvent(events::kCoinPickedUp);
        EXPECT_EQ(check.events.size(), 1u);

        check.ReleaseCheck();
        // Releasing lets the check finish and waiting makes sure it has; the frames after that
        // give the result time to reach the flags.
        check.WaitForCheck();
        run.RunFrames(2);
        EXPECT_TRUE(analytics.ReadyToUse());
        // Ready means the check is over, safe means it succeeded, so the failing case ends with
        // true and false.
        EXPECT_EQ(analytics.SafeToUse(), c.available);
        std::vector<std::string> errors;
        for (const std::string& line : run.GetLog().Lines())
            if (line.starts_with(AnalyticsStartUp::kCheckFailedLine)) errors.push_back(line);
        EXPECT_EQ(errors, c.errorLines);
    }
}

// A missing file gives an empty list, because the stream fails to open and getline stops at once.
std::vector<std::string> ReadLines(const std::filesystem::path& _file) {
    std::ifstream in(_file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(FileAnalyticsClient, PastItsLimitTheFileBecomesTheOlderOneKeepingTheNewestEvents) {
    hk::test::TempFolder folder;
    const auto fixed = std::chrono::system_clock::time_point(std::chrono::milliseconds(1714555800250));
    // An event line here has 52 or 53 characters before its line end, so five fit into 300 bytes
    // and a sixth does not. The 24 events therefore overflow the file several times.
    constexpr std::uintmax_t kLimit = 300;
    std::vector<std::string> logged;
    for (int run = 0; run < 2; ++run) {  // a second launch goes on counting from the file's size
        hk::FileAnalyticsClient client(
            folder.Path(), [&] { return fixed; }, kLimit);
        for (int i = 0; i < 12; ++i) {
            // Numbers run from 0 to 23 across both clients, so each line is unique and a gap or a
            // repeat cannot go unnoticed.
            const Event event{"Event_" + std::to_string(logged.size()), {}};
            client.LogEvent(event);
            logged.push_back(hk::FileAnalyticsClient::JsonLine(event, fixed));
        }
    }
    const auto file = folder.Path() / hk::FileAnalyticsClient::kFileName;
    const auto older = folder.Path() / (std::string(hk::FileAnalyticsClient::kFileName) + ".1");
    EXPECT_LE(std::filesystem::file_size(file), kLimit);
    EXPECT_LE(std::filesystem::file_size(older), kLimit);
    std::vector<std::string> kept = ReadLines(older);
    for (const std::string& line : ReadLines(file)) kept.push_back(line);
    ASSERT_FALSE(kept.empty());
    // With 52 characters in the first line, at least six lines must survive (6 x 52 = 312), one
    // more than a single file holds.
    EXPECT_GE(kept.size() * logged.front().size(), kLimit) << "more than one file's worth is kept";
    // The survivors must be exactly the tail of what was logged, so only the oldest events may be
    // lost when the file is moved aside.
    const std::vector<std::string> newest(logged.end() - static_cast<long>(kept.size()), logged.end());
    EXPECT_EQ(kept, newest);
}

TEST(FileAnalyticsClient, AppendsOneJsonLinePerEventWithTimeNameParameterAndValue) {
    hk::test::TempFolder folder;
    const auto fixed = std::chrono::system_clock::time_point(std::chrono::milliseconds(1714555800250));
    {
        // The test has not made the nested folder, so the client must create it. The block closes
        // this client before the second one opens the same file.
        hk::FileAnalyticsClient client(folder.Path() / "nested", [&] { return fixed; });
        client.LogEvent({"Age_Select_Activated", {}});
        client.LogEvent({"Character_Unlock", {{"0", 1}}});
        client.LogEvent({"Egg_Tapped", {{"3", std::string("Hatched")}}});
        client.LogEvent({"Real", {{"ratio", 0.5}}});
        // Two parameters change the shape of the line: a single one is written as parameter and
        // value, several as a parameters list.
        client.LogEvent({"Many", {{"a", int64_t{5'000'000'000}}, {"b", std::string("x\"y")}}});
        // The byte 0xFF is never valid UTF-8; the line must hold the replacement character U+FFFD,
        // bytes EF BF BD, in its place.
        client.LogEvent({"Odd\xff name", {}});
    }
    // A second run appends rather than starting the file over.
    hk::FileAnalyticsClient again(folder.Path() / "nested", [&] { return fixed; });
    // This client is still open when the file is read below, so its line has to be readable
    // without waiting for the destructor.
    again.LogEvent({"Left_End", {}});

    const std::string t = R"({"time":"2024-05-01T09:30:00.250Z",)";
    EXPECT_EQ(
        ReadLines(folder.Path() / "nested" / "analytics.jsonl"),
        (std::vector<std::string>{
            t + R"("name":"Age_Select_Activated"})",
            t + R"("name":"Character_Unlock","parameter":"0","value":1})",
            t + R"("name":"Egg_Tapped","parameter":"3","value":"Hatched"})",
            t + R"("name":"Real","parameter":"ratio","value":0.5})",
            t + R"("name":"Many","parameters":[{"parameter":"a","value":5000000000},{"parameter":"b","value":"x\"y"}]})",
            t + "\"name\":\"Odd\xEF\xBF\xBD name\"}",
            t + R"("name":"Left_End"})",
        }));
}

TEST(FileAnalyticsClient, CheckReportsAFolderItCannotWriteTo) {
    hk::test::TempFolder folder;
    std::filesystem::create_directories(folder.Path());
    // An ordinary file takes the place of the data folder, so no folder can be made there. The
    // folder around it has to exist first, or this write would fail silently and the case would
    // turn into a second fresh one.
    std::ofstream(folder.Path() / "not-a-folder") << "x";
    struct Case {
        std::filesystem::path dataFolder;
        bool available;
    };
    for (const Case& c : {Case{folder.Path() / "fresh", true}, Case{folder.Path() / "not-a-folder", false}}) {
        SCOPED_TRACE(c.dataFolder);
        hk::AnalyticsClient::CheckResult result;
        {
            hk::FileAnalyticsClient client(c.dataFolder);
            // The callback writes into result by reference and may do so after this call returns,
            // so result lives outside the block and is read once the client is gone.
            client.CheckDependencies([&](const hk::AnalyticsClient::CheckResult& _r) { result = _r; });
        }  // the client joins its check when it goes
        EXPECT_EQ(result.available, c.available);
        EXPECT_EQ(result.status.starts_with("Available"), c.available) << result.status;
    }
}

}  // namespace
}  // namespace herd

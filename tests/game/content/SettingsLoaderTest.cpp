/*
 * Checks that settings are read from JSON, that a bad value is refused with its file and field
 * named, and that a good value reaches the game. The cases start from the shipped file and change
 * one value, so the rest of the document stays valid and the refusal can be put down to that
 * change. The last two tests follow a settings file further: one through GameScenes::Open to the
 * main menu, the other through a run of the whole program.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/content/GameScenes.h"
#include "game/content/SettingsLoader.h"
#include "game/core/Preloader.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuManager.h"
#include "tests/app/ProgramRunner.h"
#include "tests/support/TestRuntime.h"

namespace herd {
namespace {

using ::testing::HasSubstr;

// Parses the file anew on each call, so a case may alter its copy without affecting the next one.
nlohmann::json Shipped() { return nlohmann::json::parse(hk::test::ReadFile(GameScenes::kSettingsFile)); }

TEST(SettingsLoader, TheShippedFileGivesEveryValue) {
    const SettingsLoader::Result loaded = SettingsLoader::LoadFile(GameScenes::kSettingsFile);
    ASSERT_TRUE(loaded.settings) << loaded.error;
    const Settings& s = *loaded.settings;
    // Pins the start or end of the addresses and not the host, so moving the pages to another host
    // does not break this test.
    EXPECT_THAT(s.termsOfServiceUrl, ::testing::StartsWith("https://"));
    EXPECT_THAT(s.termsOfServiceUrl, ::testing::EndsWith("/tos/"));
    EXPECT_THAT(s.privacyPolicyUrl, ::testing::EndsWith("/privacy/"));
    EXPECT_THAT(s.consentConfigUrl, ::testing::EndsWith("/getconfig/pubvendors"));
    for (const std::string* id :
         {&s.advertApplicationId, &s.rewardedAdUnitId, &s.interstitialAdUnitId, &s.testDeviceId})
        EXPECT_FALSE(id->empty());
}

TEST(SettingsLoader, ABadValueIsRefusedNamingTheFileTheFieldAndWhatWasExpected) {
    struct Case {
        const char* pointer;  // the value to change, or to remove when the new value is null
        nlohmann::json value;
        const char* message;
    };
    const Case cases[] = {
        {"/webPages/privacyPolicy", "http://herdkeeper.example/privacy/",
         "s.json: webPages.privacyPolicy: expected a web address starting with https://"},
        {"/webPages/termsOfService", "https:///tos/",
         "s.json: webPages.termsOfService: expected a web address"},
        {"/webPages/termsOfService", "https://herdkeeper.example/a b", "webPages.termsOfService: expected"},
        {"/webPages/termsOfService", "javascript:alert(1)",
         "webPages.termsOfService: expected a web address"},
        {"/webPages/privacyPolicy", nullptr, "webPages.privacyPolicy: expected a web address"},
        {"/adverts/rewardedAdUnit", 12, "adverts.rewardedAdUnit: expected a text, found the number 12"},
        {"/adverts/testDevice", "my phone", "adverts.testDevice: expected an id of printable characters"},
        {"/consent/configUrl", "", "consent.configUrl: expected a text"},
        {"/adverts/bannerAdUnit", "x", "adverts.bannerAdUnit: unknown field"},
        {"/webPages", "https://herdkeeper.example/", "webPages: expected an object"},
        {"/consent/caFile", "/no/such/ca.pem",
         "consent.caFile: expected the path of a certificate file that exists, found the text "
         "\"/no/such/ca.pem\""},
        {"/consent/caFile", "/tmp", "consent.caFile: expected the path of a certificate file that exists"},
    };
    for (const Case& c : cases) {
        nlohmann::json doc = Shipped();
        const nlohmann::json::json_pointer at(c.pointer);
        // A null value stands for removal. For "/webPages/privacyPolicy" the parent pointer is
        // "/webPages" and the key erased from it is "privacyPolicy". Otherwise the assignment
        // replaces the value, or adds the key if it is absent, as with bannerAdUnit.
        if (c.value.is_null())
            doc[at.parent_pointer()].erase(at.back());
        else
            doc[at] = c.value;
        // Turning the document back into text sends it through the same parsing as a real file,
        // with "s.json" as the name used in errors.
        const SettingsLoader::Result loaded = SettingsLoader::Parse(doc.dump(), "s.json");
        EXPECT_FALSE(loaded.settings) << c.pointer;
        EXPECT_THAT(loaded.error, HasSubstr(c.message)) << c.pointer;
    }
    EXPECT_THAT(SettingsLoader::Parse("{\"webPages\": ", "s.json").error,
                HasSubstr("s.json: not valid JSON"));
    EXPECT_THAT(SettingsLoader::LoadFile("/no/such/settings.json").error,
                HasSubstr("/no/such/settings.json: cannot be read"));
}

TEST(SettingsLoader, TheFileNamedReachesTheMainMenusLinks) {
    hk::test::ScratchFolder scratch;
    nlohmann::json doc = Shipped();
    doc["webPages"]["privacyPolicy"] = "https://parents.example/privacy/";
    const auto file = scratch.Write("settings.json", doc.dump());
    hk::test::TestRuntime rt;
    ASSERT_EQ(GameScenes::Open(rt, std::filesystem::path(HK_DATA_DIR) / "content.json", file), std::nullopt);
    // The main menu is read after the switch to the main scene, not during loading.
    ASSERT_TRUE(rt.RunUntil([&] { return rt.Scenes().ActiveScene() == Preloader::kMainScene; }, 5.0));
    EXPECT_EQ(MenuManager::Instance().mainMenu->privacyUrl, "https://parents.example/privacy/");
}

// Runs the real program, so it covers the command line, the exit code and the error stream, which
// the tests above do not reach. The save folder lies inside the scratch folder to keep the run
// away from real saves.
TEST(SettingsLoader, TheProgramStopsOnABadSettingsFileNamingTheField) {
    hk::test::ScratchFolder scratch;
    nlohmann::json doc = Shipped();
    doc["consent"]["configUrl"] = "ftp://adverts.example/getconfig/pubvendors";
    const std::string file = scratch.Write("settings.json", doc.dump()).string();
    const auto run = hk::test::RunHerdkeeper(
        {"--headless", "--frames", "1", "--settings", file, "--data-dir", (scratch / "save").string()},
        scratch);
    // The refusal must show as a failing exit code as well as a message, so that a calling script
    // can notice it.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err,
                HasSubstr(file + ": consent.configUrl: expected a web address starting with https://"));
}

}  // namespace
}  // namespace herd

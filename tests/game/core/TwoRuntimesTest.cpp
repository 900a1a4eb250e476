/*
 * Runs two complete games side by side to show that managers, coins and the mute switch belong to
 * a runtime and not to the program. Static calls such as GameData::Coins() name no runtime, so
 * they reach whichever one a Runtime::Use scope has made current. The test changes one game, looks
 * at and changes the other in an inner scope, then returns to the first and reads both stores
 * directly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/store/PreferenceStore.h"
#include "game/content/GameScenes.h"
#include "game/core/GameData.h"
#include "game/core/Preloader.h"
#include "game/services/AudioManager.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuManager.h"
#include "tests/support/MainSceneRun.h"

namespace herd {
namespace {

// Two games in one program, each on the real main scene: the fixture's and a second one made after it.
struct TwoRuntimes : test::MainSceneRun {
    void OpenSecond() {
        hk::Runtime::Use use(second);
        ASSERT_EQ(GameScenes::Open(second, std::filesystem::path(HK_DATA_DIR) / "content.json"),
                  std::nullopt);
        // The main scene does not come up at once, so frames run until it is active, for at most
        // five seconds.
        ASSERT_TRUE(
            second.RunUntil([&] { return second.Scenes().ActiveScene() == Preloader::kMainScene; }, 5.0));
        second.RunFrames(2);
    }

    hk::test::TestRuntime second;
};

TEST_F(TwoRuntimes, EachKeepsItsOwnManagersCoinsAndMuteSwitchWhileTheyTakeTurns) {
    OpenSecond();
    hk::Runtime::Use first(rt);
    GameData::SetCoins(40);
    Open();
    AudioManager& audio = AudioManager::Instance();
    Tap(menus->mainMenu->sfxBtn.Get());
    // Run while the first game is still the current one, so the frame has to find its own
    // managers.
    second.RunFrames(1);  // the other game's frame in between changes nothing here

    EXPECT_TRUE(audio.sfxMuted);
    EXPECT_TRUE(GameData::SFXMuted());
    EXPECT_EQ(GameData::Coins(), 40);
    {
        // When this scope closes, the first game is current again, which the checks after it rely
        // on.
        hk::Runtime::Use other(second);
        EXPECT_NE(&AudioManager::Instance(), &audio);
        EXPECT_NE(&MenuManager::Instance(), menus);
        EXPECT_FALSE(AudioManager::Instance().sfxMuted);
        EXPECT_FALSE(GameData::SFXMuted());
        EXPECT_EQ(GameData::Coins(), 0);
        GameData::SetCoins(7);
        second.RunFrames(2);
    }
    rt.RunFrames(1);

    EXPECT_EQ(&AudioManager::Instance(), &audio);
    EXPECT_EQ(&MenuManager::Instance(), menus);
    EXPECT_EQ(GameData::Coins(), 40);
    // Read through the second runtime's own store, since GameData now answers for the first.
    EXPECT_EQ(second.Platform().Store().GetInt(GameData::kCoinsKey), 7);
    EXPECT_EQ(second.Platform().Store().GetInt(GameData::kSFXMutedKey), 0);
    EXPECT_EQ(rt.Platform().Store().GetInt(GameData::kSFXMutedKey), 1);
}

}  // namespace
}  // namespace herd

/*
 * Checks the menus as they stand after being built in two ways: by the factory alone in a bare
 * runtime, and by opening the whole game from its content file. Either way the main menu must end
 * up alone on the stack. Both tests let frames run after building before they look, and both read
 * the log for complaints, the first allowing no line at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RectTransform.h"
#include "game/content/GameScenes.h"
#include "game/core/Preloader.h"
#include "game/minigames/MinigameModule.h"
#include "game/services/AudioManager.h"
#include "game/ui/MenuFactory.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MessageBox.h"
#include "game/ui/MessageBoxPictures.h"
#include "tests/support/TestRuntime.h"

namespace herd {
namespace {

TEST(MenuFactory, BuildsEveryMenuHiddenButTheMainMenuAndAMessageBoxReadyToAsk) {
    hk::test::TestRuntime rt;
    rt.CreateObject("AudioManager").AddComponent<AudioManager>();
    MenuManager& menus = MenuFactory::Build(rt, nullptr, {}, {}, MinigameModules::Menus());
    rt.RunFrames(1);

    ASSERT_EQ(menus.MenuStack().size(), 1u);
    EXPECT_EQ(menus.CurrentMenu(), menus.mainMenu.Get());
    const hk::GameObject& canvas = *rt.FindObject(MenuFactory::kMenuCanvasName);
    // A new menu on this canvas has to raise this count. Each child must also carry an IMenu, so a
    // plain object placed here fails the loop below.
    EXPECT_EQ(canvas.ChildCount(), 13u);
    for (const auto& holder : canvas.Children()) {
        const IMenu* menu = holder->GetComponent<IMenu>();
        ASSERT_NE(menu, nullptr) << holder->Name();
        EXPECT_EQ(menu->IsPanelShowing(), menu == menus.mainMenu.Get()) << holder->Name();
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(rt.GetLog().Lines().empty()) << rt.GetLog().Lines().front();

    for (const char* picture :
         {MessageBoxPictures::kTick, MessageBoxPictures::kCross, MessageBoxPictures::kAdvert}) {
        const auto* found = rt.Pictures().Find(picture);
        ASSERT_NE(found, nullptr) << picture;
        // Being registered is not enough: the picture is painted into a list of its own, and one
        // that draws nothing fails.
        hk::DrawList painted;
        found->paint(painted, found->size);
        EXPECT_GT(painted.Size(), 0u) << picture;
    }

    // Buttons a small child's finger hits without aiming.
    MessageBox& box = MessageBox::Instance();
    for (const auto* button : {&box.yesBtn, &box.noBtn, &box.okayBtn, &box.yesAdBtn, &box.exitBtn}) {
        const auto& rect = *(*button)->Object().GetComponent<hk::RectTransform>();
        // Measured as placed on the screen, not in the button's own units, since that is the size
        // a finger meets.
        const hk::Rect onScreen = rect.ScreenPlacement(rect.LocalRect()).box;
        EXPECT_GE(onScreen.w, 200.0f) << (*button)->Object().Name();
        EXPECT_GE(onScreen.h, 120.0f) << (*button)->Object().Name();
    }
}

TEST(MenuFactory, TheMainSceneOpensOnTheMainMenuOverTheWorld) {
    hk::test::TestRuntime rt;
    ASSERT_EQ(GameScenes::Open(rt, std::filesystem::path(HK_DATA_DIR) / "content.json"), std::nullopt);
    // The main scene is not active as soon as Open returns, so frames run until it is, for 5
    // seconds at most.
    ASSERT_TRUE(rt.RunUntil([&] { return rt.Scenes().ActiveScene() == Preloader::kMainScene; }, 5.0));
    rt.RunFrames(2);

    MenuManager& menus = MenuManager::Instance();
    ASSERT_EQ(menus.MenuStack().size(), 1u);
    EXPECT_EQ(menus.CurrentMenu(), menus.mainMenu.Get());
    EXPECT_TRUE(menus.mainMenu->IsPanelShowing());
    EXPECT_TRUE(menus.worldViewMenu);
    EXPECT_FALSE(MessageBox::Instance().IsShowingDialog());
    // Other lines may appear in the log of a whole game; only these two kinds of complaint fail
    // the test.
    for (const std::string& line : rt.GetLog().Lines()) {
        EXPECT_EQ(line.find("MsgBox:"), std::string::npos) << line;
        EXPECT_EQ(line.find("was needed in the scene"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace herd

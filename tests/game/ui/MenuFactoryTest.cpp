#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RectTransform.h"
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
    MenuManager& menus = MenuFactory::Build(rt, nullptr);
    rt.RunFrames(1);

    ASSERT_EQ(menus.MenuStack().size(), 1u);
    EXPECT_EQ(menus.CurrentMenu(), menus.mainMenu.Get());
    const hk::GameObject& canvas = *rt.FindObject(MenuFactory::kMenuCanvasName);
    EXPECT_EQ(canvas.ChildCount(), 12u);
    for (const auto& holder : canvas.Children()) {
        const IMenu* menu = holder->GetComponent<IMenu>();
        ASSERT_NE(menu, nullptr) << holder->Name();
        EXPECT_EQ(menu->IsPanelShowing(), menu == menus.mainMenu.Get()) << holder->Name();
    }
    EXPECT_TRUE(rt.GetLog().Lines().empty()) << rt.GetLog().Lines().front();

    for (const char* picture : {MessageBoxPictures::kTick, MessageBoxPictures::kCross, MessageBoxPictures::kAdvert}) {
        const auto* found = rt.Pictures().Find(picture);
        ASSERT_NE(found, nullptr) << picture;
        hk::DrawList painted;
        found->paint(painted, found->size);
        EXPECT_GT(painted.Size(), 0u) << picture;
    }

    // Buttons a small child's finger hits without aiming.
    MessageBox& box = MessageBox::Instance();
    for (const auto* button : {&box.yesBtn, &box.noBtn, &box.okayBtn, &box.yesAdBtn, &box.exitBtn}) {
        const auto& rect = *(*button)->Object().GetComponent<hk::RectTransform>();
        const hk::Rect onScreen = rect.ScreenPlacement(rect.LocalRect()).box;
        EXPECT_GE(onScreen.w, 200.0f) << (*button)->Object().Name();
        EXPECT_GE(onScreen.h, 120.0f) << (*button)->Object().Name();
    }
}

}  // namespace
}  // namespace herd

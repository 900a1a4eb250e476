// Draws the main menu and the world view with the creature shop open as the headless front end draws
// them, from the real main scene, and keeps each picture in build/<preset>/screenshots/ to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/ads/PWConsentForm.h"
#include "game/ui/MenuCreatureCollectionPopup.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuWorldView.h"
#include "game/world/TutorialManager.h"
#include "tests/support/HeadlessShot.h"
#include "tests/support/MainSceneRun.h"

namespace herd {
namespace {

struct MenuScreenshot : test::MainSceneRun {
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(canvas.Open(rt)); }
    void Render(const std::string& _file) { canvas.Save(hk::test::ScreenCanvas::ShotsFolder() / _file); }
    SDL_Color Pixel(hk::Vec2 _at) const { return canvas.Pixel(_at); }

    hk::test::ScreenCanvas canvas;
};

bool White(SDL_Color _c) { return _c.r > 240 && _c.g > 240 && _c.b > 240; }
bool Green(SDL_Color _c) { return _c.g > _c.r + 40 && _c.g > _c.b + 40; }

TEST_F(MenuScreenshot, TheMainMenuAndTheShopOverTheWorld) {
    // Half way through the tour: an adult, 40 coins, the tour's egg waiting in the shop.
    TutorialManager::SetStep(3);
    GameData::SetCoins(40);
    GameData::SetHasPickedAge(true);
    // Old enough to be asked about adverts, where the question must be asked, and answered before.
    GameData::SetPlayerAge(16);
    rt.Platform().Store().SetInt(Plumwick::PWConsentForm::kHasPickedConsentManuallyKey, 1);
    Save().Own(0, Creature::Form::Adult, {-300.0f, 0.0f});
    Open();
    menus->consentMenu->downloadedEEALocation = true;
    menus->consentMenu->isInEEAOrUnknown = true;
    menus->ClearToMainMenu(true);
    rt.RunSeconds(1.0);
    Render("menu_main.png");
    MenuMain& main = *menus->mainMenu;
    // The play sign is white on the green button.
    EXPECT_TRUE(White(Pixel(hk::test::ScreenOf(main.playBtn->Object()) + hk::Vec2{-20.0f, 0.0f})));

    Tap(main.playBtn.Get());
    rt.RunSeconds(0.5);
    Render("menu_world_view.png");
    Tap(menus->worldViewMenu->creatureCollectionBtn.Get());
    rt.RunSeconds(0.5);
    Render("menu_world_shop.png");
    const PurchaseCreatures& offered = menus->creatureCollectionMenu->creaturePurchaseBtns[1];
    EXPECT_TRUE(Green(Pixel(hk::test::ScreenOf(*offered.greenBtn) + hk::Vec2{100.0f, 0.0f})));
}

}  // namespace
}  // namespace herd

// Draws the message box over the main menu as the player sees it and keeps each picture in
// build/<preset>/screenshots/ to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/ui/RectTransform.h"
#include "game/services/AudioManager.h"
#include "game/ui/MenuFactory.h"
#include "game/ui/MessageBox.h"
#include "game/ui/MessageBoxPictures.h"
#include "tests/support/HeadlessShot.h"
#include "tests/support/TestRuntime.h"

namespace herd {
namespace {

struct MessageBoxScreenshot : ::testing::Test {
    // A canvas that fails to open ends SetUp at once, before the menus are built. The frame run at
    // the end lets the new objects update before the first picture is taken.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(canvas.Open(rt));
        rt.CreateObject("AudioManager").AddComponent<AudioManager>();
        MenuFactory::Build(rt, nullptr);
        rt.RunFrames(1);
    }
    void Render(const std::string& _file) { canvas.Save(hk::test::ScreenCanvas::ShotsFolder() / _file); }
    SDL_Color Pixel(hk::Vec2 _at) const { return canvas.Pixel(_at); }
    // A point of a button's picture, in fractions of the picture (from its top left).
    hk::Vec2 OnPicture(const hk::Button& _button, hk::Vec2 _fraction) const {
        // The picture has to be the button's first child and carry a RectTransform; neither is
        // checked here. With a box at x 100 and 200 wide, a fraction of 0.2 gives x 140.
        const hk::GameObject& picture = *_button.Object().Child(0);
        const auto& rect = *picture.GetComponent<hk::RectTransform>();
        const hk::Rect box = rect.ScreenPlacement(rect.LocalRect()).box;
        return {box.x + box.w * _fraction.x, box.y + box.h * _fraction.y};
    }

    // Declared before the canvas that is opened on it, so the canvas is destroyed first.
    hk::test::TestRuntime rt;
    hk::test::ScreenCanvas canvas;
};

// The sums are done as int, so adding 60 to a bright channel does not wrap past 255. White and
// grey fail all three tests, as their channels are equal.
bool Green(SDL_Color _c) { return _c.g > _c.r + 60 && _c.g > _c.b + 60; }
bool Red(SDL_Color _c) { return _c.r > _c.g + 80 && _c.r > _c.b + 60; }
// Red must also stand above green, so a pure blue does not pass.
bool Purple(SDL_Color _c) { return _c.b > _c.g + 50 && _c.r > _c.g + 20; }

TEST_F(MessageBoxScreenshot, TheMessageBoxOverTheMainMenuShowsItsPicturesOnBigButtons) {
    Render("main_menu.png");
    // Taken before the box is shown, as the reference for the same point once the box has dimmed
    // the menu: each channel must lose over 30 percent, so 200 has to fall below 140.
    const SDL_Color sky = Pixel({60, 60});

    MessageBox& box = MessageBox::Instance();
    box.Show("Watch Ad", "Watch an advert to gain 30 Coins!", MsgBoxType::YesNoAd, {},
             MessageBoxPictures::kCoinsOffer);
    rt.RunFrames(1);
    Render("message_box_advert.png");
    const SDL_Color dimmed = Pixel({60, 60});
    EXPECT_LT(dimmed.r, sky.r * 0.7);
    EXPECT_LT(dimmed.g, sky.g * 0.7);
    EXPECT_LT(dimmed.b, sky.b * 0.7);
    EXPECT_TRUE(Purple(Pixel(OnPicture(*box.yesAdBtn, {0.2f, 0.5f}))));
    EXPECT_TRUE(Red(Pixel(OnPicture(*box.exitBtn, {0.5f, 0.5f}))));

    // Answers the first box before the next is shown, so the second picture holds the yes and no
    // buttons.
    box.FinishMsgBoxDialog(MsgBoxResponse::No);
    box.Show("Can't Afford", "You need more coins to unlock this Egg!", MsgBoxType::YesNo, {},
             MessageBoxPictures::kCantAfford);
    rt.RunFrames(1);
    Render("message_box_yes_no.png");
    // The fractions are tied to the artwork: a redrawn picture may have another colour at that
    // spot.
    EXPECT_TRUE(Green(Pixel(OnPicture(*box.yesBtn, {0.62f, 0.5f}))));
    EXPECT_TRUE(Red(Pixel(OnPicture(*box.noBtn, {0.5f, 0.5f}))));
}

}  // namespace
}  // namespace herd

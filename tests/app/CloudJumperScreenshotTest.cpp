// Draws Cloud Jumper as the headless front end draws it, from the real main scene: a run in progress, the
// panel of a won level and the panel of a fall, each kept in build/<preset>/screenshots/ to look at.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "frontend/DrawListRenderer.h"
#include "frontend/SdlPtr.h"
#include "tests/support/CloudJumperRun.h"

namespace herd {
namespace {

const std::filesystem::path kShots = std::filesystem::path(HK_BINARY).parent_path() / "screenshots";

struct CloudJumperScreenshot : test::CloudJumperRun {
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_TRUE(surface);
        sdlRenderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        ASSERT_TRUE(sdlRenderer) << SDL_GetError();
        renderer = std::make_unique<hk::DrawListRenderer>(sdlRenderer.get(), rt.Pictures());
        std::string error;
        ASSERT_TRUE(renderer->OpenFonts(error)) << error;
    }
    void TearDown() override {
        renderer.reset();
        sdlRenderer.reset();
        surface.reset();
        TTF_Quit();
    }
    void Render(const std::string& _file) {
        rt.RunFrames(1);
        renderer->Render(rt.GetDrawList(), hk::Letterbox::Fit({1920.0f, 1080.0f}));
        SDL_RenderPresent(sdlRenderer.get());
        std::filesystem::create_directories(kShots);
        EXPECT_EQ(IMG_SavePNG(surface.get(), (kShots / _file).string().c_str()), 0) << IMG_GetError();
    }
    hk::SurfacePtr surface;
    hk::RendererPtr sdlRenderer;
    std::unique_ptr<hk::DrawListRenderer> renderer;
};

TEST_F(CloudJumperScreenshot, ARunTheWinPanelAndTheFallPanel) {
    OpenCloudJumper();
    Climb(3);
    rt.RunSeconds(0.2);
    Render("cloud_jumper_run.png");
    // The creature stands clear of the jump buttons.
    const hk::Vec2 feet = hk::SceneToScreen(cj->creature->WorldPosition());
    EXPECT_LT(feet.y, hk::test::ScreenOf(play->leftBtn->Object()).y - 150.0f);

    Climb(cj->CurrentLevel().layerAmount - 3);
    rt.RunSeconds(1.0);
    Render("cloud_jumper_won.png");
    Tap(end->homeBtn.Get());

    OpenCloudJumper();
    Climb(4);
    Reshape(cj->step, {0, 0, 0, 0, 0});
    Jump(Column() == 4 ? -1 : 1);
    rt.RunSeconds(1.0);
    Render("cloud_jumper_fall.png");
}

}  // namespace
}  // namespace herd

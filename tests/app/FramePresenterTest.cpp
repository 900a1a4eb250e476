/*
 * Shows draw lists through a presenter that paints on a surface in memory, so a test can read and
 * change single pixels to learn what was drawn. The fixture builds the surface, the SDL renderer
 * on it and the list drawer on that, and takes them down in reverse. One test plants a mark
 * between two Show calls to tell a redraw from a skipped frame, and another compares the light
 * mode's pixels with the full mode's. The last needs no fixture, since it checks how the mode is
 * chosen from an environment variable and the kind of renderer.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "frontend/FramePresenter.h"

namespace hk {
namespace {

// A presenter on a software renderer's surface, with a frame of a few shapes, a text and a picture.
class FramePresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        // BuildFrame asks for this picture by its name. The radii are half the given size, so
        // 64x64 gives 32 both ways.
        pictures.Register("dot", {64, 64}, [](DrawList& _l, Vec2 _size) {
            _l.AddEllipse({}, _size * 0.5f, _size * 0.5f, Color::Rgb(255, 220, 90), Color::Rgb(250, 160, 40));
        });
        // A quarter of the 1920x1080 canvas both ways, so canvas point (680, 600) lands on pixel
        // (170, 150). RGBA32 has four bytes to a pixel, which Pixel() counts on.
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 480, 270, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_TRUE(surface);
        sdl.reset(SDL_CreateSoftwareRenderer(surface.get()));
        ASSERT_TRUE(sdl) << SDL_GetError();
        drawer = std::make_unique<DrawListRenderer>(sdl.get(), pictures);
        std::string error;
        ASSERT_TRUE(drawer->OpenFonts(error)) << error;
    }
    // Left to the members' destructors, these would go after TTF_Quit, when fonts can no longer be
    // closed. The renderer paints into the surface's memory, so it goes before the surface.
    void TearDown() override {
        drawer.reset();
        sdl.reset();
        surface.reset();
        TTF_Quit();
    }

    // The defaults are the base frame, and a test overrides one argument to change one thing.
    // Clearing first makes a rebuilt list equal to a new one.
    static void BuildFrame(DrawList& _list, Color _panel = Color::Rgb(40, 90, 200),
                           const char* _text = "Play", float _corner = 20.0f) {
        _list.Clear();
        _list.AddRect({0, 0, 1920, 1080}, Color::Rgb(120, 200, 255));
        const Vec2 triangle[] = {{10, 10}, {20, 10}, {20, _corner}};
        _list.AddPolygon(triangle, Color{});
        _list.AddRoundedRect({}, {600, 300, 720, 480}, 40, _panel, _panel);
        _list.AddText({700, 400, 520, 120}, _text, 80, Color::Rgb(255, 255, 255));
        _list.AddPicture({100, 100, 128, 128}, "dot", Color{});
    }
    // Returns a reference so a test can write a pixel as well as read it. The pitch is the row
    // length in bytes, hence the byte pointer and _x * 4. The position isn't checked and must lie
    // on the surface.
    uint32_t& Pixel(int _x, int _y) {
        return *reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + _y * surface->pitch +
                                            _x * 4);
    }

    PictureLibrary pictures;
    SurfacePtr surface;
    RendererPtr sdl;
    std::unique_ptr<DrawListRenderer> drawer;
};

TEST_F(FramePresenterTest, AStillFrameIsNotDrawnAgainButAnyChangeIs) {
    struct Case {
        const char* what;
        // Gets the presenter too, so a case can change its state and not just the list.
        std::function<void(DrawList&, FramePresenter&)> change;
        bool draws;
    };
    const Case cases[] = {
        {"the same list built again", [](DrawList& _l, FramePresenter&) { BuildFrame(_l); }, false},
        {"a colour", [](DrawList& _l, FramePresenter&) { BuildFrame(_l, Color::Rgb(40, 90, 201)); }, true},
        {"one letter", [](DrawList& _l, FramePresenter&) { BuildFrame(_l, Color::Rgb(40, 90, 200), "Plan"); },
         true},
        {"a corner moved",
         [](DrawList& _l, FramePresenter&) { BuildFrame(_l, Color::Rgb(40, 90, 200), "Play", 20.5f); }, true},
        {"one shape more",
         [](DrawList& _l, FramePresenter&) {
             BuildFrame(_l);
             _l.AddRect({0, 0, 4, 4}, Color{});
         },
         true},
        {"the window's picture lost",
         [](DrawList& _l, FramePresenter& _p) {
             BuildFrame(_l);
             _p.Invalidate();
         },
         true},
    };
    // A new presenter has shown nothing yet, so its first Show must draw even though the surface
    // still holds the last case's picture.
    for (const Case& c : cases) {
        FramePresenter presenter(sdl.get(), *drawer, FramePresenter::Mode::Full);
        DrawList list;
        BuildFrame(list);
        ASSERT_TRUE(presenter.Show(list)) << c.what;
        // Plain sky that no case recolours or covers, so a redraw must bring back exactly this
        // value.
        const uint32_t shown = Pixel(20, 200);
        Pixel(20, 200) = 0x12345678;  // a mark a redraw would paint over
        // A second list object, so a still frame has to be recognised by its contents.
        DrawList next;
        c.change(next, presenter);
        EXPECT_EQ(presenter.Show(next), c.draws) << c.what;
        EXPECT_EQ(Pixel(20, 200), c.draws ? shown : 0x12345678u) << c.what;
    }
}

TEST_F(FramePresenterTest, TheLightModeDrawsAQuarterOfThePixelsAndScalesThemToTheWholeCanvas) {
    DrawList list;
    BuildFrame(list);
    FramePresenter full(sdl.get(), *drawer, FramePresenter::Mode::Full);
    ASSERT_TRUE(full.Show(list));
    // Canvas points (680, 600), on the panel below the text, and (80, 800), on bare sky: flat
    // colour where scaling can't mix in a neighbour.
    const uint32_t panelFull = Pixel(170, 150), skyFull = Pixel(20, 200);
    // Wipes the full picture, or the checks below could pass on its leftovers.
    SDL_FillRect(surface.get(), nullptr, 0);
    FramePresenter light(sdl.get(), *drawer, FramePresenter::Mode::Light);
    ASSERT_TRUE(light.Show(list));
    // Makes sure the equal pixels come from the light path and not from a presenter that went over
    // to full drawing.
    ASSERT_EQ(light.DrawingMode(), FramePresenter::Mode::Light);
    // Inside the flat areas the scaled picture is the full one.
    EXPECT_EQ(Pixel(170, 150), panelFull);
    EXPECT_EQ(Pixel(20, 200), skyFull);
    EXPECT_FALSE(light.Show(list));
}

TEST(FramePresenter, TheModeFollowsTheRasteriserUnlessForced) {
    struct Case {
        const char* forced;
        bool software;
        FramePresenter::Mode mode;
    };
    // A known word wins over the renderer's kind. An unknown one such as "sideways" counts as
    // unset, so a software renderer still gets Light.
    for (const Case& c :
         {Case{nullptr, false, FramePresenter::Mode::Full}, Case{nullptr, true, FramePresenter::Mode::Light},
          Case{"full", true, FramePresenter::Mode::Full}, Case{"light", false, FramePresenter::Mode::Light},
          Case{"sideways", true, FramePresenter::Mode::Light}}) {
        if (c.forced)
            setenv(FramePresenter::kModeVariable, c.forced, 1);
        else
            unsetenv(FramePresenter::kModeVariable);
        EXPECT_EQ(FramePresenter::ChooseMode(c.software), c.mode)
            << (c.forced ? c.forced : "-") << c.software;
    }
    // The environment belongs to the whole test process, so a forced mode would carry over into
    // later tests.
    unsetenv(FramePresenter::kModeVariable);
}

}  // namespace
}  // namespace hk

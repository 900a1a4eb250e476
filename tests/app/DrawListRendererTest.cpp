/*
 * Paints draw lists into a surface in memory through SDL's software renderer and reads the pixels
 * back, so no window is needed. A drawing test calls Open with a surface size, fills the shared
 * list, calls Render and then samples the surface. Shapes are placed in canvas units of 1920x1080
 * but pixels are read in surface units, so at 480x270 a canvas position is divided by four.
 * Neither Open nor Render clears the list: a test that draws another scene clears it first.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "frontend/DrawListRenderer.h"

namespace hk {
namespace {

// A software renderer on a surface of any size, with the fonts open.
class DrawListRendererTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    // Released from the top down: the renderer draws through sdlRenderer, which draws on the
    // surface. Left to the members' destructors, this would happen after TTF_Quit, too late for
    // the fonts the renderer opened.
    void TearDown() override {
        renderer.reset();
        sdlRenderer.reset();
        surface.reset();
        TTF_Quit();
    }

    // May be called again within a test to change the size or start clean; the old objects go in
    // the same order as in TearDown. Pictures and the list survive.
    void Open(int _w, int _h) {
        renderer.reset();
        sdlRenderer.reset();
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, _w, _h, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_TRUE(surface);
        sdlRenderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        ASSERT_TRUE(sdlRenderer) << SDL_GetError();
        renderer = std::make_unique<DrawListRenderer>(sdlRenderer.get(), pictures);
        std::string error;
        ASSERT_TRUE(renderer->OpenFonts(error)) << error;
    }
    void Render() {
        renderer->Render(list,
                         Letterbox::Fit({static_cast<float>(surface->w), static_cast<float>(surface->h)}));
        SDL_RenderPresent(sdlRenderer.get());
    }
    // RGBA32 means the bytes lie as red, green, blue, alpha on any machine. Rows are pitch bytes
    // apart, which may be more than four times the width. The position is not checked, so it must
    // lie on the surface.
    SDL_Color Pixel(int _x, int _y) const {
        const uint8_t* p = static_cast<const uint8_t*>(surface->pixels) + _y * surface->pitch + _x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // Alpha is left out of the comparison.
    static void ExpectNear(SDL_Color _got, SDL_Color _want, int _tolerance, const char* _where) {
        EXPECT_NEAR(_got.r, _want.r, _tolerance) << _where;
        EXPECT_NEAR(_got.g, _want.g, _tolerance) << _where;
        EXPECT_NEAR(_got.b, _want.b, _tolerance) << _where;
    }

    // Declared before the renderer that is built on it, so it is also destroyed after it.
    PictureLibrary pictures;
    DrawList list;
    SurfacePtr surface;
    RendererPtr sdlRenderer;
    std::unique_ptr<DrawListRenderer> renderer;
};

TEST_F(DrawListRendererTest, TheCanvasIsLetterboxedWithCalmBars) {
    Open(1000, 1000);  // square: bars above and below a 1000x562.5 canvas
    list.AddRect({0, 0, 1920, 1080}, Color::Rgb(200, 0, 0));
    list.AddRect({-500, -500, 3000, 3000},
                 Color::Rgb(0, 200, 0, 128));  // spills out: must not reach the bars
    Render();
    // The scale is 1000 / 1920, so the canvas is 562.5 high and covers rows 218.75 to 781.25. Rows
    // 210 and 790 lie just in the bars, 230 and 770 just in the canvas.
    for (int y : {0, 100, 210, 790, 999}) ExpectNear(Pixel(500, y), DrawListRenderer::kBarColor, 0, "bar");
    // Green 200 at alpha 128 over red 200 leaves 200 * 127 / 255 of the red and adds 200 * 128 /
    // 255 of green, about 100 each.
    for (int y : {230, 500, 770}) ExpectNear(Pixel(500, y), {100, 100, 0, 255}, 2, "canvas");
}

TEST_F(DrawListRendererTest, GradientsRunTopToBottomAndBothPolygonPathsAgree) {
    const auto draw = [&](DrawListRenderer::PolygonPath _path) {
        Open(480, 270);  // a quarter of the canvas in each direction
        renderer->SetPolygonPath(_path);
        list.Clear();
        list.AddRect({0, 0, 1920, 1080}, Color::Rgb(255, 255, 255));
        list.AddRoundedRect({}, {200, 100, 1200, 800}, 120, Color::Rgb(255, 0, 0), Color::Rgb(0, 0, 255));
        list.AddEllipse(Affine::Make({1500, 700}, 30, {1, 1}), {}, {300, 150}, Color::Rgb(0, 160, 0, 160),
                        Color::Rgb(0, 160, 0, 160));
        Render();
        // Copied out because the next Open destroys the surface.
        std::vector<uint8_t> pixels(static_cast<size_t>(surface->pitch) * surface->h);
        std::memcpy(pixels.data(), surface->pixels, pixels.size());
        return pixels;
    };
    const std::vector<uint8_t> runs = draw(DrawListRenderer::PolygonPath::Runs);
    // Row 26 is just inside the top of the rectangle, row 224 just inside its bottom.
    ExpectNear(Pixel(200, 26), {255, 0, 0, 255}, 8, "top");
    ExpectNear(Pixel(200, 224), {0, 0, 255, 255}, 8, "bottom");
    // The rectangle covers canvas rows 100 to 900, which is 25 to 225 here. Row 125 is halfway,
    // where red and blue mix equally.
    ExpectNear(Pixel(200, 125), {128, 0, 128, 255}, 4, "middle");
    // Outside the rounded corner the background shows; on the edge the two blend.
    ExpectNear(Pixel(51, 26), {255, 255, 255, 255}, 0, "corner");

    const std::vector<uint8_t> triangles = draw(DrawListRenderer::PolygonPath::Triangles);
    ASSERT_EQ(runs.size(), triangles.size());
    // The two may soften edges differently (SDL's software triangles place edges to half a pixel), but
    // only there: the outlines are about 1,400 pixels long.
    int differing = 0;
    // Goes pixel by pixel, four bytes each, and takes the largest difference in red, green or
    // blue. Up to 24 counts as agreement; the limit of 2,800 allows about two differing pixels for
    // each pixel of outline.
    for (size_t i = 0; i < runs.size(); i += 4) {
        int d = 0;
        for (size_t c = 0; c < 3; ++c) d = std::max(d, std::abs(runs[i + c] - triangles[i + c]));
        if (d > 24) ++differing;
    }
    EXPECT_LT(differing, 2800);
    ExpectNear(Pixel(200, 125), {128, 0, 128, 255}, 4, "middle, as triangles");
}

TEST_F(DrawListRendererTest, TranslucentShapesAreEvenInsideOnBothPaths) {
    // A bar with fully round ends repeats the corner where its two arcs meet.
    for (auto path : {DrawListRenderer::PolygonPath::Runs, DrawListRenderer::PolygonPath::Triangles}) {
        Open(1920, 1080);
        renderer->SetPolygonPath(path);
        list.Clear();
        list.AddRect({0, 0, 1920, 1080}, Color::Rgb(255, 255, 255));
        list.AddRoundedRect({}, {510, 768, 900, 64}, 32, Color::Rgb(0, 0, 255, 128),
                            Color::Rgb(0, 0, 255, 128));
        Render();
        const SDL_Color inside = Pixel(960, 800);
        int uneven = 0;
        // The bar covers 510 to 1410 across and 768 to 832 down, and its round ends reach 32
        // inwards, to 542 and 1378. The sampled area keeps clear of those ends and of the softened
        // edges. One coat of half-clear blue takes the white's red from 255 to about 127, a second
        // coat to about 63, so a spot covered twice shows up in the red.
        for (int y = 772; y < 828; ++y)
            for (int x = 545; x < 1375; ++x) {
                const SDL_Color p = Pixel(x, y);
                uneven += std::abs(p.r - inside.r) > 2 || std::abs(p.b - inside.b) > 2;
            }
        EXPECT_EQ(uneven, 0) << "path " << static_cast<int>(path);
    }
}

TEST_F(DrawListRendererTest, PicturesArePaintedOnceAndDrawnTintedAndPartlyFilled) {
    int paints = 0;
    pictures.Register("square", {64, 64}, [&](DrawList& _list, Vec2 _size) {
        ++paints;
        _list.AddRect({0, 0, _size.x, _size.y}, Color::Rgb(200, 100, 40));
    });
    Open(1920, 1080);
    list.AddRect({0, 0, 1920, 1080}, Color::Rgb(0, 0, 0));
    list.AddPicture({100, 100, 200, 200}, "square", Color{});
    // The tint multiplies: red 200 * 0.5 gives 100, while green and blue keep 100 and 40.
    list.AddPicture({400, 100, 200, 200}, "square", Color{0.5f, 1.0f, 1.0f, 1.0f});
    // The fill runs from 0 to 0.5 of the width, so of columns 700 to 900 the left half is drawn:
    // 750 is inside it and 850 is not.
    list.AddPicture({700, 100, 200, 200}, "square", Color{}, 0.0f, 0.5f);
    // An unknown name leaves the black background as it was and does not disturb the rest of the
    // list.
    list.AddPicture({1000, 100, 200, 200}, "no such picture", Color{});
    Render();
    Render();
    EXPECT_EQ(paints, 1);
    ExpectNear(Pixel(200, 200), {200, 100, 40, 255}, 2, "plain");
    ExpectNear(Pixel(500, 200), {100, 100, 40, 255}, 2, "tinted");
    ExpectNear(Pixel(750, 200), {200, 100, 40, 255}, 2, "filled part");
    ExpectNear(Pixel(850, 200), {0, 0, 0, 255}, 0, "unfilled part");
    ExpectNear(Pixel(1100, 200), {0, 0, 0, 255}, 0, "missing picture");
}

TEST_F(DrawListRendererTest, TextIsDrawnInItsColourInsideItsBox) {
    Open(1920, 1080);
    list.AddRect({0, 0, 1920, 1080}, Color::Rgb(255, 255, 255));
    list.AddText({0, 0, 960, 200}, "Hello", 120, Color::Rgb(0, 0, 255), DrawList::Align::Left, true);
    list.AddText({960, 800, 960, 200}, "", 120, Color::Rgb(0, 0, 0));  // nothing to draw
    Render();
    int inked = 0, strayed = 0;
    for (int y = 0; y < 1080; y += 2)
        for (int x = 0; x < 1920; x += 2) {
            // Every second pixel each way is sampled. Softened edges mix blue with white, which
            // lowers red and leaves blue high, so blue is never below red in correct ink. The
            // empty text's box lies outside the first one, so a mark there counts as strayed.
            const SDL_Color p = Pixel(x, y);
            if (p.r == 255 && p.g == 255 && p.b == 255) continue;
            (x < 960 && y < 200 ? inked : strayed)++;
            EXPECT_GE(p.b, p.r) << "blue ink at " << x << "," << y;
        }
    EXPECT_GT(inked, 500);
    EXPECT_EQ(strayed, 0);
}

TEST_F(DrawListRendererTest, TheTextCacheStaysWithinItsBound) {
    Open(64, 64);
    // Separate from the renderer's own cache. Being local, it is gone before TearDown destroys the
    // SDL renderer its textures belong to and shuts the fonts down.
    TextCache cache;
    std::string error;
    ASSERT_TRUE(cache.Open(error)) << error;
    const TextCache::Style style{12, false, 0, DrawList::Align::Left, {255, 255, 255, 255}};
    SDL_Texture* first = cache.Get(sdlRenderer.get(), "0", style);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.Get(sdlRenderer.get(), "0", style), first);  // the same text again comes from the cache
    // With the first text this asks for kMaxEntries + 50 different ones, so 50 have to be dropped.
    // The first may be among them, so its pointer is not used after this.
    for (size_t i = 1; i < TextCache::kMaxEntries + 50; ++i)
        ASSERT_NE(cache.Get(sdlRenderer.get(), std::to_string(i), style), nullptr);
    EXPECT_EQ(cache.Entries(), TextCache::kMaxEntries);
    EXPECT_LE(cache.Bytes(), TextCache::kMaxBytes);
    EXPECT_EQ(cache.Get(sdlRenderer.get(), "", style), nullptr);
}

TEST_F(DrawListRendererTest, PicturesArePaintedAheadOnceEachAtLeastOneACallUntilTheLibraryIsDone) {
    int paints = 0;
    const auto add = [&](const char* _name) {
        pictures.Register(_name, {16, 16}, [&paints](DrawList& _l, Vec2 _size) {
            ++paints;
            _l.AddRect({0, 0, _size.x, _size.y}, Color{});
        });
    };
    for (const char* name : {"b", "d", "f"}) add(name);
    Open(64, 36);
    // No time at all still paints one picture a call.
    for (float share : {1.0f / 3, 2.0f / 3, 1.0f, 1.0f}) EXPECT_FLOAT_EQ(renderer->PaintAhead(0.0), share);
    // The main scene registers its pictures while the loading screen paints: those that sort before the
    // ones painted are painted too.
    add("a");
    add("e");
    // Three of five are painted when these calls begin: the first makes it four, the second five,
    // and the third finds nothing to do and still answers 1. Progress kept as a place in the
    // sorted names would miss "a".
    for (float share : {4.0f / 5, 1.0f, 1.0f}) EXPECT_FLOAT_EQ(renderer->PaintAhead(0.0), share);
    EXPECT_EQ(paints, 5);
    for (const char* name : {"a", "b", "e"}) list.AddPicture({0, 0, 16, 16}, name, Color::Rgb(255, 255, 255));
    Render();
    EXPECT_EQ(paints, 5);  // drawing them paints nothing again
}

}  // namespace
}  // namespace hk

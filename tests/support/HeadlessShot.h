// Draws a runtime's last frame as the headless front end draws it: `ScreenCanvas` keeps the picture to
// read its pixels and write it as a PNG; `HeadlessShot` writes one into the folder named by
// HK_SCREENSHOT_DIR and does nothing when that is not set, so playthroughs can show their moments on
// request.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "frontend/DrawListRenderer.h"
#include "frontend/SdlPtr.h"

namespace hk::test {

class ScreenCanvas {
public:
    // Where the screenshot tests keep their pictures: build/<preset>/screenshots/.
    static std::filesystem::path ShotsFolder() {
        return std::filesystem::path(HK_BINARY).parent_path() / "screenshots";
    }

    // A 1920×1080 picture drawn by software with the game's fonts and _runtime's pictures (call it
    // under ASSERT_NO_FATAL_FAILURE).
    void Open(Runtime& _runtime) {
        runtime_ = &_runtime;
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        fontsOpen_ = true;
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_TRUE(surface_) << SDL_GetError();
        renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        ASSERT_TRUE(renderer_) << SDL_GetError();
        draw_ = std::make_unique<DrawListRenderer>(renderer_.get(), _runtime.Pictures());
        std::string error;
        ASSERT_TRUE(draw_->OpenFonts(error)) << error;
    }
    ~ScreenCanvas() {
        draw_.reset();
        renderer_.reset();
        surface_.reset();
        if (fontsOpen_) TTF_Quit();
    }

    // Draws the runtime's last frame and writes it to _file (its folder is made when missing).
    void Save(const std::filesystem::path& _file) {
        draw_->Render(runtime_->GetDrawList(), Letterbox::Fit({1920.0f, 1080.0f}));
        SDL_RenderPresent(renderer_.get());
        std::filesystem::create_directories(_file.parent_path());
        EXPECT_EQ(IMG_SavePNG(surface_.get(), _file.string().c_str()), 0) << IMG_GetError();
    }

    // A pixel of the last picture saved, at a screen point.
    SDL_Color Pixel(Vec2 _at) const {
        const int x = static_cast<int>(_at.x), y = static_cast<int>(_at.y);
        const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

private:
    Runtime* runtime_ = nullptr;
    bool fontsOpen_ = false;
    SurfacePtr surface_;
    RendererPtr renderer_;
    std::unique_ptr<DrawListRenderer> draw_;
};

inline void HeadlessShot(Runtime& _runtime, const char* _name) {
    const char* folder = std::getenv("HK_SCREENSHOT_DIR");
    if (!folder) return;
    ScreenCanvas canvas;
    ASSERT_NO_FATAL_FAILURE(canvas.Open(_runtime));
    canvas.Save(std::filesystem::path(folder) / _name);
}

}  // namespace hk::test

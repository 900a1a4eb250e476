// Draws a runtime's last frame as the headless front end draws it and writes it as a PNG into the folder
// named by HK_SCREENSHOT_DIR; does nothing when that is not set, so playthroughs can show their moments
// on request.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Runtime.h"
#include "frontend/DrawListRenderer.h"

namespace hk::test {

inline void HeadlessShot(Runtime& _runtime, const char* _name) {
    const char* folder = std::getenv("HK_SCREENSHOT_DIR");
    if (!folder) return;
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    {
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32));
        RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
        DrawListRenderer draw(renderer.get(), _runtime.Pictures());
        std::string error;
        ASSERT_TRUE(draw.OpenFonts(error)) << error;
        draw.Render(_runtime.GetDrawList(), Letterbox::Fit({1920.0f, 1080.0f}));
        SDL_RenderPresent(renderer.get());
        const std::string file = (std::filesystem::path(folder) / _name).string();
        EXPECT_EQ(IMG_SavePNG(surface.get(), file.c_str()), 0) << IMG_GetError();
    }
    TTF_Quit();
}

}  // namespace hk::test

// Where frames go: a resizable window (hardware renderer when there is one, presenting in step with the
// display where it can, software otherwise), or,
// headless, a 1920x1080 RGBA surface drawn by SDL's software renderer.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "frontend/Letterbox.h"
#include "frontend/SdlPtr.h"

namespace hk {

class Screen {
public:
    static constexpr const char* kTitle = "Herdkeeper";
    static constexpr int kWindowWidth = 1280;
    static constexpr int kWindowHeight = 720;

    // nullptr with _error set when SDL cannot give us one.
    static std::unique_ptr<Screen> OpenWindow(std::string& _error);
    static std::unique_ptr<Screen> OpenSurface(std::string& _error);

    SDL_Renderer* Renderer() const { return renderer_.get(); }
    SDL_Window* Window() const { return window_.get(); }
    bool Headless() const { return !window_; }
    // The canvas in output pixels, for drawing.
    Letterbox OutputBox() const;
    // The window's size in the units of mouse positions (differs from pixels on high-density screens).
    Vec2 WindowSize() const;
    void Present() { SDL_RenderPresent(renderer_.get()); }
    // Whether presenting waits for the display's refresh.
    bool Vsync() const;
    // Whether the pixels are made on the CPU: SDL's software renderer, or an OpenGL driver that rasterises
    // in software (llvmpipe, softpipe, SwiftShader).
    bool SoftwareRasteriser() const;
    // Headless only: writes what was last drawn as a PNG.
    bool SavePng(const std::filesystem::path& _file, std::string& _error) const;

private:
    WindowPtr window_;
    SurfacePtr surface_;
    RendererPtr renderer_;  // last: goes before what it draws on
};

}  // namespace hk

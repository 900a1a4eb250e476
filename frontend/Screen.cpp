/*
 * Sets up one SDL renderer in either of two ways, over a window or over a pixel surface in memory,
 * and answers questions about it. Both openers hand the object out only once its renderer exists,
 * so the other methods use renderer_ without testing it. Whether window_ or surface_ is set
 * decides the rest: WindowSize has a fallback for having no window, and SavePng needs the surface.
 */
#include "frontend/Screen.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Units.h"
#include "frontend/PngFile.h"

namespace hk {

std::unique_ptr<Screen> Screen::OpenWindow(std::string& _error) {
    auto screen = std::make_unique<Screen>();
    screen->window_.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           kWindowWidth, kWindowHeight,
                                           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!screen->window_) {
        _error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    screen->renderer_.reset(
        SDL_CreateRenderer(screen->window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // A second try without the accelerated and vsync flags, so a machine with no usable graphics
    // driver still gets a picture. Vsync and SoftwareRasteriser therefore ask the renderer that
    // was really made, not the flags requested.
    if (!screen->renderer_)
        screen->renderer_.reset(SDL_CreateRenderer(screen->window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!screen->renderer_) {
        _error = std::string("cannot draw into the window: ") + SDL_GetError();
        return nullptr;
    }
    return screen;
}

std::unique_ptr<Screen> Screen::OpenSurface(std::string& _error) {
    auto screen = std::make_unique<Screen>();
    screen->surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kReferenceWidth),
                                                          static_cast<int>(kReferenceHeight), 32,
                                                          SDL_PIXELFORMAT_RGBA32));
    // A surface that could not be made leaves the renderer null as well, so the one test below
    // covers both failures.
    if (screen->surface_) screen->renderer_.reset(SDL_CreateSoftwareRenderer(screen->surface_.get()));
    if (!screen->renderer_) {
        _error = std::string("cannot make a drawing surface: ") + SDL_GetError();
        return nullptr;
    }
    return screen;
}

bool Screen::Vsync() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

bool Screen::SoftwareRasteriser() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_.get(), &info) != 0) return false;
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
    // Six characters match SDL's "opengl", "opengles" and "opengles2" alike. Other backends have
    // no OpenGL driver to ask and count as hardware.
    if (std::string_view(info.name).substr(0, 6) != "opengl") return false;
    // The renderer's context is current: its driver names itself.
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    // Driver names come in mixed case: "SwiftShader" only matches the list below once lowered.
    std::string lower(reinterpret_cast<const char*>(name));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char _c) { return std::tolower(_c); });
    for (const char* cpu : {"llvmpipe", "softpipe", "swiftshader"})
        if (lower.find(cpu) != std::string::npos) return true;
    return false;
}

Letterbox Screen::OutputBox() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return Letterbox::Fit({static_cast<float>(w), static_cast<float>(h)});
}

Vec2 Screen::WindowSize() const {
    // The same size OpenSurface gives its surface, so positions and pixels agree when headless.
    if (!window_) return {kReferenceWidth, kReferenceHeight};
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

bool Screen::SavePng(const std::filesystem::path& _file, std::string& _error) const {
    SDL_Surface* surface = surface_.get();
    std::string why = "no surface";
    // The surface is RGBA32: red, green, blue and alpha bytes in that order, as a PNG wants them.
    const bool locked = surface && SDL_LockSurface(surface) == 0;
    // The pitch goes along because SDL may pad its rows beyond width times four bytes.
    const bool written = locked && WritePng(_file, static_cast<const uint8_t*>(surface->pixels), surface->w,
                                            surface->h, surface->pitch, why);
    // Runs after a failed write too; only a lock that was really taken is given back.
    if (locked) SDL_UnlockSurface(surface);
    if (!written) {
        _error = "cannot write the screenshot " + _file.string() + ": " + why;
        return false;
    }
    return true;
}

}  // namespace hk

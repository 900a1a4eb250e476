// Owning handles for the SDL objects the front end keeps.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace hk {

// One deleter serves all the handles below: the pointer's type selects the matching SDL call.
// Release fonts before TTF_Quit, and textures before their renderer, because SDL destroys a
// renderer's remaining textures along with it.
struct SdlDeleter {
    void operator()(SDL_Window* _p) const { SDL_DestroyWindow(_p); }
    void operator()(SDL_Renderer* _p) const { SDL_DestroyRenderer(_p); }
    void operator()(SDL_Texture* _p) const { SDL_DestroyTexture(_p); }
    void operator()(SDL_Surface* _p) const { SDL_FreeSurface(_p); }
    void operator()(TTF_Font* _p) const { TTF_CloseFont(_p); }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

}  // namespace hk

// The game's pictures as textures: each is painted once, on the CPU, ahead of its first use while the
// loading screen shows (or the first time it is drawn), and kept for the rest of the run.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/PictureLibrary.h"
#include "frontend/PixelCanvas.h"
#include "frontend/SdlPtr.h"
#include "frontend/TextCache.h"

namespace hk {

class PictureCache {
public:
    static constexpr int kMaxSide = 2048;

    PictureCache(const PictureLibrary& _library, TextCache& _text) : library_(_library), text_(_text) {}

    // nullptr for a picture that is not in the library or could not be made.
    SDL_Texture* Get(SDL_Renderer* _renderer, std::string_view _name);
    // Paints pictures not yet painted, in the library's order, until _seconds have gone by (at least one
    // each call, none once the whole library is painted); the share of the library painted so far.
    float PaintAhead(SDL_Renderer* _renderer, double _seconds);
    // The picture painted into pixels, at its own size (capped at kMaxSide a side).
    PixelCanvas Paint(const PictureLibrary::Picture& _picture);
    void Clear() {
        textures_.clear();
        paintedAhead_ = 0;
    }

private:
    const PictureLibrary& library_;
    TextCache& text_;
    std::map<std::string, TexturePtr, std::less<>> textures_;  // null: known to be missing
    size_t paintedAhead_ = 0;  // how many of the library's pictures PaintAhead found painted
};

}  // namespace hk

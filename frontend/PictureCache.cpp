/*
 * Turns the library's pictures into textures and keeps them by name. Get paints a missing one
 * through Paint and uploads it; PaintAhead calls Get in a loop with a time limit, so both fill the
 * same map. An entry is made before the painting is tried, so a picture that fails stays null and
 * is not tried again until Clear.
 */
#include "frontend/PictureCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace hk {

namespace {

// Copies the alpha of a white text surface into a coverage bitmap.
std::vector<uint8_t> CoverageOf(SDL_Surface* _text) {
    std::vector<uint8_t> coverage(static_cast<size_t>(_text->w) * _text->h);
    SurfacePtr argb(SDL_ConvertSurfaceFormat(_text, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return {};
    SDL_LockSurface(argb.get());
    for (int y = 0; y < argb->h; ++y) {
        // The pitch is in bytes and may include padding at the end of a row, so it is divided by 4
        // to step in 32-bit pixels.
        const auto* row =
            static_cast<const uint32_t*>(argb->pixels) + static_cast<size_t>(y) * (argb->pitch / 4);
        // ARGB8888 is a packed value with alpha in the top byte, so the shift finds it whatever
        // the machine's byte order.
        for (int x = 0; x < argb->w; ++x) coverage[static_cast<size_t>(y) * argb->w + x] = row[x] >> 24;
    }
    SDL_UnlockSurface(argb.get());
    return coverage;
}

}  // namespace

PixelCanvas PictureCache::Paint(const PictureLibrary::Picture& _picture) {
    const float largest = std::max({_picture.size.x, _picture.size.y, 1.0f});
    // Only ever shrinks: a 4096x1000 picture gets scale 0.5 and a 2048x500 canvas, while a 300x200
    // one keeps scale 1. The 1.0 in the maximum above keeps an empty picture from dividing by
    // zero.
    const float scale = std::min(1.0f, kMaxSide / largest);
    PixelCanvas canvas(static_cast<int>(std::ceil(_picture.size.x * scale)),
                       static_cast<int>(std::ceil(_picture.size.y * scale)));
    if (!_picture.paint) return canvas;

    DrawList list;
    // The picture draws itself at full size; the scale is applied to each command below, so paint
    // functions need not know about the cap.
    _picture.paint(list, _picture.size);
    std::vector<Vec2> points;
    for (const DrawList::Command& c : list.Commands()) {
        switch (c.kind) {
            case DrawList::Command::Kind::Polygon: {
                points.clear();
                for (Vec2 p : list.Points(c)) points.push_back(p * scale);
                canvas.FillConvex(points, c.color, c.color2);
                break;
            }
            case DrawList::Command::Kind::Text: {
                // Font size and box are scaled before rendering, so glyphs are rasterised at their
                // final size, not shrunk afterwards.
                const TextCache::Style style{static_cast<int>(std::lround(c.fontSize * scale)), c.bold,
                                             static_cast<int>(c.rect.w * scale), c.align};
                SurfacePtr text = text_.Render(list.Text(c), style);
                // Leaves only the switch: the commands after a text that could not be rendered are
                // still painted.
                if (!text) break;
                const Rect box{c.rect.x * scale, c.rect.y * scale, c.rect.w * scale, c.rect.h * scale};
                const Vec2 at = TextCache::Place(
                    box, {static_cast<float>(text->w), static_cast<float>(text->h)}, c.align);
                const std::vector<uint8_t> coverage = CoverageOf(text.get());
                canvas.BlendCoverage(coverage, text->w, text->h, text->w, static_cast<int>(std::lround(at.x)),
                                     static_cast<int>(std::lround(at.y)), c.color);
                break;
            }
            case DrawList::Command::Kind::Picture:
                // A picture made of pictures would need them painted first; the game's pictures are flat.
                break;
        }
    }
    // Must come last, since only now is it settled which pixels stay transparent.
    canvas.BleedEdges();
    return canvas;
}

float PictureCache::PaintAhead(SDL_Renderer* _renderer, double _seconds) {
    const auto& all = library_.All();
    // Also covers an empty library, which would otherwise divide zero by zero below.
    if (paintedAhead_ == all.size()) return 1.0f;
    // The library grows while the main scene is built, in name order, so each call looks at all of it.
    const Uint64 until =
        SDL_GetPerformanceCounter() + static_cast<Uint64>(_seconds * SDL_GetPerformanceFrequency());
    bool timeUp = false;
    size_t painted = 0;
    for (const auto& [name, picture] : all) {
        if (textures_.find(name) == textures_.end()) {
            // Once time is up the loop only counts. With 10 pictures, 4 of them cached and 2
            // painted in this call, it returns 0.6.
            if (timeUp) continue;
            Get(_renderer, name);
            // The clock is read after the painting, so even a zero budget paints one picture, and
            // a slow one may overrun the budget.
            timeUp = SDL_GetPerformanceCounter() >= until;
        }
        ++painted;
    }
    paintedAhead_ = painted;
    return static_cast<float>(painted) / static_cast<float>(all.size());
}

SDL_Texture* PictureCache::Get(SDL_Renderer* _renderer, std::string_view _name) {
    if (auto it = textures_.find(_name); it != textures_.end()) return it->second.get();
    const auto added = textures_.emplace(std::string(_name), nullptr).first;
    TexturePtr& slot = added->second;
    const PictureLibrary::Picture* picture = library_.Find(added->first);
    if (!picture) return nullptr;

    PixelCanvas pixels = Paint(*picture);
    // The surface borrows the canvas's memory instead of copying it, so pixels must outlive it.
    // RGBA32 names the byte order R, G, B, A, which is how PixelCanvas stores them.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.Pixels().data()),
                                                          pixels.Width(), pixels.Height(), 32,
                                                          pixels.Width() * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    slot.reset(SDL_CreateTextureFromSurface(_renderer, surface.get()));
    if (slot) {
        SDL_SetTextureBlendMode(slot.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(slot.get(), SDL_ScaleModeLinear);
    }
    return slot.get();
}

}  // namespace hk

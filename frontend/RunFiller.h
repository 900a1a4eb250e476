// Convex polygons drawn as horizontal runs of pixels with SDL's rectangle fills. SDL's software renderer
// draws each blended triangle through a scratch surface the size of the triangle's bounds, so a screen
// of gradients as triangles costs tens of milliseconds; runs cost a fraction of that and keep the soft
// edges (partly covered pixels become runs of lighter alpha).
#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace hk {

class RunFiller {
public:
    explicit RunFiller(SDL_Renderer* _renderer) : renderer_(_renderer) {}

    // _points in output pixels; _top is the colour at the highest point, _bottom at the lowest.
    void Fill(std::span<const Vec2> _points, Color _top, Color _bottom);

private:
    void FillRun(int _row, int _first, int _last, Color _color, float _alpha);

    SDL_Renderer* renderer_;
    SDL_BlendMode blend_ = SDL_BLENDMODE_INVALID;
};

}  // namespace hk

/*
 * Paints a convex polygon row by row. Fill asks ConvexCoverage how much of each pixel is covered,
 * cuts the row into runs of equal coverage and gives each to FillRun, which issues one rectangle
 * fill. The gradient changes only between rows, so one colour serves a whole run.
 */
#include "frontend/RunFiller.h"

#include <algorithm>
#include <cmath>

#include "frontend/ConvexCoverage.h"

namespace hk {

namespace {
// Coverage is rounded to this many steps, so neighbouring edge pixels of about the same coverage merge
// into one run.
constexpr float kCoverageSteps = 32.0f;

uint8_t ToByte(float _v) { return static_cast<uint8_t>(std::lround(std::clamp(_v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

void RunFiller::FillRun(int _row, int _first, int _last, Color _color, float _alpha) {
    const float alpha = _color.a * _alpha;
    // Opaque runs overwrite, which is the renderer's fastest fill.
    const SDL_BlendMode blend = alpha >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (blend != blend_) {
        SDL_SetRenderDrawBlendMode(renderer_, blend);
        blend_ = blend;
    }
    SDL_SetRenderDrawColor(renderer_, ToByte(_color.r), ToByte(_color.g), ToByte(_color.b), ToByte(alpha));
    const SDL_Rect run{_first, _row, _last - _first + 1, 1};
    SDL_RenderFillRect(renderer_, &run);
}

void RunFiller::Fill(std::span<const Vec2> _points, Color _top, Color _bottom) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    ConvexCoverage coverage(_points, width, height);
    const float span = coverage.Bottom() - coverage.Top();
    // Other drawing may have changed the renderer's mode since the last call, so the remembered
    // one is dropped and the first run sets it again.
    blend_ = SDL_BLENDMODE_INVALID;
    for (int row = coverage.FirstRow(); row <= coverage.LastRow(); ++row) {
        const ConvexCoverage::Row cover = coverage.Compute(row);
        if (cover.Empty()) continue;
        // Sampled at the row's centre: with top 10 and bottom 20, row 12 gives t = 0.25. A shape
        // without height takes the top colour.
        const float t = span > 0.0f ? std::clamp((row + 0.5f - coverage.Top()) / span, 0.0f, 1.0f) : 0.0f;
        const Color color = Color::Lerp(_top, _bottom, t);
        const auto stepAt = [&](int _c) { return std::round(coverage.At(cover, _c) * kCoverageSteps); };
        for (int c = cover.first; c <= cover.last;) {
            int end = c;
            if (cover.Solid(c)) {
                // Neighbours are compared with the run's first pixel, not the previous one, so a
                // slow ramp cannot drift into one run.
                end = cover.solidLast;
            } else {
                while (end + 1 <= cover.last && !cover.Solid(end + 1) && stepAt(end + 1) == stepAt(c)) ++end;
            }
            // Coverage 0.4 becomes step 13 and is drawn at 13/32; below 1/64 it rounds to 0 and is
            // skipped.
            if (const float step = stepAt(c); step > 0.0f) FillRun(row, c, end, color, step / kCoverageSteps);
            c = end + 1;
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

}  // namespace hk

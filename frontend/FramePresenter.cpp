/*
 * Show compares the list's fingerprint and the output size with those of the last presented frame
 * and returns early when they match. Otherwise it renders straight to the output or, in light
 * mode, into a fixed-size texture that is then stretched into the letterbox. Dropping textures
 * also clears the remembered frame, which forces the next draw.
 */
#include "frontend/FramePresenter.h"

#include <cmath>
#include <string_view>

namespace hk {

FramePresenter::Mode FramePresenter::ChooseMode(bool _softwareRasteriser) {
    const char* forced = SDL_getenv(kModeVariable);
    const std::string_view wanted = forced ? forced : "";
    // Values other than these two, such as "Light" with a capital, are ignored and the rasteriser
    // decides.
    if (wanted == "full") return Mode::Full;
    if (wanted == "light") return Mode::Light;
    return _softwareRasteriser ? Mode::Light : Mode::Full;
}

FramePresenter::FramePresenter(SDL_Renderer* _renderer, DrawListRenderer& _drawer, Mode _mode)
    : renderer_(_renderer), drawer_(_drawer), mode_(_mode) {}

void FramePresenter::DropTextures() {
    drawer_.DropTextures();
    canvas_.reset();
    Invalidate();
}

SDL_Texture* FramePresenter::LightCanvas() {
    if (!canvas_) {
        canvas_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET,
                                        kLightWidth, kLightHeight));
        // Changing mode_ makes the failure stick, so later frames do not retry the texture.
        if (!canvas_) {
            mode_ = Mode::Full;  // a renderer that cannot draw into a texture draws at full size
            return nullptr;
        }
        SDL_SetTextureBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(canvas_.get(), SDL_ScaleModeLinear);
    }
    return canvas_.get();
}

bool FramePresenter::Show(const DrawList& _list) {
    Shown now{_list.Fingerprint(), 0, 0};
    SDL_GetRendererOutputSize(renderer_, &now.width, &now.height);
    // An empty shown_ equals no frame, so the first Show and the one after Invalidate get past
    // this.
    if (shown_ == now) return false;
    const Letterbox box = Letterbox::Fit({static_cast<float>(now.width), static_cast<float>(now.height)});
    SDL_Texture* canvas = mode_ == Mode::Light ? LightCanvas() : nullptr;
    if (canvas && SDL_SetRenderTarget(renderer_, canvas) == 0) {
        drawer_.Render(_list, Letterbox::Fit({kLightWidth, kLightHeight}));
        // The target must be the window again before the clear, or the bars would wipe the canvas
        // just drawn.
        SDL_SetRenderTarget(renderer_, nullptr);
        const SDL_Color bar = DrawListRenderer::kBarColor;
        SDL_SetRenderDrawColor(renderer_, bar.r, bar.g, bar.b, bar.a);
        SDL_RenderClear(renderer_);
        const Rect area = box.CanvasRect();
        const SDL_Rect dst{static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)),
                           static_cast<int>(std::lround(area.w)), static_cast<int>(std::lround(area.h))};
        SDL_RenderCopy(renderer_, canvas, nullptr, &dst);
    } else {
        drawer_.Render(_list, box);
    }
    SDL_RenderPresent(renderer_);
    shown_ = now;
    return true;
}

}  // namespace hk

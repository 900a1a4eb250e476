// Puts the runtime's draw list on the screen, and only when it shows something new: a frame whose list and
// output size are those of the frame on screen is neither drawn nor presented again (a still menu costs
// almost nothing). In the light mode, for renderers that draw on the CPU, the canvas is drawn at a quarter
// of the pixels and scaled up to the window.
#pragma once

#include <cstdint>
#include <optional>

#include "frontend/DrawListRenderer.h"
#include "frontend/SdlPtr.h"

namespace hk {

class FramePresenter {
public:
    enum class Mode { Full = 0, Light = 1 };

    static constexpr int kLightWidth = 960;
    static constexpr int kLightHeight = 540;
    // HERDKEEPER_DRAWING=full or =light forces a mode; otherwise a software rasteriser gets the light one.
    static constexpr const char* kModeVariable = "HERDKEEPER_DRAWING";

    static Mode ChooseMode(bool _softwareRasteriser);

    FramePresenter(SDL_Renderer* _renderer, DrawListRenderer& _drawer, Mode _mode);

    // Draws and presents _list unless the screen shows it already; true when it drew.
    bool Show(const DrawList& _list);
    // What is on screen can no longer be trusted (the window was exposed or resized, the device reset):
    // the next Show draws.
    void Invalidate() { shown_.reset(); }
    // The renderer lost its textures: the light mode's canvas goes with them.
    void DropTextures();
    Mode DrawingMode() const { return mode_; }

private:
    struct Shown {
        uint64_t fingerprint = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Shown&) const = default;
    };

    // The light mode's canvas, made when first needed; nullptr when the renderer cannot draw into textures.
    SDL_Texture* LightCanvas();

    SDL_Renderer* renderer_;
    DrawListRenderer& drawer_;
    Mode mode_;
    TexturePtr canvas_;
    std::optional<Shown> shown_;
};

}  // namespace hk

/*
 * Measures the game's canvas from the renderer's current output on every call, so a resized window
 * is followed.
 */
#include "frontend/SdlDeviceInfo.h"

#include "frontend/Letterbox.h"

namespace hk {

Vec2 SdlDeviceInfo::ScreenSize() const {
    int w = 0, h = 0;
    // Without a usable output size the answer is screenSize.
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0)
        return screenSize;
    const Rect canvas = Letterbox::Fit({static_cast<float>(w), static_cast<float>(h)}).CanvasRect();
    return {canvas.w, canvas.h};
}

Rect SdlDeviceInfo::SafeArea() const {
    const Vec2 size = ScreenSize();
    return {0.0f, 0.0f, size.x, size.y};
}

}  // namespace hk

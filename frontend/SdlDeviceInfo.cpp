#include "frontend/SdlDeviceInfo.h"

#include "frontend/Letterbox.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace hk {

int SdlDeviceInfo::MemoryMegabytes() const {
#ifdef __EMSCRIPTEN__
    // SDL knows nothing of the browser's machine; the browser tells its memory in GiB, rounded down to a
    // power of two and at most 8 (and not at all in some browsers, which count as 4).
    return EM_ASM_INT({ return Math.round((navigator.deviceMemory || 4) * 1024); });
#else
    return SDL_GetSystemRAM();
#endif
}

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

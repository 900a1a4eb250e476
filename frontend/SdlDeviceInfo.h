// The device as SDL sees it: installed memory, and the output size of the renderer the game is drawn
// with. A desktop window has no notch, so the safe area is the whole output.
#pragma once

#include <SDL.h>

#include "engine/platform/DeviceInfo.h"

namespace hk {

class SdlDeviceInfo : public DeviceInfo {
public:
    explicit SdlDeviceInfo(SDL_Renderer* _renderer) : renderer_(_renderer) {}

    int MemoryMegabytes() const override { return SDL_GetSystemRAM(); }
    Rect SafeArea() const override;
    Vec2 ScreenSize() const override;

private:
    SDL_Renderer* renderer_;
};

}  // namespace hk

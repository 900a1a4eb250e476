// The device as SDL sees it: installed memory, and the screen the game is drawn on. That screen is the
// letterboxed 16:9 canvas inside the window (the bars are not the game's), measured in output pixels; a
// desktop window has no notch, so the safe area is all of it.
#pragma once

#include <SDL.h>

#include "engine/platform/DeviceInfo.h"

namespace hk {

class SdlDeviceInfo : public DeviceInfo {
public:
    explicit SdlDeviceInfo(SDL_Renderer* _renderer) : renderer_(_renderer) {}

    int MemoryMegabytes() const override;
    Rect SafeArea() const override;
    Vec2 ScreenSize() const override;

private:
    SDL_Renderer* renderer_;
};

}  // namespace hk

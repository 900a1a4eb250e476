// Facts about the device and the few settings the game may change on it.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace hk {

class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    virtual int MemoryMegabytes() const { return memoryMegabytes; }
    // The part of the screen free of notches and rounded corners, in screen pixels (x, y from the top left).
    virtual Rect SafeArea() const { return safeArea; }
    virtual Vec2 ScreenSize() const { return screenSize; }
    virtual std::string VersionText() const { return versionText; }
    virtual int QualityLevel() const { return qualityLevel; }
    virtual void SetQualityLevel(int _level) { qualityLevel = _level; }
    virtual int TargetFrameRate() const { return targetFrameRate; }
    virtual void SetTargetFrameRate(int _fps) { targetFrameRate = _fps; }

    // The values a test double reports; a real device overrides the getters.
    int memoryMegabytes = 4096;
    Rect safeArea{0, 0, 1920, 1080};
    Vec2 screenSize{1920, 1080};
    std::string versionText = HK_VERSION;
    int qualityLevel = 0;
    int targetFrameRate = 60;
};

}  // namespace hk

#include "game/core/Preloader.h"

#include <algorithm>
#include <string>

#include "engine/core/Runtime.h"
#include "game/core/GameData.h"

namespace herd {

namespace {
constexpr const char* kNoMainSceneLine = "Preloader: no scene is registered as ";
}  // namespace

void Preloader::Start() {
    hk::DeviceInfo& device = GetRuntime().Platform().Device();
    const int megabytes = device.MemoryMegabytes();
    GetLog().Write(kQualityCheckLine + std::to_string(megabytes));
    const bool high = megabytes >= kHighMemoryMegabytes;
    GameData::SetDeviceQuality(high ? kHighQuality : kLowQuality);
    // Both classes of device draw at the same quality; only the frame rate differs.
    device.SetQualityLevel(kHighQuality);
    device.SetTargetFrameRate(high ? kHighFrameRate : kLowFrameRate);
    loading_ = StartRoutine(Load());
}

hk::Routine Preloader::Load() {
    co_await hk::Wait::Seconds(kLoadDelaySeconds);
    // The scene is built on the main thread a step per frame, so there is no loading thread to hurry.
    op = GetRuntime().Scenes().LoadAsync(kMainScene);
    if (!op) {
        GetLog().Error(std::string(kNoMainSceneLine) + kMainScene);
        co_return;
    }
    op->SetAllowSceneActivation(false);
    // The bar shows the lesser of the scene built and the pictures painted ahead (a window's front end
    // paints them while this screen shows; elsewhere they count as done).
    const hk::PictureLibrary& pictures = GetRuntime().Pictures();
    constexpr float kHeld = hk::SceneLoader::Operation::kHeldProgress;
    while (!op->IsDone()) {
        SetFill(std::min(op->Progress(), kHeld * pictures.PaintedAhead()));
        if (op->Progress() >= kHeld && pictures.PaintedAhead() >= 1.0f) {
            SetFill(1.0f);
            co_await hk::Wait::Seconds(kFullBarSeconds);
            op->SetAllowSceneActivation(true);
        }
        co_await hk::Wait::NextFrame();
    }
}

void Preloader::SetFill(float _amount) {
    if (loadingBar) loadingBar->fillAmount = _amount;
}

}  // namespace herd

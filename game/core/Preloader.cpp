#include "game/core/Preloader.h"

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
    while (!op->IsDone()) {
        SetFill(op->Progress());
        if (op->Progress() >= hk::SceneLoader::Operation::kHeldProgress) {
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

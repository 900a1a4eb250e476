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
    warming_ = StartRoutine(WarmUp());
}

hk::Routine Preloader::WarmUp() {
    while (warmed_ < warmUps.size()) {
        // The loading screen's own first frame shows at once.
        co_await hk::Wait::NextFrame();
        warmUps[warmed_++]();
    }
}

float Preloader::Warmed() const {
    return warmUps.empty() ? 1.0f : static_cast<float>(warmed_) / static_cast<float>(warmUps.size());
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
    // The bar counts the scene's steps (the warm-ups are done by then, while the screen waited), then the
    // pictures painted ahead (a window's front end paints them while this screen shows; elsewhere they
    // count as done), once the scene is built, since building it registers most of them.
    const hk::PictureLibrary& pictures = GetRuntime().Pictures();
    constexpr float kHeld = hk::SceneLoader::Operation::kHeldProgress;
    while (!op->IsDone()) {
        const float prepared = std::min(op->Progress() / kHeld, Warmed());
        const float painted = prepared >= 1.0f ? pictures.PaintedAhead() : 0.0f;
        SetFill(kHeld * (kPreparingShare * prepared + (1.0f - kPreparingShare) * painted));
        if (prepared >= 1.0f && painted >= 1.0f) {
            SetFill(1.0f);
            co_await hk::Wait::Seconds(kFullBarSeconds);
            op->SetAllowSceneActivation(true);
        }
        co_await hk::Wait::NextFrame();
    }
}

void Preloader::SetFill(float _amount) {
    // The bar never moves back.
    if (loadingBar) loadingBar->fillAmount = std::max(loadingBar->fillAmount, _amount);
}

}  // namespace herd

// The loading scene's one job: rate the device by its memory, set the frame rate and quality level, and
// load the main scene in the background while the loading bar fills, making what the game would
// otherwise make on first use (its sounds; in a window, the front end paints the pictures) on the way.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneLoader.h"
#include "engine/ui/Image.h"

namespace herd {

class Preloader : public hk::Component {
public:
    static constexpr const char* kMainScene = "main";
    static constexpr const char* kQualityCheckLine = "QUALITY CHECK: System RAM = ";
    // Devices with at least this much memory run at the higher frame rate.
    static constexpr int kHighMemoryMegabytes = 1000;
    static constexpr int kHighFrameRate = 60;
    static constexpr int kLowFrameRate = 30;
    static constexpr int kHighQuality = 0;
    static constexpr int kLowQuality = 1;
    // The loading screen shows for a moment before loading begins, and the full bar for a moment before
    // the main scene replaces it.
    static constexpr double kLoadDelaySeconds = 0.5;
    static constexpr double kFullBarSeconds = 0.1;
    // The bar's share for building the main scene and the warm-ups; the rest is for the pictures.
    static constexpr float kPreparingShare = 0.25f;

    // Its fill amount runs from 0 to 1.
    hk::Ref<hk::Image> loadingBar;
    // The load of the main scene, kept while it runs.
    std::shared_ptr<hk::SceneLoader::Operation> op;
    // Work that would stall a frame of the game where it is first needed, done here one a frame from the
    // second frame on; the main scene waits for all of it.
    std::vector<std::function<void()>> warmUps;

protected:
    void Start() override;

private:
    hk::Routine Load();
    hk::Routine WarmUp();
    // The share of the warm-ups done, 0 to 1.
    float Warmed() const;
    void SetFill(float _amount);

    hk::RoutineHandle loading_;
    hk::RoutineHandle warming_;
    size_t warmed_ = 0;
};

}  // namespace herd

// Assembles the loading scene: a full-screen canvas with the game's name and the loading bar inside the
// safe area, and the preloader that rates the device and loads the main scene (doing _warmUps, one a
// frame, on the way).
#pragma once

#include <functional>
#include <vector>

#include "engine/core/SceneLoader.h"

namespace herd {

class LoadingScene {
public:
    static constexpr const char* kName = "loading";
    static constexpr const char* kCanvasName = "LoadingCanvas";
    static constexpr const char* kSafeAreaName = "SafeArea";
    static constexpr const char* kLoadingBarName = "LoadingBar";
    static constexpr const char* kPreloaderName = "Preloader";
    static constexpr const char* kTitle = "Herdkeeper";

    static hk::SceneLoader::Builder Builder(std::vector<std::function<void()>> _warmUps = {});
};

}  // namespace herd

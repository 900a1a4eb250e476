#include "frontend/GameStart.h"

#include "frontend/DemoScene.h"

namespace hk {

bool StartGame(Runtime& _runtime, const AppOptions& /*_options*/, std::string& /*_error*/) {
    BuildDemoScene(_runtime);
    return true;
}

}  // namespace hk

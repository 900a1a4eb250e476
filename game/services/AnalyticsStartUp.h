// Asks the analytics service to check what it needs when the scene starts. The check finishes on a
// background thread, which only sets the manager's flags; the failure line is written here, on the main
// thread, the frame after.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/services/AnalyticsManager.h"

namespace herd {

class AnalyticsStartUp : public hk::Component {
public:
    static constexpr const char* kCheckFailedLine = "Could not resolve all analytics dependencies: ";

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<AnalyticsManager::CheckFlags> flags_;
    bool reported_ = false;
};

}  // namespace herd

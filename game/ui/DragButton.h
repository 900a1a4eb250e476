// A button that acts as the finger goes down rather than when it lifts, so a drag can start from it.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace herd {

class DragButton : public hk::Component, public hk::IPointerDownHandler {
public:
    std::function<void()> onClick;

    void OnPointerDown(const hk::PointerEventData& /*_event*/) override {
        if (onClick) onClick();
    }
};

}  // namespace herd

// Fits a panel to the part of the screen that notches and rounded corners leave free, once, when its
// canvas is created.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace herd {

class CanvasHelper : public hk::Component {
public:
    // The canvas whose pixel rectangle is the reference, and the panel fitted through its anchors.
    hk::Ref<hk::Canvas> canvas;
    hk::Ref<hk::RectTransform> safeAreaTransform;

    void SetSafeArea();

protected:
    void Awake() override { SetSafeArea(); }
};

}  // namespace herd

// An invisible touch area: it draws nothing but takes touches like any picture, so a part of a panel
// can be pressed without an image over it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace herd {

class RaycastTarget : public hk::Graphic {
protected:
    void Awake() override { hk::RectTransform::On(Object()); }
};

}  // namespace herd

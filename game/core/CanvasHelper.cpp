#include "game/core/CanvasHelper.h"

#include "engine/core/Runtime.h"

namespace herd {

void CanvasHelper::SetSafeArea() {
    if (!canvas || !safeAreaTransform) return;
    const hk::Vec2 screen = canvas->ScreenSize();
    if (!(screen.x > 0.0f) || !(screen.y > 0.0f)) return;
    const hk::Rect safe = GetRuntime().Platform().Device().SafeArea();
    // The device measures the safe area from the top left; anchors count from the bottom left.
    const float bottom = screen.y - (safe.y + safe.h);
    safeAreaTransform->SetAnchors({safe.x / screen.x, bottom / screen.y},
                                  {(safe.x + safe.w) / screen.x, (bottom + safe.h) / screen.y});
}

}  // namespace herd

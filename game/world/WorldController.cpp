#include "game/world/WorldController.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AnalyticsManager.h"

namespace herd {

void WorldController::OnDrag(const hk::PointerEventData& _event) {
    if (!scrollable) return;
    MoveWorld(_event.position.x < _event.pressPosition.x ? Direction::Right : Direction::Left);
}

void WorldController::MoveWorld(Direction _direction) {
    float unused = 0.0f;
    MoveWorld(_direction, unused);
}

void WorldController::MoveWorld(Direction _direction, float& _worldOffset) {
    hk::GameObject* container = world.Get();
    if (!container) return;
    const hk::Vec2 p = container->LocalPosition();
    if (_direction == Direction::Right) {
        if (p.x > static_cast<float>(rightMax)) {
            container->SetLocalPosition({p.x - scrollSpeed, p.y});
            _worldOffset -= scrollSpeed;
        } else {
            AnalyticsManager::Instance().LogEvent(AnalyticsEvents::kRightEnd);
        }
        return;
    }
    if (p.x < static_cast<float>(leftMax)) {
        container->SetLocalPosition({p.x + scrollSpeed, p.y});
        _worldOffset += scrollSpeed;
    } else {
        AnalyticsManager::Instance().LogEvent(AnalyticsEvents::kLeftEnd);
    }
}

bool WorldController::IsInDraggableArea(const hk::PointerEventData& _pointer) const {
    const hk::Vec2 screen = GetRuntime().Platform().Device().ScreenSize();
    // A screen that reports no size counts as the reference canvas, as it does for drawing.
    const float width = hk::Canvas::SizeFor(screen).x * hk::Canvas::ScaleFor(screen);
    const float x = hk::Canvas::ScreenToPixels(_pointer.position, screen).x;
    return x > kDraggableMargin && x < width - kDraggableMargin;
}

}  // namespace herd

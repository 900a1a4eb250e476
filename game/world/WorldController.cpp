#include "game/world/WorldController.h"

#include <algorithm>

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
    glide_.reset();  // the child's own pan wins over a glide on its way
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

void WorldController::GlideTo(float _x) {
    const hk::GameObject* container = world.Get();
    if (!container) return;
    if (!container->ActiveInHierarchy() || !IsActiveAndEnabled()) {
        glide_.reset();
        PlaceAt(_x);
        return;
    }
    glide_ = Glide{container->LocalPosition().x, _x, 0.0f};
}

float WorldController::CentredOn(float _sceneX) const {
    const hk::GameObject* container = world.Get();
    if (!container) return 0.0f;
    // The screen's middle is scene x 0; the container's x moves what it holds by as much.
    const float x = container->LocalPosition().x - _sceneX;
    return std::clamp(x, static_cast<float>(rightMax), static_cast<float>(leftMax));
}

void WorldController::Update() {
    if (!glide_) return;
    glide_->elapsed += GetTime().unscaledDeltaTime;
    const float t = std::min(glide_->elapsed / kGlideSeconds, 1.0f);
    const float eased = t * t * (3.0f - 2.0f * t);
    PlaceAt(glide_->from + (glide_->to - glide_->from) * eased);
    if (t >= 1.0f) glide_.reset();
}

void WorldController::OnDisable() {
    if (!glide_) return;
    PlaceAt(glide_->to);
    glide_.reset();
}

// Only the x changes: the container's height stays as the scene set it.
void WorldController::PlaceAt(float _x) {
    hk::GameObject* container = world.Get();
    if (container) container->SetLocalPosition({_x, container->LocalPosition().y});
}

}  // namespace herd

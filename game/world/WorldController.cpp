#include "game/world/WorldController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AnalyticsManager.h"

namespace herd {

void WorldController::OnBeginDrag(const hk::PointerEventData& _event) {
    if (!scrollable) return;
    const hk::GameObject* container = world.Get();
    if (!container) return;
    glide_.reset();  // the child's own swipe wins over a glide or a fling on its way
    fling_ = 0.0f;
    grab_ = Grab{container->LocalPosition().x, 0.0f, _event.position.x, 0.0f};
    OnDrag(_event);
}

void WorldController::OnDrag(const hk::PointerEventData& _event) {
    if (!grab_) return;
    grab_->travel += _event.position.x - grab_->lastFingerX;
    grab_->lastFingerX = _event.position.x;
    const float wanted = grab_->startX + (_event.position.x - _event.pressPosition.x);
    SwipeTo(wanted);
    // Past an end the grass waits there: the finger turning back moves it again at once.
    if (const hk::GameObject* container = world.Get()) grab_->startX += container->LocalPosition().x - wanted;
}

void WorldController::OnEndDrag(const hk::PointerEventData& _event) {
    if (!grab_) return;
    OnDrag(_event);
    fling_ = std::clamp(grab_->speed, -kFlingMax, kFlingMax);
    if (std::abs(fling_) < kFlingStop) fling_ = 0.0f;
    grab_.reset();
}

void WorldController::SwipeTo(float _x) {
    const float left = static_cast<float>(leftMax);
    const float right = static_cast<float>(rightMax);
    if (_x > left) AnalyticsManager::Instance().LogEvent(AnalyticsEvents::kLeftEnd);
    if (_x < right) AnalyticsManager::Instance().LogEvent(AnalyticsEvents::kRightEnd);
    PlaceAt(std::clamp(_x, right, left));
}

void WorldController::MoveWorld(Direction _direction) {
    float unused = 0.0f;
    MoveWorld(_direction, unused);
}

void WorldController::MoveWorld(Direction _direction, float& _worldOffset) {
    glide_.reset();  // the child's own pan wins over a glide or a fling on its way
    fling_ = 0.0f;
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
    fling_ = 0.0f;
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
    const float dt = GetTime().unscaledDeltaTime;
    if (grab_ && dt > 0.0f) {
        // The finger's speed over the last few frames: a finger held still a moment before letting go
        // leaves hardly any.
        grab_->speed = 0.5f * grab_->speed + 0.5f * grab_->travel / dt;
        grab_->travel = 0.0f;
    }
    if (fling_ != 0.0f) {
        const hk::GameObject* container = world.Get();
        if (!container) {
            fling_ = 0.0f;
        } else {
            const float x = container->LocalPosition().x;
            SwipeTo(x + fling_ * dt);
            const float reached = container->LocalPosition().x;
            fling_ *= std::pow(kFlingKeepPerSecond, dt);
            const bool stopped =
                reached == static_cast<float>(leftMax) || reached == static_cast<float>(rightMax);
            if (stopped || std::abs(fling_) < kFlingStop) fling_ = 0.0f;
        }
    }
    if (!glide_) return;
    glide_->elapsed += dt;
    const float t = std::min(glide_->elapsed / kGlideSeconds, 1.0f);
    const float eased = t * t * (3.0f - 2.0f * t);
    PlaceAt(glide_->from + (glide_->to - glide_->from) * eased);
    if (t >= 1.0f) glide_.reset();
}

void WorldController::OnDisable() {
    fling_ = 0.0f;
    grab_.reset();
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

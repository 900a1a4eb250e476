#include "engine/anim/SkeletonAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Units.h"
#include "engine/ui/Canvas.h"

namespace hk {

namespace {
constexpr std::string_view kUnknownSkin = "Unknown skin: ";
}  // namespace

void SkeletonAnimator::Awake() { state_.SetLog(&GetLog()); }

void SkeletonAnimator::SetSkeletonData(std::shared_ptr<const SkeletonData> _data) {
    state_.SetLog(&GetLog());
    state_.SetData(_data);
    data_ = std::move(_data);
    skeleton_ = data_ ? std::make_unique<Skeleton>(data_) : nullptr;
    posedAnimations_.clear();
    if (!skeleton_) return;
    reach_ = skeleton_->Reach() * kReachMargin;
    if (!skinName_.empty() && !skeleton_->SetSkin(skinName_)) {
        GetLog().Warning(std::string(kUnknownSkin) + skinName_ + " in skeleton " + data_->name);
        skinName_.clear();
    }
    if (!data_->defaultAnimation.empty()) state_.SetAnimation(0, data_->defaultAnimation, true);
}

bool SkeletonAnimator::SetSkin(std::string_view _name) {
    if (skeleton_ && !skeleton_->SetSkin(_name)) {
        GetLog().Warning(std::string(kUnknownSkin) + std::string(_name) + " in skeleton " + data_->name);
        return false;
    }
    skinName_ = _name;
    return true;
}

void SkeletonAnimator::Update() { state_.Update(GetTime().deltaTime * timeScale_); }

void SkeletonAnimator::Pose() const {
    if (!skeleton_) return;
    // Only the tracks write the pose, so what no track keys stays as set up from one pose to the next; with
    // the same animations on the same tracks as last time, the tracks write again all they wrote then.
    if (!state_.NotePlaying(posedAnimations_)) skeleton_->SetToSetupPose();
    state_.Apply(*skeleton_);
    skeleton_->UpdateWorldTransforms();
}

Affine SkeletonAnimator::ToScreen() const { return ScreenFromScene() * Object().WorldMatrix(); }

SkeletonAnimator::Bounds SkeletonAnimator::ScreenBounds(const Affine& _toScreen) const {
    const Vec2 scale = _toScreen.Scale();
    return {{_toScreen.tx, _toScreen.ty}, reach_ * std::max(scale.x, scale.y)};
}

bool SkeletonAnimator::OnScreen(const Bounds& _bounds) const {
    // A screen wider or taller than the reference shows more round the reference canvas's centre.
    const Vec2 half = Canvas::SizeFor(GetRuntime().Platform().Device().ScreenSize()) * 0.5f;
    const Vec2 c = _bounds.center - Vec2{kReferenceWidth * 0.5f, kReferenceHeight * 0.5f};
    const float r = _bounds.radius;
    return std::abs(c.x) - r <= half.x && std::abs(c.y) - r <= half.y;
}

void SkeletonAnimator::Draw(DrawList& _list) {
    if (!skeleton_) return;
    const Affine toScreen = ToScreen();
    if (!OnScreen(ScreenBounds(toScreen))) return;
    Pose();
    skeleton_->Draw(_list, toScreen, DrawColor());
}

bool SkeletonAnimator::HitTest(Vec2 _screen) const {
    if (!skeleton_) return false;
    const Affine toScreen = ToScreen();
    const Bounds bounds = ScreenBounds(toScreen);
    if (Vec2::Distance(_screen, bounds.center) > bounds.radius) return false;
    Pose();
    return skeleton_->Contains(_screen, toScreen);
}

}  // namespace hk

#include "engine/anim/SkeletonAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Units.h"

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
    if (!skeleton_) return;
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
    skeleton_->SetToSetupPose();
    state_.Apply(*skeleton_);
    skeleton_->UpdateWorldTransforms();
}

Affine SkeletonAnimator::ToScreen() const { return ScreenFromScene() * Object().WorldMatrix(); }

void SkeletonAnimator::Draw(DrawList& _list) {
    if (!skeleton_) return;
    Pose();
    skeleton_->Draw(_list, ToScreen(), DrawColor());
}

bool SkeletonAnimator::HitTest(Vec2 _screen) const {
    if (!skeleton_) return false;
    Pose();
    return skeleton_->Contains(_screen, ToScreen());
}

}  // namespace hk

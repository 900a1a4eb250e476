/*
 * Has the animator pose first, then copies the bone's origin and rotation, but not its scale;
 * without a skeleton or a matching bone the object stays put.
 */
#include "engine/anim/BoneFollower.h"

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"

namespace hk {

void BoneFollower::Follow() {
    SkeletonAnimator* shown = animator.Get();
    if (!shown || !shown->GetSkeleton()) return;
    const int index = shown->Data()->FindBone(bone);
    if (index < 0) return;
    shown->Pose();
    const Affine& world = shown->GetSkeleton()->Bones()[static_cast<size_t>(index)].world;
    Object().SetLocalPosition(world.Apply({0.0f, 0.0f}));
    Object().SetLocalRotation(world.RotationDegrees());
}

}  // namespace hk

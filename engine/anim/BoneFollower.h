// Keeps its object on a bone of a skeleton that is shown on its parent: each frame the object takes the
// bone's place and turn, so whatever is put under it (a rider on a swing seat) moves with the bone.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hk {

class SkeletonAnimator;

class BoneFollower : public Component {
public:
    // On the parent object, so that skeleton space is the follower's parent space.
    Ref<SkeletonAnimator> animator;
    std::string bone;

    // Moves the object to the bone now; done every frame.
    void Follow();

protected:
    void Update() override { Follow(); }
};

}  // namespace hk

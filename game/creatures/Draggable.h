// An interface item the player drags into the world. The creature it is carried onto records itself on
// the item, so that letting go knows whom the item was dropped on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/TriggerBox.h"

namespace herd {

class Draggable : public hk::Component {
public:
    // Filled by the creature that accepts the item; cleared when the item leaves it or is dropped.
    bool collided = false;
    hk::Ref<hk::GameObject> collidedObj;
    hk::Ref<hk::TriggerBox> thisCollider;
    // True while the player drags the item.
    bool dragged = false;
};

}  // namespace herd

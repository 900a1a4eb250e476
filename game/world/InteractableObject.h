// A play object in the world (bed, bath, swing, ...). It starts locked (its object hidden), is unlocked
// into a gift box, and is unpacked for good by a tap on the box.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace herd {

class InteractableObject : public hk::Component {
public:
    enum class Type {
        Bed = 0,
        Bath = 1,
        BubbleMachine = 2,
        Swing = 3,
        BallCapsule = 4,
        SkippingRope = 5,
        Seesaw = 6,
        FerrisWheel = 7,
        Treadmill = 8,
        RainbowPiano = 9,
        Slingshot = 10,
        BallPool = 11,
    };

    Type type = Type::Bed;
    // Seconds a creature's use of the object lasts.
    int interactionTime = 0;
    bool packed = true;
    // The gift box shown while packed, and the object itself, shown once unpacked.
    hk::Ref<hk::GameObject> giftBox;
    hk::Ref<hk::GameObject> interactObj;

    // Shows the gift box in place of the object.
    void Pack();
};

}  // namespace herd

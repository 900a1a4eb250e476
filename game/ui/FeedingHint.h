// Shows a child how to feed a baby that has waited a while for its bottle: a finger drags a faint bottle
// from the world view's bottle to the baby, again and again, until the baby is fed or taken away. It
// keeps out of the way while the child carries or holds the bottle.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace herd {

class BabyCreature;
class Food;

class FeedingHint : public hk::Component {
public:
    // How long a hungry baby waits before the hint shows it the way.
    static constexpr float kWaitSeconds = 10.0f;
    // One showing of the drag, in real time: pressing the bottle, gliding to the baby, resting on it, and a
    // pause before the next.
    static constexpr float kPressSeconds = 0.4f;
    static constexpr float kGlideSeconds = 1.2f;
    static constexpr float kRestSeconds = 0.5f;
    static constexpr float kPauseSeconds = 0.5f;
    static constexpr float kCycleSeconds = kPressSeconds + kGlideSeconds + kRestSeconds + kPauseSeconds;
    // The drag ends on the middle of the baby's body, above its feet (scene units of the screen).
    static constexpr hk::Vec2 kBodyOffset{0.0f, 60.0f};
    // The hand pushes the bottle from behind, its fingertip this far left of the bottle's middle and
    // pointing right at it (the world view's bottle is in the bottom left corner), so that at the end of
    // the drag it lies beside the baby instead of over it.
    static constexpr hk::Vec2 kFingerBeside{-120.0f, 0.0f};
    // Set on the scene: the hint's hand (its fingertip at its position), turned to point right, and the
    // faint bottle it drags.
    hk::Ref<hk::GameObject> finger;
    hk::Ref<hk::Image> bottle;

    // The baby the hint shows the drag to now, if any.
    BabyCreature* Showing() const { return baby_.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    // The hungry baby on screen that has waited longest, once it has waited long enough.
    static BabyCreature* LongestWaiting();
    // The bottle the child would drag, while the world view is what the child sees and the bottle is idle.
    static Food* IdleBottle();
    void Show(bool _shown);
    void Place(hk::Vec2 _at);

    hk::Ref<BabyCreature> baby_;
    float cycle_ = 0.0f;
};

}  // namespace herd

// Shows a child that a baby is ready to grow: once a baby on screen has shown its green grow bubble for a
// moment, a finger beside the bubble points at it and taps towards it, until the baby is tapped and grows
// or goes out of sight.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace herd {

class BabyCreature;

class GrowHint : public hk::Component {
public:
    // How long a baby shows its grow bubble before the finger comes, in real time in the world.
    static constexpr float kWaitSeconds = 2.0f;
    // The finger's tip rests this far right of the bubble's picture, pointing left at it, so it hides
    // neither the bubble nor the baby below.
    static constexpr hk::Vec2 kBesideBubble{150.0f, 0.0f};
    // The finger pointing left, turned from pointing up.
    static constexpr float kTurn = 90.0f;

    // Set on the scene: a tap finger, in the world so that it pans with the baby.
    hk::Ref<hk::GameObject> finger;

    // The baby the finger points at now, if any.
    BabyCreature* Showing() const;

protected:
    void Start() override;
    void Update() override;

private:
    // A baby on screen ready to grow, while the world view is what the child sees.
    static BabyCreature* ReadyBaby();

    hk::Ref<BabyCreature> baby_;
    float waited_ = 0.0f;
};

}  // namespace herd

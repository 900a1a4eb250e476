// Shows a child how to play the slingshot: once an adult has sat in the cup for a few seconds without a
// pull, a hand takes the cup and pulls it down and away, again and again, until the cup is pulled or the
// rider leaves.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace herd {

class Slingshot;

class SlingshotHint : public hk::Component {
public:
    // How long a seated rider waits before the hand shows the pull.
    static constexpr float kWaitSeconds = 3.0f;
    // One showing, in real time: the hand resting on the cup, pulling it, holding the pull, then a pause.
    static constexpr float kTouchSeconds = 0.4f;
    static constexpr float kPullSeconds = 0.9f;
    static constexpr float kHoldSeconds = 0.4f;
    static constexpr float kPauseSeconds = 0.6f;
    static constexpr float kCycleSeconds = kTouchSeconds + kPullSeconds + kHoldSeconds + kPauseSeconds;
    // Where the pull goes from the cup, in the slingshot's units: down and to the left.
    static constexpr hk::Vec2 kPull{-170.0f, -150.0f};

    // Set on the scene: the slingshot, and the hand (its fingertip at its position).
    hk::Ref<Slingshot> slingshot;
    hk::Ref<hk::GameObject> hand;

    bool Showing() const { return hand && hand->ActiveSelf(); }

protected:
    void Start() override;
    void Update() override;

private:
    // Whether an adult sits in the cup waiting for a pull that has not come.
    bool RiderWaiting() const;

    float waited_ = 0.0f;
    float cycle_ = 0.0f;
};

}  // namespace herd

// Lets a locked thing answer a child's tap, so that a tap is never met with nothing: a soft "locked"
// sound and a small wobble of the thing. The thing says when it is locked (a button that cannot be
// pressed yet, an egg not for sale); a tap while it is not locked is left to the thing itself.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"

namespace herd {

class LockedTap : public hk::Component, public hk::IPointerClickHandler {
public:
    // The wobble: a few turns to each side, dying away, in real time so a paused game still answers.
    static constexpr float kWobbleSeconds = 0.45f;
    static constexpr float kWobbleDegrees = 8.0f;
    static constexpr float kWobbleTurns = 3.0f;

    // Whether a tap finds the thing locked now; without one, only Answer makes it answer.
    std::function<bool()> locked;

    // The answer on _object (added there once); _locked says when a tap finds it locked.
    static LockedTap& On(hk::GameObject& _object, std::function<bool()> _locked = {});
    // A button that cannot be pressed answers as locked.
    static LockedTap& OnButton(hk::Button& _button);

    void OnPointerClick(const hk::PointerEventData& _event) override;
    // The sound and the wobble; also for other ways of trying a locked thing than a tap.
    void Answer();
    bool Wobbling() const { return wobbleTime_ < kWobbleSeconds; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void StopWobble();

    float wobbleTime_ = kWobbleSeconds;
    float restRotation_ = 0.0f;
};

}  // namespace herd

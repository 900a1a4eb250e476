/*
 * Plays a locked sound and a dying wobble on an object; wobbleTime_ is both clock and state, since
 * a value below kWobbleSeconds means a wobble is running and Update otherwise does nothing.
 */
#include "game/ui/LockedTap.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "game/services/AudioManager.h"

namespace herd {

LockedTap& LockedTap::On(hk::GameObject& _object, std::function<bool()> _locked) {
    // An answer already on the object is reused and takes the new check, even an empty one.
    LockedTap* answer = _object.GetComponent<LockedTap>();
    if (!answer) answer = &_object.AddComponent<LockedTap>();
    answer->locked = std::move(_locked);
    return *answer;
}

LockedTap& LockedTap::OnButton(hk::Button& _button) {
    // The reference is tested before use, so one that no longer holds a button counts as not
    // locked.
    return On(_button.Object(),
              [button = hk::Ref<hk::Button>(_button)] { return button && !button->Interactable(); });
}

void LockedTap::OnPointerClick(const hk::PointerEventData& /*_event*/) {
    if (locked && locked()) Answer();
}

void LockedTap::Answer() {
    AudioManager::Instance().PlayLocked();
    // A tap during a wobble starts it again from the thing's resting turn.
    if (!Wobbling()) restRotation_ = Object().LocalRotation();
    wobbleTime_ = 0.0f;
}

void LockedTap::Update() {
    if (!Wobbling()) return;
    wobbleTime_ += GetTime().unscaledDeltaTime;
    if (!Wobbling()) return StopWobble();
    const float left = 1.0f - wobbleTime_ / kWobbleSeconds;
    const float turn =
        std::sin(2.0f * std::numbers::pi_v<float> * kWobbleTurns * wobbleTime_ / kWobbleSeconds);
    // After 0.0375 s, a quarter of the first turn, the lean is 8 * 0.917 = 7.3 degrees.
    Object().SetLocalRotation(restRotation_ + kWobbleDegrees * left * turn);
}

// Hidden mid-wobble, the thing comes back upright.
void LockedTap::OnDisable() {
    if (Wobbling()) StopWobble();
}

void LockedTap::StopWobble() {
    wobbleTime_ = kWobbleSeconds;
    Object().SetLocalRotation(restRotation_);
}

}  // namespace herd

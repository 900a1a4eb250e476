// A grown-up's task before anything that leaves the game or decides about adverts (the web links, the
// consent form): hold the button for three seconds while a ring fills. A young child tapping at random
// lets go long before. Letting go early empties the ring; the cross or the back key closes the gate and
// nothing happens. The settings may turn it off, and then whatever was asked for happens at once.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "game/core/Singleton.h"

namespace herd {

class ParentalGate : public Singleton<ParentalGate> {
public:
    static constexpr double kHoldSeconds = 3.0;
    static constexpr const char* kObjectName = "ParentalGate";
    static constexpr const char* kHoldButtonName = "HoldButton";
    static constexpr const char* kCancelButtonName = "CancelButton";
    static constexpr const char* kTitle = "For grown-ups";
    static constexpr const char* kHint = "Hold the button down for 3 seconds";

    // Set on the scene.
    bool enabled = true;
    hk::Ref<hk::GameObject> panel;
    hk::Ref<hk::Image> ring;
    hk::Ref<hk::Button> cancelButton;

    // _then runs once a grown-up passes the gate of the current runtime, or at once where there is no gate
    // or it is off.
    static void Then(std::function<void()> _then);
    // Opens the gate for _then; a gate already open keeps what it was opened for.
    void Ask(std::function<void()> _then);
    bool Asking() const { return static_cast<bool>(waiting_); }
    void Cancel();

    // The hold button's finger.
    void Press() { holding_ = true; }
    void Release();

    // Builds the gate's panel on a canvas of its own under _parent (nullptr: at the top of the scene),
    // drawn at _sortOrder.
    static ParentalGate& Build(hk::Runtime& _runtime, hk::GameObject* _parent, int _sortOrder, bool _enabled);

protected:
    void Start() override;
    void Update() override;

private:
    void Close();

    std::function<void()> waiting_;
    bool holding_ = false;
    double held_ = 0.0;
    hk::Subscription cancelling_;
};

// Tells the gate when the finger is on its button and when it lets go.
class ParentalGateHold : public hk::Component, public hk::IPointerDownHandler, public hk::IPointerUpHandler {
public:
    void OnPointerDown(const hk::PointerEventData&) override { ParentalGate::Instance().Press(); }
    void OnPointerUp(const hk::PointerEventData&) override { ParentalGate::Instance().Release(); }
};

}  // namespace herd

/*
 * Puts a press-and-hold test in front of an action. Then hands the action to Ask, which stores it
 * in waiting_ and opens the panel; Press and Release switch the timing on and off, and Update
 * counts the seconds until the action may run. The stored action is also what marks the gate as
 * open, so a way out that left waiting_ filled would make Ask refuse later requests.
 */
#include "game/ads/ParentalGate.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/services/AudioManager.h"
#include "game/ui/MenuStyle.h"
#include "game/ui/MessageBoxPictures.h"
#include "game/ui/PanelBuilder.h"

namespace herd {

namespace {

constexpr hk::Vec2 kCardSize{1300.0f, 760.0f};
constexpr hk::Vec2 kHoldSize{360.0f, 360.0f};
constexpr hk::Vec2 kHoldCentre{0.0f, -90.0f};
constexpr hk::Color kRingBack = hk::Color::Rgb(226, 214, 246);
constexpr hk::Color kRing = hk::Color::Rgb(120, 70, 190);

}  // namespace

// With no gate, or one switched off, the action runs before this returns; otherwise it runs later
// from Update, or not at all after Cancel, so it must not refer to the caller's locals.
void ParentalGate::Then(std::function<void()> _then) {
    auto* gate = hk::Runtime::Current().Managers().Find<ParentalGate>();
    if (gate && gate->enabled)
        gate->Ask(std::move(_then));
    else if (_then)
        _then();
}

void ParentalGate::Start() {
    if (cancelButton)
        cancelling_ = cancelButton->onClick.Add([this] {
            AudioManager::Instance().PlayButtonClick();
            Cancel();
        });
}

void ParentalGate::Ask(std::function<void()> _then) {
    // A second request while one waits is dropped, not queued: its action never runs.
    if (Asking()) return;
    waiting_ = std::move(_then);
    holding_ = false;
    held_ = 0.0;
    if (ring) ring->fillAmount = 0.0f;
    if (panel) panel->SetActive(true);
}

void ParentalGate::Release() {
    holding_ = false;
    held_ = 0.0;
    if (ring) ring->fillAmount = 0.0f;
}

void ParentalGate::Cancel() {
    waiting_ = {};
    Close();
}

void ParentalGate::Close() {
    holding_ = false;
    held_ = 0.0;
    if (panel) panel->SetActive(false);
}

void ParentalGate::Update() {
    if (!Asking() || !holding_) return;
    held_ += GetTime().unscaledDeltaTime;
    if (ring) ring->fillAmount = static_cast<float>(std::min(1.0, held_ / kHoldSeconds));
    // Frame times added up can end a hair under 3.0; the tiny margin spares the player one more
    // frame.
    if (held_ + 1e-9 < kHoldSeconds) return;
    // The action is taken out and the gate closed before it runs, so an action that asks the gate
    // again finds it free and its new panel stays open.
    std::function<void()> passed = std::exchange(waiting_, {});
    Close();
    if (passed) passed();
}

ParentalGate& ParentalGate::Build(hk::Runtime& _runtime, hk::GameObject* _parent, int _sortOrder,
                                  bool _enabled) {
    hk::Runtime& rt = _runtime;
    hk::GameObject& canvasObject = rt.CreateObject(kObjectName, _parent);
    canvasObject.AddComponent<hk::Canvas>().SetSortOrder(_sortOrder);
    ParentalGate& gate = canvasObject.AddComponent<ParentalGate>();
    gate.enabled = _enabled;

    hk::GameObject& panel = PanelBuilder::Fill(canvasObject, std::string(kObjectName) + "Panel");
    PanelBuilder::Backdrop(panel);
    hk::GameObject& card = PanelBuilder::Card(panel, kCardSize);
    PanelBuilder::Label(card, "Title", {0.0f, 270.0f}, {1200.0f, 120.0f}, kTitle, 84.0f, MenuStyle::kTitleInk,
                        true);
    PanelBuilder::Label(card, "Hint", {0.0f, 160.0f}, {1200.0f, 80.0f}, kHint, 52.0f, MenuStyle::kTextInk,
                        false);

    // The ring fills round the button while it is held.
    hk::Image& back = PanelBuilder::Shape(card, "Ring", kHoldCentre, kHoldSize + hk::Vec2{60.0f, 60.0f},
                                          {kRingBack, kRingBack}, (kHoldSize.x + 60.0f) * 0.5f);
    // The ring is 420 across and the button 360, which leaves a band 30 wide that shows the fill
    // but takes no touches.
    back.raycastTarget = false;
    hk::Image& fill = PanelBuilder::Shape(back.Object(), "Fill", {}, kHoldSize + hk::Vec2{60.0f, 60.0f},
                                          {kRing, kRing}, (kHoldSize.x + 60.0f) * 0.5f);
    fill.fillMethod = hk::Image::FillMethod::Radial;
    fill.fillAmount = 0.0f;
    fill.raycastTarget = false;
    gate.ring = fill;
    hk::Image& hold = PanelBuilder::Shape(card, kHoldButtonName, kHoldCentre, kHoldSize,
                                          MenuStyle::kGoldButton, kHoldSize.x * 0.5f);
    hold.Object().AddComponent<ParentalGateHold>();
    PanelBuilder::Picture(hold.Object(), "Tick", {}, MessageBoxPictures::kSize, MessageBoxPictures::kTick);

    gate.cancelButton =
        PanelBuilder::PictureButton(card, kCancelButtonName, {530.0f, 260.0f}, {160.0f, 160.0f},
                                    MenuStyle::kRedButton, MessageBoxPictures::kCross);
    // Only the panel is hidden: the gate itself sits on the canvas object, so its Update does not
    // depend on the panel being active.
    panel.SetActive(false);
    gate.panel = panel;
    return gate;
}

}  // namespace herd

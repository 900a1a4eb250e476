/*
 * Waits on one ready baby at a time and then holds the finger beside its grow bubble. Each frame
 * Update asks ReadyBaby for a candidate; a different one, or none, sets the wait back to zero. The
 * finger is placed anew in each frame it is shown, so it follows the bubble.
 */
#include "game/ui/GrowHint.h"

#include <cassert>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Units.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/creatures/BabyCreature.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuWorldView.h"
#include "game/ui/MessageBox.h"

namespace herd {

namespace {

bool OnScreen(hk::Vec2 _scene) { return std::abs(_scene.x) < hk::kReferenceWidth * 0.5f; }

}  // namespace

// baby_ is set during the wait too, so the finger's own flag tells whether it is pointing.
BabyCreature* GrowHint::Showing() const { return finger->ActiveSelf() ? baby_.Get() : nullptr; }

BabyCreature* GrowHint::ReadyBaby() {
    const MenuManager& menus = MenuManager::Instance();
    if (menus.CurrentMenu() != static_cast<const IMenu*>(menus.worldViewMenu.Get()) ||
        MessageBox::Instance().IsShowingDialog())
        return nullptr;
    // The first match in list order is taken, not the one ready longest.
    for (const auto& creature : GameManager::Instance().activeCreatures) {
        if (!creature || creature->form != Creature::Form::Baby) continue;
        auto* baby = dynamic_cast<BabyCreature*>(creature.Get());
        if (baby && baby->stage == BabyCreature::Stages::Grow && baby->canTap && baby->speechBubbleIcon &&
            baby->speechBubbleIcon->Object().ActiveInHierarchy() && OnScreen(baby->Object().WorldPosition()))
            return baby;
    }
    return nullptr;
}

void GrowHint::Start() { assert(finger && "the grow hint is built with its finger"); }

void GrowHint::Update() {
    BabyCreature* baby = ReadyBaby();
    if (baby != baby_.Get()) {
        baby_ = baby ? hk::Ref<BabyCreature>(*baby) : hk::Ref<BabyCreature>();
        waited_ = 0.0f;
    }
    const bool shown = baby && waited_ >= kWaitSeconds;
    if (baby) waited_ += GetTime().unscaledDeltaTime;
    // ReadyBaby has checked that the bubble icon exists, so it can be used here.
    if (shown) finger->SetWorldPosition(baby->speechBubbleIcon->Object().WorldPosition() + kBesideBubble);
    if (finger->ActiveSelf() != shown) finger->SetActive(shown);
}

}  // namespace herd

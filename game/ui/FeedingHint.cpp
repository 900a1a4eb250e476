/*
 * Plays the feeding drag as a loop driven by one clock, cycle_. Each frame Update looks for an
 * idle bottle, then for a baby to lead to, and restarts the clock when that baby changes. If
 * either is lacking, the finger and faint bottle are hidden; otherwise both are placed from the
 * current positions, so the path follows a baby that moves.
 */
#include "game/ui/FeedingHint.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Units.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/creatures/BabyCreature.h"
#include "game/creatures/Food.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuWorldView.h"

namespace herd {

namespace {

// Eases in and out, so the glide starts and lands gently.
float Ease(float _t) { return _t * _t * (3.0f - 2.0f * _t); }

// Scene x counts from the middle of the screen; height is not checked.
bool OnScreen(hk::Vec2 _scene) { return std::abs(_scene.x) < hk::kReferenceWidth * 0.5f; }

}  // namespace

Food* FeedingHint::IdleBottle() {
    MenuManager& menus = MenuManager::Instance();
    MenuWorldView* view = menus.worldViewMenu.Get();
    if (!view || menus.CurrentMenu() != view) return nullptr;
    Food* food = view->babyFood.Get();
    if (!food || !food->Object().ActiveInHierarchy() || food->dragged || food->HeldForTap()) return nullptr;
    return food;
}

BabyCreature* FeedingHint::LongestWaiting() {
    BabyCreature* longest = nullptr;
    for (const auto& creature : GameManager::Instance().activeCreatures) {
        if (!creature || creature->form != Creature::Form::Baby) continue;
        auto* baby = dynamic_cast<BabyCreature*>(creature.Get());
        if (!baby || !baby->Object().ActiveInHierarchy() || !baby->Hungry() ||
            baby->HungrySeconds() < kWaitSeconds || !OnScreen(baby->Object().WorldPosition()))
            continue;
        // On equal waits the baby earlier in the list is kept.
        if (!longest || baby->HungrySeconds() > longest->HungrySeconds()) longest = baby;
    }
    return longest;
}

void FeedingHint::Start() {
    assert(finger && bottle && "the feeding hint is built with its finger and bottle");
}

void FeedingHint::Update() {
    Food* food = IdleBottle();
    BabyCreature* baby = food ? LongestWaiting() : nullptr;
    if (baby != baby_.Get()) {
        baby_ = baby ? hk::Ref<BabyCreature>(*baby) : hk::Ref<BabyCreature>();
        cycle_ = 0.0f;
    }
    if (!baby) return Show(false);

    // Stays 0 while pressing and 1 while resting. At 0.7 s it is 0.25, which Ease turns into about
    // 0.16 of the way.
    const float along = std::clamp((cycle_ - kPressSeconds) / kGlideSeconds, 0.0f, 1.0f);
    const hk::Vec2 from = hk::RectTransform::On(food->Object()).WorldCenter();
    const hk::Vec2 to = baby->Object().WorldPosition() + kBodyOffset;
    Place(hk::Vec2::Lerp(from, to, Ease(along)));
    // Shown for the first 2.1 s of the 2.6 s cycle; the rest is the pause.
    Show(cycle_ < kPressSeconds + kGlideSeconds + kRestSeconds);
    // Advancing after drawing lets a new baby's first frame start at 0, and fmod carries a frame's
    // overshoot into the next round.
    cycle_ = std::fmod(cycle_ + GetTime().unscaledDeltaTime, kCycleSeconds);
}

void FeedingHint::Place(hk::Vec2 _at) {
    finger->SetWorldPosition(_at + kFingerBeside);
    bottle->Object().SetWorldPosition(_at);
}

void FeedingHint::Show(bool _shown) {
    if (finger->ActiveSelf() != _shown) finger->SetActive(_shown);
    if (bottle->Object().ActiveSelf() != _shown) bottle->Object().SetActive(_shown);
}

}  // namespace herd

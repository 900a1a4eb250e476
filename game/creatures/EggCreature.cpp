/*
 * Runs an egg from waiting to hatched. A routine adds each frame's time to timer until it reaches
 * timeToHatch and then sets canHatch, which turns a tap from a request to hurry into a counted
 * step towards hatching. The end of the hatch animation, reported to OnAnimationComplete, upgrades
 * the creature. HalveWait moves the same timer the routine reads, so a running countdown simply
 * ends sooner.
 */
#include "game/creatures/EggCreature.h"

#include <algorithm>
#include <cassert>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/creatures/TimerText.h"

namespace herd {

void EggCreature::Start() {
    ExpectWired();
    assert(speechBubble && "an egg needs its speechBubble");
    assert(timerTxt && timerBarImg && "an egg needs its timerTxt and timerBarImg");
    assert(vfxAnims && "an egg needs its vfxAnims");
    tapped_ = onTap.Add([this] { OnTap(); });
    savedSeconds_ = static_cast<int>(std::min(timer, timeToHatch));  // what the store holds already
    countdown_ = StartRoutine(HatchCountdown());
    Rename(kFormName);
    // The egg shows its first frame, still, until the countdown is over.
    SetAnimationState(AnimationStates::Jump, false, 0.0f);
    SubscribeAnimationHandlers();
    if (timeToHatch == 0.0f) SetAnimationState(AnimationStates::Jump, true, 1.0f);
    Creature::Start();
}

// The count lives in timer, not in the routine, so a countdown started again carries on from the
// seconds already counted.
hk::Routine EggCreature::HatchCountdown() {
    speechBubble->SetActive(true);
    while (timer < timeToHatch) {
        timer += GetTime().deltaTime;
        ShowTimeLeft();
        SaveTimer();
        co_await hk::Wait::EndOfFrame();
    }
    canHatch = true;
    speechBubble->SetActive(false);
    SetAnimationState(AnimationStates::Jump, true, 1.0f);
}

void EggCreature::ShowTimeLeft() {
    timerTxt->text = TimerText(timeToHatch - timer);
    timerBarImg->fillAmount = timer / timeToHatch;
}

void EggCreature::SaveTimer() {
    // The last frame can overshoot, so the count is capped: a timer of 91.3 against a wait of 90
    // saves 90.
    const int whole = static_cast<int>(std::min(timer, timeToHatch));
    if (whole == savedSeconds_) return;
    savedSeconds_ = whole;
    if (const CreatureData* record = Record()) record->SetEggSecondsCounted(whole);
}

void EggCreature::OnResume() {
    // A second routine beside a running one would add each frame's time twice.
    if (canHatch || countdown_.Running()) return;
    countdown_ = StartRoutine(HatchCountdown());
}

void EggCreature::OnTap() {
    if (!canHatch) {
        GameManager::Instance().hurryAsked.Raise(*this);
        return;
    }
    if (timesTapped < timesToTap) {
        SetAnimationState(AnimationStates::Jump2, false, 1.0f);
        ++timesTapped;
        GameManager::Instance().eggTapped.Raise(ID, timesTapped);
    }
    // The tap that reaches the count hatches at once; every tap after it while the hatch plays starts
    // the hatch over.
    if (timesTapped == timesToTap) Hatch();
}

void EggCreature::Hatch() {
    PlayHatched();
    SetAnimationState(AnimationStates::Hatch, true, 1.0f);
    vfxAnims->State().SetAnimation(kEffectTrack, kEffectAnimation, false);
    GameManager::Instance().hatched.Raise(ID);
}

void EggCreature::OnAnimationComplete(hk::TrackEntry& _entry) {
    const std::string& name = _entry.AnimationName();
    if (timesToTap == timesTapped + 1) SetAnimationState(AnimationStates::Dance, true, 1.0f);
    if (name == AnimationStates::Jump2) SetAnimationState(AnimationStates::Jump, true, 1.0f);
    if (name == AnimationStates::Hatch)
        if (CreatureData* record = Record()) Upgrade(record->levels.bairn);
}

void EggCreature::HalveWait() {
    // At 30 of 90 seconds, 60 are left, so the timer moves to 60.
    timer += (timeToHatch - timer) * 0.5f;
    SaveTimer();
}

}  // namespace herd

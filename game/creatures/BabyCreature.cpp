#include "game/creatures/BabyCreature.h"

#include <cassert>

#include "engine/core/Time.h"
#include "engine/physics/TriggerBox.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/creatures/Food.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AnalyticsManager.h"

namespace herd {

namespace {
void LogFeedEvent(const char* _event, int _id) {
    AnalyticsManager::Instance().LogEvent(_event, AnalyticsEvents::CreatureParameter(_id), 1);
}

}  // namespace

void BabyCreature::Start() {
    ExpectWired();
    assert(speechBubble && speechBubbleIcon && "a baby needs its speechBubble and speechBubbleIcon");
    ChangeStage(Stages::FeedingOne);
    tapped_ = onTap.Add([this] { ActualTap(); });
    canTap = true;
    Rename(kFormName);
    // No animation is set: until its first feed the baby plays its skeleton's own idle.
    Creature::Start();
}

void BabyCreature::ChangeStage(Stages _stage) {
    stage = _stage;
    hungryFor_ = 0.0f;
    speechBubble->SetActive(stage != Stages::Napping);
    if (stage != Stages::Napping)
        speechBubbleIcon->picture = stage == Stages::Grow ? icons.grow : icons.bottle;
}

void BabyCreature::Update() {
    if (Hungry()) hungryFor_ += GetTime().unscaledDeltaTime;
}

void BabyCreature::OnTap() {
    if (!canTap) return;
    switch (stage) {
        case Stages::FeedingOne:
            PlayEating();
            LogFeedEvent(AnalyticsEvents::kEggFeedOne, ID);
            ChangeStage(Stages::Napping);
            SetAnimationState(AnimationStates::Nap, true, 1.0f);
            nap_ = StartRoutine(NapTime());
            canTap = false;
            break;
        case Stages::Napping:  // only the end of the nap gets here
            SetAnimationState(AnimationStates::Hungry, true, 1.0f);
            ChangeStage(Stages::FeedingTwo);
            LogFeedEvent(AnalyticsEvents::kEggFeedTwo, ID);
            break;
        case Stages::FeedingTwo:
            // It goes on looking hungry until it is tapped to grow.
            PlayEating();
            ChangeStage(Stages::Grow);
            LogFeedEvent(AnalyticsEvents::kEggGrown, ID);
            break;
        case Stages::Grow:
            break;
    }
}

// The nap is in real time, so a child does not wait longer when the game is slowed.
hk::Routine BabyCreature::NapTime() {
    PlaySleep();
    while (timer < static_cast<float>(napTime)) {
        timer += 1.0f;
        co_await hk::Wait::RealSeconds(1.0);
    }
    canTap = true;
    StopSleep();
    OnTap();
}

void BabyCreature::OnResume() {
    if (stage != Stages::Napping || nap_.Running()) return;
    SetAnimationState(AnimationStates::Nap, true, 1.0f);
    nap_ = StartRoutine(NapTime());
    canTap = false;
}

void BabyCreature::ActualTap() {
    // The bottle tapped first and then the baby feeds it, as a drag of the bottle onto it would.
    if (stage != Stages::Grow) {
        GameManager::Instance().babyTapped.Raise(*this);
        return;
    }
    // A second tap in the frame it grew finds it already replaced.
    if (!canTap || Object().DestroyQueued()) return;
    CreatureData* record = Record();
    if (!record) return;
    Upgrade(record->levels.adult);
    GameManager::Instance().grewUp.Raise(ID);
}

void BabyCreature::OnTriggerEnter(hk::TriggerBox& _other) {
    if (!_other.Object().CompareTag(Food::kTag)) return;
    Food* food = _other.Object().GetComponent<Food>();
    if (!food || food->foodType != Food::FoodType::Baby) return;
    food->thisCollider = Object().GetComponent<hk::TriggerBox>();
    food->collided = true;
    food->collidedObj = Object();
}

}  // namespace herd

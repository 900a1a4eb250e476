/*
 * Seats two adults, compares them with the pair whose turn it is, and on the button's press adds
 * that pair's creature to the herd and moves on to the next pair. Each arrival announced through
 * creatureAdded runs AddCreature, which judges the second one and sets canBreed for Breed to act
 * on. The seats, creaturesCollided and canBreed must agree, so whatever empties a seat also
 * corrects the count and calls ShowSeated to bring badges and hint up to date.
 */
#include "game/world/BreedingMachine.h"

#include <algorithm>
#include <cassert>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Log.h"
#include "engine/physics/TriggerBox.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/creatures/AdultCreature.h"
#include "game/creatures/Herd.h"
#include "game/services/AudioManager.h"

namespace herd {

namespace {
constexpr const char* kPairNoOutOfRange = "Saved breeding position is not in the progression, using ";

void SetTouchable(AdultCreature* _adult, bool _touchable) {
    if (_adult && _adult->anims) _adult->anims->raycastTarget = _touchable;
}
}  // namespace

// Seats.

bool BreedingMachine::CollidedCreature::Assign(hk::GameObject& _creature) {
    auto* adult = _creature.GetComponent<AdultCreature>();
    // Checked before anything changes, so an object that is no adult leaves the seat free and
    // stays where it was.
    if (!adult) return false;
    collidedObj = _creature;
    creatureData = adult;
    _creature.SetParent(location.Get(), false);
    _creature.SetLocalPosition({0.0f, 0.0f});
    // A seated adult takes no touches; UnAssign gives them back.
    SetTouchable(adult, false);
    return true;
}

// The object and the adult are looked up separately, so a seat whose creature no longer exists is
// still cleared.
void BreedingMachine::CollidedCreature::UnAssign() {
    if (hk::GameObject* creature = collidedObj.Get()) {
        if (hk::GameObject* floor = GameManager::Instance().floor.Get()) creature->SetParent(floor, true);
        // Keeps the x it had over the machine and drops to the floor line.
        creature->SetLocalPosition({creature->LocalPosition().x, 0.0f});
    }
    if (AdultCreature* adult = creatureData.Get()) {
        adult->SetStatus(Creature::State::FreeRoam);
        SetTouchable(adult, true);
    }
    collidedObj.Reset();
    creatureData.Reset();
}

// Hint.

void BreedingMachine::BreedingHint::ShowHint(const std::string& _breed1, const std::string& _breed2,
                                             const std::string& _egg) {
    hintObj->SetActive(true);
    breeder1->picture = _breed1;
    breeder2->picture = _breed2;
    egg->picture = _egg;
}

void BreedingMachine::BreedingHint::HideHint() { hintObj->SetActive(false); }

// Packing.

void BreedingMachine::Start() {
    creatureAddedListener_ = creatureAdded.Add([this] { AddCreature(); });
    assert(breedButton && "the breeding machine needs its breedButton");
    assert(anims && "the breeding machine needs its anims");
    assert(creature1.location && creature2.location && "the breeding machine needs its seats' location");
    assert(hint.hintObj && hint.breeder1 && hint.breeder2 && hint.egg && hint.plus &&
           "the breeding machine needs its hint's hintObj, breeder1, breeder2, egg and plus");
    // Remembered before any hint is shown, because ShowSeated moves the first parent's picture and
    // needs the way back.
    firstParentSpot_ = hk::RectTransform::On(hint.breeder1->Object()).AnchoredPosition();
    breedClicked_ = breedButton->onClick.Add([this] { Breed(); });
    StartWrapping();

    // A stored position beyond the progression (a changed content file, a damaged save) is kept inside it.
    const int saved = GameData::BreedingPairNo();
    // With five pairs a saved 9 becomes 4. An empty list gives 0, for which ExpectedPair then
    // finds no pair.
    const int last = std::max(0, static_cast<int>(breedingPairs.size()) - 1);
    breedingNo = std::clamp(saved, 0, last);
    if (breedingNo != saved) GetLog().Warning(kPairNoOutOfRange + std::to_string(breedingNo));
}

void BreedingMachine::OnUnpacked() {
    if (!GameData::CompleteTutorial()) ShowPairHint(0);
    unpacked.Raise();
}

void BreedingMachine::ShowPairHint(size_t _pair) {
    if (_pair >= breedingPairs.size()) return;
    const BreedingPairs& pair = breedingPairs[_pair];
    hint.ShowHint(pair.creatureASprite, pair.creatureBSprite, pair.eggSprite);
    // Set before ShowSeated, which reads it to decide which parents are still to be brought.
    hintPair_ = _pair;
    ShowSeated();
}

bool BreedingMachine::Seated(int _kind) const {
    const auto holds = [_kind](const CollidedCreature& _seat) {
        return _seat.creatureData && _seat.creatureData->ID == _kind;
    };
    return holds(creature1) || holds(creature2);
}

void BreedingMachine::ShowSeated() {
    for (CollidedCreature* seat : {&creature1, &creature2}) {
        if (!seat->badge || !seat->picture) continue;
        const AdultCreature* adult = seat->creatureData.Get();
        // An adult whose ID has no portrait gets no badge, which also guards the lookup below.
        const bool known = adult && adult->ID >= 0 && static_cast<size_t>(adult->ID) < portraits.size();
        seat->badge->SetActive(known);
        if (known) seat->picture->picture = portraits[static_cast<size_t>(adult->ID)];
    }
    // Without a hinted pair only the badges are updated.
    if (hintPair_ >= breedingPairs.size()) return;
    const BreedingPairs& pair = breedingPairs[hintPair_];
    const bool bringA = !Seated(pair.creatureA), bringB = !Seated(pair.creatureB);
    hint.breeder1->Object().SetActive(bringA);
    hint.breeder2->Object().SetActive(bringB);
    // The one parent left to bring stands alone just before the "=", with no "+" and no gap.
    hint.plus->SetActive(bringA && bringB);
    // With the second parent seated and the first missing, the first takes the second's spot. In
    // every other case it returns to its own, so the move is undone as soon as the seats change.
    hk::RectTransform::On(hint.breeder1->Object())
        .SetAnchoredPosition(bringA && !bringB
                                 ? hk::RectTransform::On(hint.breeder2->Object()).AnchoredPosition()
                                 : firstParentSpot_);
}

// Empty while the machine is packed, when no pair is due, or when the pair's creature has already
// been bred or is owned. Otherwise it lists the parents in neither seat.
std::vector<int> BreedingMachine::KindsToBring() const {
    const BreedingPairs* pair = ExpectedPair();
    if (packed || !pair || pair->bred || EggKindOwned(*pair)) return {};
    std::vector<int> kinds;
    for (int kind : {pair->creatureA, pair->creatureB})
        if (!Seated(kind)) kinds.push_back(kind);
    return kinds;
}

// Breeding.

BreedingPairs* BreedingMachine::ExpectedPair() {
    if (breedingNo < 0 || static_cast<size_t>(breedingNo) >= breedingPairs.size()) return nullptr;
    return &breedingPairs[static_cast<size_t>(breedingNo)];
}

const BreedingPairs* BreedingMachine::ExpectedPair() const {
    // Reuses the range check of the other overload; the result goes out as const, so callers here
    // can't change the pair through it.
    return const_cast<BreedingMachine*>(this)->ExpectedPair();
}

bool BreedingMachine::EggKindOwned(const BreedingPairs& _pair) {
    const GameManager& game = GameManager::Instance();
    // An egg type outside the records counts as not owned.
    return _pair.eggType >= 0 && static_cast<size_t>(_pair.eggType) < game.creatures.size() &&
           game.creatures[static_cast<size_t>(_pair.eggType)].purchased;
}

BreedingMachine::CollidedCreature* BreedingMachine::FreeSlot() {
    if (creature1.Empty()) return &creature1;
    if (creature2.Empty()) return &creature2;
    return nullptr;
}

bool BreedingMachine::CheckMatch() const {
    const BreedingPairs* pair = ExpectedPair();
    const AdultCreature* a = creature1.creatureData.Get();
    const AdultCreature* b = creature2.creatureData.Get();
    if (!pair || !a || !b) return false;
    // Either order will do: a pair of 3 and 7 also matches 7 in the first seat and 3 in the
    // second.
    return (a->ID == pair->creatureA && b->ID == pair->creatureB) ||
           (a->ID == pair->creatureB && b->ID == pair->creatureA);
}

void BreedingMachine::AddCreature() {
    ++creaturesCollided;
    // A first arrival just waits; only the second is judged.
    if (creaturesCollided == 2) {
        const BreedingPairs* pair = ExpectedPair();
        // CheckMatch comes first because it is true only when there is a pair, which makes the
        // reads after it valid. The last pair stays the expected one after breeding, so bred and
        // EggKindOwned are what stop it from giving a second egg.
        if (CheckMatch() && !pair->bred && !EggKindOwned(*pair)) {
            if (hint.hintObj->ActiveSelf()) hint.HideHint();
            SetAnimationState(AnimationStates::Correct, true, 1.0f);
            canBreed = true;
        } else {
            SetAnimationState(AnimationStates::Wrong, true, 1.0f);
            UnAssignBoth();
            // Both have been sent back to the floor, so the next arrival counts as the first
            // again.
            creaturesCollided = 0;
        }
    }
    ShowSeated();
}

void BreedingMachine::Breed() {
    AudioManager::Instance().PlayButtonClick();
    if (!canBreed) {
        // Whoever waits goes back to the ground, in whichever seat a departure left it.
        UnAssignBoth();
        creaturesCollided = 0;
        ShowSeated();
        return;
    }
    if (BreedingPairs* pair = ExpectedPair()) {
        GameManager& game = GameManager::Instance();
        // Lives to the end of this block, so it spans both the new creature and the new pair
        // number.
        const auto together = GameData::Together();  // the egg and the pair number it used up
        if (pair->eggType >= 0 && static_cast<size_t>(pair->eggType) < game.creatures.size())
            Herd::Instance().AddCreature(game.creatures[static_cast<size_t>(pair->eggType)]);
        pair->bred = true;
        // The number stops at the last pair: with five pairs it goes no further than 4.
        if (breedingNo < static_cast<int>(breedingPairs.size()) - 1) {
            ++breedingNo;
            GameData::SetBreedingPairNo(breedingNo);
        }
    }
    UnAssignBoth();
    // Breed looks only at this flag and not at the seats, so left true it would let the next press
    // breed again with nobody seated.
    canBreed = false;
    creaturesCollided = 0;
    ShowSeated();
    SetAnimationState(AnimationStates::Idle, true, 1.0f);
}

// Clears the seats only; the callers reset creaturesCollided themselves.
void BreedingMachine::UnAssignBoth() {
    if (!creature1.Empty()) creature1.UnAssign();
    if (!creature2.Empty()) creature2.UnAssign();
}

// Only the first occupied seat is watched: its creature leaving the machine gives the seat up.
void BreedingMachine::OnTriggerExit(hk::TriggerBox& _other) {
    CollidedCreature* seat = !creature1.Empty() ? &creature1 : !creature2.Empty() ? &creature2 : nullptr;
    // Other objects passing out of the machine change nothing. A creature already unassigned
    // matches no seat either, so its exit doesn't lower the count a second time.
    if (!seat || seat->collidedObj != &_other.Object()) return;
    seat->UnAssign();
    canBreed = false;
    --creaturesCollided;
    ShowSeated();
}

void BreedingMachine::SetAnimationState(std::string_view _state, bool _loop, float _timeScale) {
    // All states share track 0, so a new one takes the place of whatever was playing.
    anims->State().SetAnimation(0, _state, _loop);
    anims->SetTimeScale(_timeScale);
}

}  // namespace herd

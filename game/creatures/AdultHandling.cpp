// How the adult reacts to the player's finger (picked up, carried, let go, falling to the floor line) and
// to what it touches: play objects it may take, the breeding machine, food carried onto it, the adults it
// meets, and the drawing order of overlapping things (the lower one on the floor is drawn in front).
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Units.h"
#include "engine/physics/TriggerBox.h"
#include "game/core/GameManager.h"
#include "game/creatures/AdultCreature.h"
#include "game/creatures/BabyCreature.h"
#include "game/creatures/Coin.h"
#include "game/creatures/EggCreature.h"
#include "game/creatures/Food.h"
#include "game/creatures/Trash.h"
#include "game/world/BreedingMachine.h"
#include "game/world/InteractableObject.h"
#include "game/world/PlayObjectKind.h"
#include "game/world/WorldController.h"

namespace herd {

namespace {
// The fall leaves at this share of its speed along each axis: 45 degrees up and to the side.
constexpr float kFallAngleShare = 0.70710677f;
}  // namespace

// The finger.

// A finger that slides off the top of the window leaves the adult near the top, whole on screen with room
// above it for the hop its fall starts with: let go there it falls where the child can see it.
hk::Vec2 AdultCreature::OnScreen(hk::Vec2 _scene) const {
    const auto* box = Object().GetComponent<hk::TriggerBox>();
    const float height = box ? box->WorldBounds().max.y - box->WorldBounds().min.y : 0.0f;
    return {_scene.x, std::min(_scene.y, hk::kReferenceHeight * 0.5f - height - kFallHop)};
}

void AdultCreature::DragStart(const hk::PointerEventData& /*_event*/) {
    GetLog().Write(kDraggingLog);
    // During the other uses the adult is untouchable and hears no touches at all.
    if (state == State::Sleeping || state == State::Gossiping) return;
    if (InteractableObject* used = playObject.Get(); used && !used->LiftOff(*this)) return;
    PlayPickedUp();
    SetStatus(State::Dragged);
    // Until the next physics step reports what it touches, a play object the adult holds is what it is
    // over: let go at once, it uses it.
    if (interactableObject) collisionTag = InteractableObject::kTag;
    SetAnimationState(AnimationStates::Carry, false, 1.0f);
}

void AdultCreature::SetDragPosition(const hk::PointerEventData& _event) {
    if (state != State::Dragged) return;
    lastPos = Object().LocalPosition();
    Object().SetWorldPosition(OnScreen(_event.worldPosition));
    xVelocity += Object().LocalPosition().x < lastPos.x ? -kDragDrift : kDragDrift;
    position = Object().LocalPosition();
}

// Only a carried adult is let go: the release of a refused pickup (sleeping, gossiping, kept by its object)
// must not send the adult falling out of what it is doing.
void AdultCreature::DragEnded() {
    if (state != State::Dragged) return;
    worldOffset = 0.0f;
    GetLog().Write(kDragEndedLog);
    if (collision) {
        if (collisionTag == InteractableObject::kTag && interactableObject) {
            InteractWithObject();
            return;
        }
        const BreedingMachine* machine = GameManager::Instance().breedingMachine.Get();
        if (collisionTag == BreedingMachine::kTag && machine && !machine->packed) {
            DropIntoBreedingMachine();
            return;
        }
    }
    AnswerFromGiftBoxUnderneath();
    SetStatus(State::Falling);
}

// A child who carries an adult onto a wrapped present learns that it must be opened first.
void AdultCreature::AnswerFromGiftBoxUnderneath() {
    const auto* body = Object().GetComponent<hk::TriggerBox>();
    if (!body || !body->Registered()) return;
    GameManager& game = GameManager::Instance();
    std::vector<std::pair<const hk::GameObject*, GiftWrapped*>> wrapped;  // the thing and its wrapping
    for (const auto& object : game.interactableObjects)
        if (object && object->packed) wrapped.emplace_back(&object->Object(), object.Get());
    if (BreedingMachine* machine = game.breedingMachine.Get(); machine && machine->packed)
        wrapped.emplace_back(&machine->Object(), machine);
    for (auto [thing, wrapping] : wrapped) {
        const hk::GameObject* box = wrapping->giftBox.Get();
        const auto* area = thing->GetComponent<hk::TriggerBox>();
        if (!box || !box->ActiveInHierarchy() || !area || !area->Registered() ||
            !area->WorldBounds().Overlaps(body->WorldBounds()))
            continue;
        wrapping->AnswerLocked();
        return;
    }
}

// A full machine leaves the adult carried where it was let go; it can be picked up again.
void AdultCreature::DropIntoBreedingMachine() {
    BreedingMachine& machine = *GameManager::Instance().breedingMachine;
    BreedingMachine::CollidedCreature* seat = machine.FreeSlot();
    if (!seat || !seat->Assign(Object())) return;
    SetStatus(State::Breeding);
    machine.creatureAdded.Raise();
}

// A short arc: up and to the side the adult was carried towards more often, then down below the floor line.
hk::Routine AdultCreature::Falling() {
    if (hk::GameObject* floor = GameManager::Instance().floor.Get()) Object().SetParent(floor, true);
    position = Object().LocalPosition();
    targetPosition = {position.x + xVelocity, kFloorLine};
    const float distance = hk::Vec2::Distance(position, targetPosition);
    const float speed = std::sqrt(distance / kFallGravity) * kFallAngleShare;
    const float duration = distance > 0.0f ? distance / speed : 0.0f;
    const hk::Vec2 perSceneUnit = ParentUnitsPerSceneUnit();
    // A fall never carries the adult past the world's ends: a far fling comes down at the end.
    const GameManager& game = GameManager::Instance();
    const float leftmost = std::min(static_cast<float>(game.xDistanceLeft), position.x);
    const float rightmost = std::max(static_cast<float>(game.xDistanceRight), position.x);
    float t = 0.0f;
    while (true) {
        if (t >= duration) {
            xVelocity = 0.0f;
            KeepWithinWorld();
            SetStatus(State::FreeRoam);
            co_return;
        }
        const float dt = GetTime().deltaTime;
        const float below = position.y;
        const hk::Vec2 step{(xVelocity > 0.0f ? speed : -speed) * dt, dt * (speed - kFallGravity * t)};
        const hk::Vec2 next =
            Object().LocalPosition() + hk::Vec2{step.x * perSceneUnit.x, step.y * perSceneUnit.y};
        Object().SetLocalPosition({std::clamp(next.x, leftmost, rightmost), next.y});
        t += dt;
        if (below < targetPosition.y) t = duration;
        position = Object().LocalPosition();
        co_await hk::Wait::NextFrame();
    }
}

// Contacts.

bool AdultCreature::CheckStateForCollision(const hk::GameObject& _other) const {
    return _other.CompareTag(kTag) && (state == State::Idle || state == State::FreeRoam);
}

void AdultCreature::OnTriggerEnter(hk::TriggerBox& _other) {
    hk::GameObject& other = _other.Object();
    collisionTag = other.TagNumber();
    // An adult that holds a play object ignores new contacts until it leaves the object.
    if (interactableObject) return;
    if (other.CompareTag(kTag)) {
        if (!CheckStateForCollision(other)) return;
        if (AdultCreature* met = other.GetComponent<AdultCreature>()) MeetingRoll(*met);
        DrawInFrontOf(other);
    } else if (other.CompareTag(BabyCreature::kTag) || other.CompareTag(EggCreature::kTag) ||
               other.CompareTag(Trash::kTag) || other.CompareTag(Coin::kTag)) {
        DrawInFrontOf(other);
    } else if (other.CompareTag(Food::kTag)) {
        Food* food = other.GetComponent<Food>();
        if (!food || food->foodType != Food::FoodType::Adult || !food->dragged) return;
        food->thisCollider = Object().GetComponent<hk::TriggerBox>();
        food->collided = true;
        food->collidedObj = Object();
    } else if (other.CompareTag(InteractableObject::kTag)) {
        if (InteractableObject* object = other.GetComponent<InteractableObject>()) TakeObject(*object);
    } else if (other.CompareTag(BreedingMachine::kTag)) {
        const BreedingMachine* machine = other.GetComponent<BreedingMachine>();
        if (state == State::Dragged && machine && !machine->packed) collision = true;
    }
}

// The first of the two to hear the contact finds the other without a roll, unless it still holds one
// from an earlier contact, and only records its own; the second decides for both.
void AdultCreature::MeetingRoll(AdultCreature& _other) {
    const int a = GetRandom().Range(0, kRollRange);
    interactionChance = a;
    const int o = _other.interactionChance;
    const bool gossip = (a > kRollThreshold && o >= 1 && o < kRollThreshold) ||
                        (a < kRollThreshold && o >= 1 && o != kRollThreshold);
    if (gossip) {
        // Only an adult that is itself free to gossip is drawn in: one that is carried, asleep or busy
        // may still hold a roll from before it was picked up or seated.
        // An adult whose partner can neither be drawn in nor is gossiping already would gossip alone:
        // it goes on roaming instead.
        const bool otherFree = _other.state == State::Idle || _other.state == State::FreeRoam;
        const bool drawnIn = otherFree && _other.checkedInteraction;
        if (drawnIn) _other.SetStatus(State::Gossiping);
        if (drawnIn || _other.state == State::Gossiping) SetStatus(State::Gossiping);
    }
    checkedInteraction = true;
}

void AdultCreature::TakeObject(InteractableObject& _object) {
    const hk::GameObject* occupant = _object.collidedObj.Get();
    GetLog().Write(kCollidedObjLog + (occupant ? occupant->Name() : std::string()));
    // A seated adult (in a bubble, on a ride) passing other objects takes none of them.
    if (InObjectState() || !_object.Accepts(*this)) return;
    _object.Occupy(Object());
    collision = true;
    interactableObject = _object;
    // A carried adult uses the object when it is let go over it.
    if (state == State::Dragged) return;
    if (_object.UsedWithoutRoll()) {
        InteractWithObject();
        return;
    }
    const int roll = GetRandom().Range(0, kRollRange);
    interactionChance = roll;
    if (roll > kRollThreshold) InteractWithObject();
}

void AdultCreature::DrawInFrontOf(const hk::GameObject& _other) {
    if (_other.LocalPosition().y > Object().LocalPosition().y) Object().SetAsLastSibling();
}

void AdultCreature::OnTriggerStay(hk::TriggerBox& _other) {
    const hk::GameObject& other = _other.Object();
    collisionTag = other.TagNumber();
    if (state != State::Dragged) return;
    if (other.CompareTag(BreedingMachine::kTag)) {
        collision = true;
        return;
    }
    // Picked up where it already stood on a play object it did not take (it was busy, or the object was),
    // a carried adult takes it now, so that letting go there uses it.
    if (!interactableObject && other.CompareTag(InteractableObject::kTag)) {
        InteractableObject* object = other.GetComponent<InteractableObject>();
        if (object && object->Accepts(*this)) TakeObject(*object);
        return;
    }
    if (!other.CompareTag(kScreenEdgeTag)) return;
    const bool left = other.Name() == kScreenLeftName;
    if (!left && other.Name() != kScreenRightName) return;
    WorldController* world = GameManager::Instance().worldController.Get();
    if (!world) return;
    // The carried adult stays under the finger while the world pans beneath it.
    const hk::Vec2 held = Object().WorldPosition();
    world->MoveWorld(left ? WorldController::Direction::Left : WorldController::Direction::Right,
                     worldOffset);
    Object().SetWorldPosition(held);
    position = Object().LocalPosition();
}

void AdultCreature::OnTriggerExit(hk::TriggerBox& _other) {
    const hk::GameObject& other = _other.Object();
    if (other.CompareTag(Food::kTag)) return;
    checkedInteraction = false;
    interactionChance = 0;
    // A rider keeps the object whose visit it is on, wherever the visit carries it.
    const bool riding =
        playObject && playObject.Get() == interactableObject.Get() && playObject->DrivesVisit();
    if (!riding && (other.CompareTag(InteractableObject::kTag) || !interactableObject)) {
        collision = false;
        interactableObject.Reset();
    }
    collisionTag = {};
}

}  // namespace herd

// The self-playing tour's play objects: it plays Cloud Jumper until every play object is unlocked, then
// uses each of them one after another, as a child would: unwraps it, carries a roaming adult onto it (onto
// every seat of a ride), taps the piano's keys while an adult stands on it and pulls the slingshot's cup
// while one sits in it.
#include <array>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/TrackEntry.h"
#include "engine/ui/Button.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/TouchPoints.h"
#include "game/core/GameManager.h"
#include "game/creatures/AdultCreature.h"
#include "game/ui/MessageBox.h"
#include "game/world/PlayObjectKind.h"
#include "game/world/RainbowPiano.h"
#include "game/world/SeatingRide.h"
#include "game/world/Slingshot.h"
#include "game/world/SlingshotCup.h"

namespace herd {

namespace {

using Kind = std::string_view;
using State = Creature::State;

// The objects the rewarding minigame unlocks, in the order the tour uses them.
constexpr std::array<Kind, 10> kUsedInTurn{"Swing",         "BallCapsule",  "Treadmill", "BallPool",
                                           "BubbleMachine", "SkippingRope", "Seesaw",    "FerrisWheel",
                                           "RainbowPiano",  "Slingshot"};
// The slingshot's cup is pulled down and to the left by this much on the screen.
constexpr hk::Vec2 kPull{-200.0f, 120.0f};

InteractableObject* ObjectOf(Kind _kind) {
    for (const auto& o : GameManager::Instance().interactableObjects)
        if (o && o->Kind().name == _kind) return o.Get();
    return nullptr;
}

// The adult sitting in or standing on the object in its state of use.
AdultCreature* Rider(const InteractableObject& _object) {
    AdultCreature* adult = _object.collidedObj ? _object.collidedObj->GetComponent<AdultCreature>() : nullptr;
    return adult && adult->playObject.Get() == &_object ? adult : nullptr;
}

// A roaming adult to carry, the nearest to the object.
AdultCreature* Roaming(const InteractableObject& _object) {
    AdultCreature* best = nullptr;
    float nearest = 0.0f;
    for (const auto& c : GameManager::Instance().activeCreatures) {
        auto* adult = dynamic_cast<AdultCreature*>(c.Get());
        if (!adult || adult->state != State::FreeRoam) continue;
        const float d = std::abs(adult->Object().WorldPosition().x - _object.Object().WorldPosition().x);
        if (!best || d < nearest) best = adult, nearest = d;
    }
    return best;
}

}  // namespace

void AutoPlayer::AddPlayObjectGoals() {
    // The rewarding minigame's levels unlock the objects one by one; the bath and the bed come with the
    // tour.
    for (const auto& object : GameManager::Instance().interactableObjects) {
        if (!object || object->Object().ActiveSelf()) continue;
        goals.push_back(
            {object->Object().Name() + kUnlockedSuffix,
             [object] { return object && object->Object().ActiveSelf() && !Playing(kRewardingGame); },
             [this] { return WinMiniGame(kRewardingGame); }});
    }
    for (Kind type : kUsedInTurn)
        if (const PlayObjectKind* kind = PlayObjectKinds::Find(type))
            goals.push_back({std::string(kind->name) + kUsedSuffix,
                             [this, type] { return used.contains(type); },
                             [this, type] { return UsePlayObject(type); }});
}

bool AutoPlayer::InUse(InteractableObject& _object) {
    if (auto* ride = dynamic_cast<SeatingRide*>(&_object))
        return ride->Riders() == static_cast<int>(ride->seats.size());
    if (auto* piano = dynamic_cast<RainbowPiano*>(&_object)) {
        auto entry = piano->anims ? piano->anims->State().Current(0) : nullptr;
        return Rider(*piano) && entry && entry->AnimationName().ends_with("_on");
    }
    if (dynamic_cast<Slingshot*>(&_object)) return slingshotPulled && !Rider(_object);
    return Rider(_object) != nullptr;
}

std::string AutoPlayer::UsePlayObject(Kind _type) {
    if (MessageBox::Instance().IsShowingDialog()) return AnswerMessageBox();
    if (std::string closed = CloseShop(); !closed.empty()) return closed;
    InteractableObject* object = ObjectOf(_type);
    if (!object) return "the play object " + std::string(_type);
    const std::string name = object->Object().Name();
    if (object->packed) {
        const auto& all = GameManager::Instance().interactableObjects;
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] == object) return UnpackPlayObject(static_cast<int>(i));
    }
    if (InUse(*object)) {
        used.insert(_type);
        return name + " in use";
    }
    // A pianist waits for its keys, and a rider in the slingshot for a pull.
    auto* piano = dynamic_cast<RainbowPiano*>(object);
    auto* slingshot = dynamic_cast<Slingshot*>(object);
    if ((piano || slingshot) && Rider(*object)) {
        if (std::string swiped = Bring(BodyOf(object->Object()), name); !swiped.empty()) return swiped;
        if (piano) {
            const hk::Button* key = piano->pianoKeys[nextKey++ % piano->pianoKeys.size()].keyBtn.Get();
            if (!key) return "the piano's keys";
            Tap(ScreenOf(key->Object()));
            return "tapped a key of the piano";
        }
        if (!slingshot->cup) return "the slingshot's cup";
        const hk::Vec2 cup = ScreenOf(slingshot->cup->Object());
        Drag(cup, cup + kPull);
        slingshotPulled = true;
        return "pulled the slingshot's cup and let go";
    }
    AdultCreature* adult = Roaming(*object);
    if (!adult) return "a roaming adult to carry to " + name;
    return CarryOnto(
        adult->Object(),
        [target = hk::Ref<InteractableObject>(object)] {
            return target ? BodyOf(target->Object()) : hk::Vec2{-1.0f, -1.0f};
        },
        "an adult to " + name);
}

}  // namespace herd

/*
 * Holds the one list of play-object kinds and the lookups by type and by content name. The simple
 * kinds are described here through Plain, while kinds with a class of their own supply their entry
 * through Kind(). Both lookups walk the list that All() builds on its first call.
 */
#include "game/world/BallPool.h"
#include "game/world/BubbleMachine.h"
#include "game/world/FerrisWheel.h"
#include "game/world/PlayObjectKind.h"
#include "game/world/RainbowPiano.h"
#include "game/world/Seesaw.h"
#include "game/world/SkippingRope.h"
#include "game/world/Slingshot.h"

namespace herd {

namespace {

using State = Creature::State;
using Type = InteractableObject::Type;

// The kinds the adult uses by itself, with no class of their own.
PlayObjectKind Plain(Type _type, const char* _name, State _state, const char* _look, hk::Vec2 _box,
                     hk::Vec2 _anchor, const char* _anchorBone = nullptr, const char* _front = nullptr) {
    // add and partLooks keep their defaults, so a kind made here gets a bare InteractableObject as
    // its component and no skeletons for extra parts.
    PlayObjectKind kind;
    kind.type = _type;
    kind.name = _name;
    kind.useState = _state;
    kind.look = _look;
    kind.frontLook = _front;
    kind.box = _box;
    kind.anchor = _anchor;
    kind.anchorBone = _anchorBone;
    return kind;
}

}  // namespace

// Collects the kind's own skeleton, then the front one, then the parts. A null look means there is
// none and is left out: the bath gives "bath" and "bath_front", the bed just "bed".
std::vector<const char*> PlayObjectKind::Files() const {
    std::vector<const char*> files;
    for (const char* file : {look, frontLook})
        if (file) files.push_back(file);
    files.insert(files.end(), partLooks.begin(), partLooks.end());
    return files;
}

std::span<const PlayObjectKind> PlayObjectKinds::All() {
    // Immutable once made: the same list for every runtime.
    static const std::vector<PlayObjectKind> kinds = {
        Plain(Type::Bed, "Bed", State::Sleeping, "bed", {460.0f, 340.0f}, {20.0f, 104.0f}),
        Plain(Type::Bath, "Bath", State::Bathing, "bath", {430.0f, 240.0f}, {-30.0f, 125.0f}, nullptr,
              "bath_front"),
        BubbleMachine::Kind(),
        Plain(Type::Swing, "Swing", State::Swing, "swing", {600.0f, 580.0f}, {}, "seat"),
        Plain(Type::BallCapsule, "BallCapsule", State::BallCapsule, "ball_capsule", {440.0f, 520.0f},
              {0.0f, 100.0f}),
        SkippingRope::Kind(),
        Seesaw::Kind(),
        FerrisWheel::Kind(),
        Plain(Type::Treadmill, "Treadmill", State::Treadmill, "treadmill", {520.0f, 320.0f}, {-30.0f, 92.0f}),
        RainbowPiano::Kind(),
        Slingshot::Kind(),
        BallPool::Kind(),
    };
    // The span and the pointers from Find stay valid for the rest of the program, because the
    // static vector is never changed after it is built.
    return kinds;
}

const PlayObjectKind* PlayObjectKinds::Find(InteractableObject::Type _type) {
    for (const PlayObjectKind& kind : All())
        if (kind.type == _type) return &kind;
    return nullptr;
}

// Compares the characters of the whole name, case included: "Bath" finds the bath, "bath" gives
// null.
const PlayObjectKind* PlayObjectKinds::Find(std::string_view _name) {
    for (const PlayObjectKind& kind : All())
        if (kind.name == _name) return &kind;
    return nullptr;
}

}  // namespace herd

/*
 * Builds the list of play object kinds and answers lookups by name. Kinds without a class are put
 * together here from data through Plain, while the others come from their own class's Kind(). Both
 * end up in the one list inside Registry, made on first use and shared by All, Find and Extra.
 * Built objects hold plain pointers into that list, so its entries must stay where they are.
 */
#include <cassert>

#include "game/creatures/AdultCreature.h"
#include "game/services/GameSounds.h"
#include "game/world/BallPool.h"
#include "game/world/Bed.h"
#include "game/world/BubbleMachine.h"
#include "game/world/FerrisWheel.h"
#include "game/world/PlayObjectKind.h"
#include "game/world/RainbowPiano.h"
#include "game/world/Seesaw.h"
#include "game/world/SkippingRope.h"
#include "game/world/Slingshot.h"
#include "game/world/TutorialManager.h"

namespace herd {

namespace {

using Rider = AdultCreature::AnimationStates;

// The kinds the adult uses by itself, with no class of their own.
PlayObjectKind Plain(const char* _name, const char* _look, hk::Vec2 _box, hk::Vec2 _anchor,
                     PlayObjectKind::Use _use) {
    // Fields not set here keep their defaults, among them add, which gives the object a plain
    // InteractableObject.
    PlayObjectKind kind;
    kind.name = _name;
    kind.look = _look;
    kind.box = _box;
    kind.anchor = _anchor;
    kind.use = _use;
    return kind;
}

PlayObjectKind Bath() {
    PlayObjectKind kind =
        Plain("Bath", "bath", {430.0f, 240.0f}, {-30.0f, 125.0f},
              {.riderAnimation = Rider::Happy, .objectAnimation = "bath", .endAnimation = "idle"});
    kind.frontLook = "bath_front";
    // The clip is looked up at each call, so building the list does not need the sounds yet.
    kind.loopSound = [] { return GameSounds::Get().bathLoop; };
    // The tour's bath step waits for it.
    kind.unpacked = [] { TutorialManager::Instance().StepThree(); };
    return kind;
}

PlayObjectKind Swing() {
    // The end animation is the swinging one again at time scale 0: it starts afresh and stands
    // still, which leaves the swing at rest.
    PlayObjectKind kind = Plain("Swing", "swing", {600.0f, 580.0f}, {},
                                {.riderAnimation = Rider::Happy,
                                 .objectAnimation = "Swing",
                                 .endAnimation = "Swing",
                                 .endLoop = false,
                                 .endTimeScale = 0.0f});
    kind.anchorBone = "seat";
    kind.loopSound = [] { return GameSounds::Get().swingLoop; };
    return kind;
}

// The capsule opens once, then its balls keep bouncing until the use ends.
PlayObjectKind BallCapsule() {
    return Plain("BallCapsule", "ball_capsule", {440.0f, 520.0f}, {0.0f, 100.0f},
                 {.riderAnimation = Rider::Jump,
                  .objectAnimation = "start",
                  .thenAnimation = "idle",
                  .endAnimation = "end",
                  .endLoop = false});
}

// The rider walks the belt; each tap speeds it up a step, and past the fastest starts again at the slowest.
PlayObjectKind Treadmill() {
    PlayObjectKind kind =
        Plain("Treadmill", "treadmill", {520.0f, 320.0f}, {-30.0f, 92.0f},
              {.riderAnimation = Rider::Walk, .objectAnimation = "LV1", .endAnimation = "idle"});
    // The use begins on LV1, so the first tap goes to LV2 and LV1 comes last, closing the round.
    kind.tapSteps = {{"LV2", 2.0f}, {"LV3", 3.0f}, {"LV4", 4.0f},
                     {"LV5", 5.0f}, {"LV6", 6.0f}, {"LV1", 1.0f}};
    return kind;
}

// A deque keeps references to its other elements valid when one is added or removed at the back,
// which Extra does; a vector could move them all.
std::deque<PlayObjectKind>& Registry() {
    // Made once: the same list for every runtime.
    static std::deque<PlayObjectKind> kinds = {
        Bed::Kind(),          Bath(),           BubbleMachine::Kind(), Swing(),     BallCapsule(),
        SkippingRope::Kind(), Seesaw::Kind(),   FerrisWheel::Kind(),   Treadmill(), RainbowPiano::Kind(),
        Slingshot::Kind(),    BallPool::Kind(),
    };
    return kinds;
}

}  // namespace

// Null looks are skipped and the part looks follow: Bath gives "bath", "bath_front". Repeated
// names are kept.
std::vector<const char*> PlayObjectKind::Files() const {
    std::vector<const char*> files;
    for (const char* file : {look, frontLook})
        if (file) files.push_back(file);
    files.insert(files.end(), partLooks.begin(), partLooks.end());
    return files;
}

const std::deque<PlayObjectKind>& PlayObjectKinds::All() { return Registry(); }

// The first match wins, so an extra kind that reuses a listed name is not found by it.
const PlayObjectKind* PlayObjectKinds::Find(std::string_view _name) {
    for (const PlayObjectKind& kind : All())
        if (kind.name == _name) return &kind;
    return nullptr;
}

PlayObjectKinds::Extra::Extra(PlayObjectKind _kind) : kind_(&Registry().emplace_back(std::move(_kind))) {}

// Removes the last entry, whichever it is, so extras must end in reverse order, and objects built
// as this kind must not use it afterwards.
PlayObjectKinds::Extra::~Extra() {
    assert(&Registry().back() == kind_ && "extra kinds go in the reverse order they came");
    Registry().pop_back();
}

}  // namespace herd

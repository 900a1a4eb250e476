// A kind of play object as one unit: its name in the content file, its skeletons, its trigger area and
// rider's anchor, what an adult's use of it is, and the component that makes it behave. The world
// builder, the looks, the content loader and the adult find every kind through PlayObjectKinds, never
// through a switch on the kind; a new kind brings its unit, its skeleton files and one line in the list.
//
// A kind without a class of its own is used as data: the adult's timed use plays `use`. A kind with a
// class (rides, visits, the bed) puts its behaviour behind InteractableObject's virtuals.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/world/InteractableObject.h"

namespace hk {
class SkeletonData;
}

namespace herd {

// The skeletons a kind is drawn with, found by file name (without ".json").
class PlayObjectLooks {
public:
    virtual ~PlayObjectLooks() = default;
    virtual std::shared_ptr<const hk::SkeletonData> Look(std::string_view _file) const = 0;
};

struct PlayObjectKind {
    // The kind's name in the content file's "type"; the game tells the kinds apart by it.
    const char* name = "";
    // Its own skeleton, one drawn over its rider (or none), and the others its parts are drawn with.
    const char* look = nullptr;
    const char* frontLook = nullptr;
    std::vector<const char*> partLooks;
    // Its trigger area, standing on the floor, and where its rider sits, in canvas units of the floor.
    hk::Vec2 box{320.0f, 320.0f};
    hk::Vec2 anchor;
    // The anchor rides this bone of the object's skeleton.
    const char* anchorBone = nullptr;
    // Adds the kind's component to the object being built.
    InteractableObject& (*add)(hk::GameObject&) = &Add<InteractableObject>;

    // A timed use that the adult runs itself, seated on the anchor for the object's interactionTime: the
    // rider's animation and the object's during the use (followed, once it completes, by a looping one),
    // then the object's once it is over.
    struct Use {
        const char* riderAnimation = nullptr;
        const char* objectAnimation = nullptr;
        const char* thenAnimation = nullptr;
        const char* endAnimation = nullptr;
        bool endLoop = true;
        float endTimeScale = 1.0f;
    };
    std::optional<Use> use;
    // Looped while an adult uses the object, stopped when it is free again.
    hk::ClipPtr (*loopSound)() = nullptr;
    // Each tap on the object in use plays the next step (the object's animation and the rider's walking
    // speed); after the last, the first again.
    struct TapStep {
        const char* animation = nullptr;
        float riderSpeed = 1.0f;
    };
    std::vector<TapStep> tapSteps;
    // An adult using it cannot be picked up.
    bool keepsRider = false;
    // Its seats carry a rider out of a carried item's area and back: the item keeps whom it is over.
    bool carriesRiderRound = false;
    // Run when the player has unpacked an object of the kind.
    void (*unpacked)() = nullptr;

    template <class T>
    static InteractableObject& Add(hk::GameObject& _o) {
        return _o.AddComponent<T>();
    }
    // Every skeleton file the kind needs.
    std::vector<const char*> Files() const;
};

class PlayObjectKinds {
public:
    // The kinds in their order; references to them stay valid while the program runs.
    static const std::deque<PlayObjectKind>& All();
    // Null for a name no kind is registered under.
    static const PlayObjectKind* Find(std::string_view _name);

    // Adds a kind after the game's own for as long as it lives (a test's kind of its own).
    class Extra {
    public:
        explicit Extra(PlayObjectKind _kind);
        ~Extra();
        Extra(const Extra&) = delete;
        Extra& operator=(const Extra&) = delete;
        const PlayObjectKind& Kind() const { return *kind_; }

    private:
        const PlayObjectKind* kind_;
    };
};

}  // namespace herd

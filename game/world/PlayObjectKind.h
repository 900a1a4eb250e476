// A kind of play object as one unit: its name in the content file, the state of an adult using it, its
// skeletons, its trigger area and rider's anchor, and the component that makes it behave. The world
// builder, the looks and the content loader find every kind through PlayObjectKinds, never through a
// switch on the type; a new kind brings its own class, its skeleton files and one line in the list.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/creatures/Creature.h"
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
    InteractableObject::Type type = InteractableObject::Type::Bed;
    // The kind's name in the content file's "type".
    const char* name = "";
    // What an adult using it does.
    Creature::State useState = Creature::State::Idle;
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

    template <class T>
    static InteractableObject& Add(hk::GameObject& _o) {
        return _o.AddComponent<T>();
    }
    // Every skeleton file the kind needs.
    std::vector<const char*> Files() const;
};

class PlayObjectKinds {
public:
    static std::span<const PlayObjectKind> All();
    // Null for a type or a name no kind is registered under.
    static const PlayObjectKind* Find(InteractableObject::Type _type);
    static const PlayObjectKind* Find(std::string_view _name);
};

}  // namespace herd

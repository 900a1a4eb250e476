// Base of every behaviour attached to a scene object. Lifecycle, in order: Awake (created), OnEnable,
// Start (once, before its first Update), Update every frame, OnDisable, OnDestroy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace hk {

class GameObject;
class Runtime;
class TriggerBox;
class DrawList;
class Graphic;
struct Time;
class Log;
class Random;

// One address per component class: what a lookup by a final class compares instead of a dynamic_cast.
template <class T>
inline constexpr char kComponentType = 0;

class Component : public Lifetime {
public:
    virtual ~Component() = default;

    GameObject& Object() const { return *object_; }
    Runtime& GetRuntime() const;
    const Time& GetTime() const;
    Log& GetLog() const;
    Random& GetRandom() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool _enabled);
    // Enabled and on an object that is active in the live scene.
    bool IsActiveAndEnabled() const { return live_; }
    bool Started() const { return started_; }

    // Runs the routine at once up to its first wait, then resumes it each frame until it ends or the
    // handle is dropped. A component that is not active and enabled cannot run routines: the routine is
    // dropped. Disabling the component stops all of its routines.
    RoutineHandle StartRoutine(Routine _routine);
    void StopAllRoutines();

    // Contact callbacks from trigger volumes on this object (see engine/physics). Reaching one of these
    // defaults tells the physics that this component does not handle that kind of report, and it is spared
    // them from then on: a herd touching itself reports thousands of stays a step.
    virtual void OnTriggerEnter(TriggerBox& /*_other*/) { Unhandled(0); }
    virtual void OnTriggerStay(TriggerBox& /*_other*/) { Unhandled(1); }
    virtual void OnTriggerExit(TriggerBox& /*_other*/) { Unhandled(2); }
    // Whether OnTriggerStay is called (it is unless turned off here): a component that only needs stays now
    // and then turns them off in between, and the pairs nobody hears cost the physics next to nothing.
    void HearStays(bool _hear);

    // Adds what this component shows to the frame's draw list; called in drawing order. Reaching this
    // default tells the runtime that the component draws nothing, and it is not called again.
    virtual void Draw(DrawList& _list);
    // The touchable graphic this component is, if it is one (engine/ui/Graphic.h): touch routing asks
    // every component of the scene, and a virtual call is much cheaper than a failing dynamic_cast.
    virtual Graphic* AsGraphic() { return nullptr; }

    // This component as a T, or nullptr. A final T is recognised by the class the component was added as
    // (a final class has no others), which costs a comparison; any other T takes a dynamic_cast.
    template <class T>
    T* As() {
        if constexpr (std::is_final_v<T>)
            return type_ == &kComponentType<T> ? static_cast<T*>(this) : nullptr;
        else
            return dynamic_cast<T*>(this);
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Every frame once started. Reaching this default tells the runtime that the component has nothing to
    // do each frame, and it is not called again.
    virtual void Update();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // For bases that hook their kind into the runtime (the game's managers join its registry): called just
    // before Awake and just after OnDestroy.
    virtual void JoinRuntime() {}
    virtual void LeaveRuntime() {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class PhysicsWorld;
    friend class DrawOrder;

    // Enter 0, stay 1, leave 2.
    static constexpr uint8_t ContactBit(int _kind) { return static_cast<uint8_t>(1u << _kind); }
    // This component has no handler for a kind of contact report: it is not asked again.
    void Unhandled(int _kind);
    // The kinds of contact report this component hears now.
    uint8_t HeardContacts() const {
        return staysMuted_ ? static_cast<uint8_t>(contactReports_ & ~ContactBit(1)) : contactReports_;
    }

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // received OnEnable and not yet OnDisable
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    bool drawsNothing_ = false;       // its Draw is the empty one
    bool updates_ = true;             // listed among the components updated every frame
    const char* type_ = nullptr;      // the class it was added as
    uint8_t contactReports_ = 0b111;  // the kinds of contact report this component may handle
    bool staysMuted_ = false;
    size_t liveIndex_ = 0;
    size_t updateIndex_ = 0;
    std::vector<std::weak_ptr<RoutineState>> routines_;
};

}  // namespace hk

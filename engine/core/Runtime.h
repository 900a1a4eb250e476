// The runtime: owns the scene, the clocks, random, log, input, physics, routines and the draw list, and
// runs the frame in a fixed order:
//   1. platform input      (what the front end queued becomes this frame's input; what the services'
//                           worker threads posted runs; finished HTTP requests complete)
//   2. physics steps       (fixed step, zero or more per frame: gravity, trigger enter/stay/leave)
//   3. pointer and key events (routed to the interface)
//   4. frame updates       (Start first for components that have not started)
//   5. routines waiting for the next frame, for seconds or for a condition
//   6. routines waiting for the end of the frame
//   7. draw                (rectangles laid out, then the draw list rebuilt in drawing order)
//   8. deferred destruction
//   9. scene loading        (one build step of a background load, or its activation)
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DrawList.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/PictureLibrary.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Services.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiRegistry.h"

namespace hk {

class Random;
struct Template;

class Runtime {
public:
    enum class Phase {
        Idle = 0,
        Input = 1,
        Physics = 2,
        Events = 3,
        Update = 4,
        Routines = 5,
        EndOfFrame = 6,
        Draw = 7,
        Destroy = 8,
        SceneLoad = 9
    };

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The current runtime of this thread: what the game's static accessors (a manager's `Instance()`, the
    // saved-data helpers) reach. A runtime makes itself current whenever it calls into the game: while it
    // runs a frame, builds a scene or a template, and wakes, enables, disables or destroys a component.
    // Between those calls the one made current last is: a new runtime makes itself current and hands back
    // to the one before it when it is destroyed, and `Use` switches for a scope (a test driving two).
    // Its absence is a fatal error. All state lives in the runtime; this is only the pointer to it.
    static Runtime& Current();
    class Use {
    public:
        explicit Use(Runtime& _runtime);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        Runtime* previous_;
    };

    // One frame of _realSeconds of real time (scaled by the time scale for game time).
    void Frame(double _realSeconds);

    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    void SetTimeScale(float _scale) { time_.timeScale = _scale; }
    Random& GetRandom() { return *random_; }
    Log& GetLog() { return log_; }
    Input& GetInput() { return input_; }
    PhysicsWorld& Physics() { return physics_; }
    Services& Platform() { return services_; }
    PictureLibrary& Pictures() { return pictures_; }
    PointerRouter& Pointer() { return pointers_; }
    UiRegistry& Ui() { return ui_; }
    const UiRegistry& Ui() const { return ui_; }
    const DrawList& GetDrawList() const { return drawList_; }
    // The scene's drawing order, kept until something that decides it changes.
    DrawOrder& Order() { return drawOrder_; }
    RoutineScheduler& Routines() { return routines_; }
    SceneLoader& Scenes() { return scenes_; }
    // The managers of this runtime (see `herd::Singleton`).
    Registry& Managers() { return managers_; }
    Phase CurrentPhase() const { return phase_; }

    // Whether the app has the player's attention: its window focused, not sent away by the phone. The
    // front end reports each change; focusChanged then tells whoever listens, with this runtime current.
    bool HasFocus() const { return focused_; }
    void SetFocus(bool _focused);
    Event<bool> focusChanged;

    // Scene.
    GameObject& CreateObject(std::string _name, GameObject* _parent = nullptr);
    GameObject& Instantiate(const Template& _template, GameObject* _parent = nullptr,
                            const std::function<void(GameObject&)>& _init = {});
    // Destruction is deferred to the end of the frame.
    void Destroy(GameObject& _object);
    void Destroy(Component& _component);
    // Destroys what was queued now (the frame does this at its end).
    void FlushDestroyed();
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    GameObject* FindObject(std::string_view _name) const;
    // Every root, its descendants and their components, torn down now.
    void Clear();

    // The first active and enabled component of a type in the scene, or nullptr.
    template <class T>
    T* FindObjectOfType() const {
        for (Component* c : live_)
            if (c && c->live_ && !c->destroyQueued_)
                if (auto* t = c->template As<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (Component* c : live_)
            if (c && c->live_ && !c->destroyQueued_)
                if (auto* t = c->template As<T>()) out.push_back(t);
        return out;
    }

private:
    friend class GameObject;
    friend class Component;

    // Hands a new object to its parent (nullptr: the scene's roots), last among its siblings.
    GameObject& Attach(std::unique_ptr<GameObject> _object, GameObject* _parent);
    void BringUp(GameObject& _o);
    void BringDown(GameObject& _o);
    void EnableComponent(Component& _c);
    void DisableComponent(Component& _c);
    void DestroyTree(GameObject& _o);
    void RunStarts();
    void RunUpdates();
    // The component's Update turned out to be the empty one.
    void StopUpdating(Component& _c);
    // Ends a component's life in the runtime: disabled, told it is destroyed, and unlisted.
    void Retire(Component& _c);
    void BuildDrawList();

    Time time_;
    std::unique_ptr<Random> random_;  // held apart: <random> is a big header
    Log log_;
    Input input_;
    Services services_;
    Registry managers_;
    PictureLibrary pictures_;
    PhysicsWorld physics_;
    PointerRouter pointers_;
    UiRegistry ui_;
    RoutineScheduler routines_{time_};
    DrawList drawList_;
    DrawOrder drawOrder_;
    SceneLoader scenes_{*this};
    Phase phase_ = Phase::Idle;
    bool focused_ = true;
    double physicsAccumulator_ = 0.0;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> live_;  // every awoken component, in creation order; null where destroyed
    bool liveHasHoles_ = false;
    // The awoken components that may have something to do every frame, in creation order; null where one
    // was destroyed or turned out to have nothing.
    std::vector<Component*> updating_;
    bool updatingHasHoles_ = false;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    Runtime* previousCurrent_ = nullptr;
};

}  // namespace hk

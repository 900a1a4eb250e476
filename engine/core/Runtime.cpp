/*
 * Keeps the scene running frame by frame: roots_ owns the object trees, live_ and updating_ point
 * at their awoken components, and the start and destroy queues hold weak references. A component
 * enters both lists when it is first enabled and leaves a null behind when it is retired;
 * RunUpdates closes those gaps after its walk. Destroy only queues, so an object stays in memory
 * until FlushDestroyed or Clear. Handlers can call back into these methods, which is why flags
 * such as live_ and started_ are set before the handler runs.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/RectTransform.h"

namespace hk {

namespace {
// A long stall (a breakpoint, a slow disk) must not make the physics catch up for seconds.
constexpr int kMaxPhysicsStepsPerFrame = 8;
}  // namespace

namespace {
// Each thread has its own pointer, null at first, so Current aborts on a thread where no runtime
// was made current.
thread_local Runtime* tCurrent = nullptr;
}  // namespace

Runtime& Runtime::Current() {
    if (!tCurrent) {
        std::fputs("fatal: the game was reached with no runtime current\n", stderr);
        std::abort();
    }
    return *tCurrent;
}

Runtime::Use::Use(Runtime& _runtime) : previous_(tCurrent) { tCurrent = &_runtime; }
Runtime::Use::~Use() { tCurrent = previous_; }

Runtime::Runtime() : random_(std::make_unique<Random>()), previousCurrent_(tCurrent) { tCurrent = this; }

Runtime::~Runtime() {
    Clear();
    // If another runtime has become current since, the pointer is left to it.
    if (tCurrent == this) tCurrent = previousCurrent_;
}

void Runtime::Clear() {
    Use use(*this);
    // A scene being torn down reports no trigger leaves: the handlers would run against half a scene.
    physics_.Clear();
    while (!roots_.empty()) {
        // The last root is looked up afresh each round, so roots added by destroy handlers are
        // torn down too.
        GameObject& root = *roots_.back();
        DestroyTree(root);
        root.DetachFromParent();
    }
    routines_.StopAll();
    // Emptied only after the teardown, because Retire still writes into live_ and updating_
    // through the stored indices.
    live_.clear();
    updating_.clear();
    startQueue_.clear();
    destroyObjects_.clear();
    destroyComponents_.clear();
}

GameObject& Runtime::Attach(std::unique_ptr<GameObject> _object, GameObject* _parent) {
    GameObject& ref = *_object;
    if (_parent) {
        ref.parent_ = _parent;
        _parent->children_.push_back(std::move(_object));
    } else {
        ref.isRoot_ = true;
        roots_.push_back(std::move(_object));
    }
    drawOrder_.Changed();
    return ref;
}

GameObject& Runtime::CreateObject(std::string _name, GameObject* _parent) {
    return Attach(std::make_unique<GameObject>(*this, std::move(_name)), _parent);
}

GameObject& Runtime::Instantiate(const Template& _template, GameObject* _parent,
                                 const std::function<void(GameObject&)>& _init) {
    // Built detached from the scene so that nothing is created or enabled until the presets are in.
    Use use(*this);
    auto o = std::make_unique<GameObject>(*this, _template.name);
    if (_template.build) _template.build(*o);
    if (_init) _init(*o);
    GameObject& ref = Attach(std::move(o), _parent);
    ref.MoveWorld();  // built without a parent
    // Attached first, since the parent decides whether the object is active; under an inactive
    // parent nothing is awoken here.
    if (ref.ActiveInHierarchy()) BringUp(ref);
    return ref;
}

void Runtime::EnableComponent(Component& _c) {
    if (_c.destroyQueued_) return;
    Use use(*this);
    if (!_c.awoken_) {
        _c.awoken_ = true;
        // The size before the push is the slot about to be taken: with five entries listed, the
        // index is 5. Retire can then null that slot without a search.
        _c.liveIndex_ = live_.size();
        live_.push_back(&_c);
        _c.updateIndex_ = updating_.size();
        updating_.push_back(&_c);
        _c.JoinRuntime();
        _c.Awake();
        // Awake may have deactivated the object or disabled the component.
        if (!_c.object_->ActiveInHierarchy()) return;
    }
    if (!_c.enabled_ || _c.live_) return;
    // Set before OnEnable, so a nested enable from inside the handler returns early instead of
    // running it twice.
    _c.live_ = true;
    ui_.ComponentUp(_c);
    _c.OnEnable();
    // OnEnable may have disabled the component again, and one switched off and on before RunStarts
    // is already queued.
    if (!_c.started_ && !_c.startQueued_ && _c.live_) {
        _c.startQueued_ = true;
        startQueue_.emplace_back(&_c);
    }
}

void Runtime::DisableComponent(Component& _c) {
    if (!_c.live_) return;
    Use use(*this);
    _c.live_ = false;
    ui_.ComponentDown(_c);
    _c.StopAllRoutines();
    _c.OnDisable();
}

// Walks by index and rereads the size, since Awake and OnEnable may add components or children and
// so move the vectors' storage.
void Runtime::BringUp(GameObject& _o) {
    // Parents come up before their children; a child that is inactive itself stays down.
    for (size_t i = 0; i < _o.components_.size(); ++i) {
        if (!_o.ActiveInHierarchy()) return;
        EnableComponent(*_o.components_[i]);
    }
    for (size_t i = 0; i < _o.children_.size(); ++i) {
        GameObject& child = *_o.children_[i];
        if (child.activeSelf_ && _o.ActiveInHierarchy()) BringUp(child);
    }
}

void Runtime::BringDown(GameObject& _o) {
    // Children go down before their parents.
    for (size_t i = 0; i < _o.children_.size(); ++i) {
        GameObject& child = *_o.children_[i];
        if (child.activeSelf_) BringDown(child);
    }
    for (size_t i = 0; i < _o.components_.size(); ++i) DisableComponent(*_o.components_[i]);
}

// Only the object's own flag is set, so its components go on updating and running routines until
// the flush.
void Runtime::Destroy(GameObject& _object) {
    if (_object.destroyQueued_) return;
    _object.destroyQueued_ = true;
    destroyObjects_.emplace_back(&_object);
}

void Runtime::Destroy(Component& _component) {
    if (_component.destroyQueued_) return;
    // From here RunUpdates and the FindObjectOfType searches skip the component and
    // EnableComponent refuses it, while OnDisable and OnDestroy wait for the flush.
    _component.destroyQueued_ = true;
    destroyComponents_.emplace_back(&_component);
    // Lookups pass over it from now on, so a rectangle below no longer finds it as its parent.
    if (_component.As<RectTransform>()) ui_.LayoutChanged();
}

// The whole tree is disabled before the first OnDestroy runs, then children are retired before
// their parent. Memory is freed by the caller, when it detaches the object.
void Runtime::DestroyTree(GameObject& _o) {
    if (_o.ActiveInHierarchy()) BringDown(_o);
    for (size_t i = 0; i < _o.children_.size(); ++i) DestroyTree(*_o.children_[i]);
    for (auto& c : _o.components_) Retire(*c);
    _o.EndLifetime();
}

void Runtime::Retire(Component& _c) {
    DisableComponent(_c);
    // A component that never awoke has no slot in the lists and gets no OnDestroy.
    if (_c.awoken_) {
        _c.OnDestroy();
        _c.LeaveRuntime();
        live_[_c.liveIndex_] = nullptr;
        liveHasHoles_ = true;
        // After StopUpdating the stored index may be stale. If slot 2 was closed and the next
        // component moved into it, nulling slot 2 again would silence that one.
        if (_c.updates_) StopUpdating(_c);
    }
    // OnDisable and OnDestroy may have started routines after DisableComponent stopped the earlier
    // ones.
    _c.StopAllRoutines();
    _c.EndLifetime();
}

void Runtime::FlushDestroyed() {
    Use use(*this);
    // Destroying may queue more destruction (OnDestroy handlers); keep going until nothing is left.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        // Moved out so that handlers append to a fresh queue, which the outer loop picks up on its
        // next round.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            // Already gone, for instance because its object was destroyed earlier in this flush.
            if (!c) continue;
            GameObject& o = *c->object_;
            Retire(*c);
            // Erasing the owner frees the component, so c must not be used after this.
            std::erase_if(o.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            o.contactListenersStale_ = true;
            drawOrder_.Changed();
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects) {
            GameObject* o = ref.Get();
            if (!o) continue;
            DestroyTree(*o);
            std::unique_ptr<GameObject> owned = o->DetachFromParent();
            owned.reset();
        }
    }
}

GameObject* Runtime::FindObject(std::string_view _name) const {
    for (auto& r : roots_)
        if (auto* f = r->FindDescendant(_name)) return f;
    return nullptr;
}

void Runtime::RunStarts() {
    // Components queued by a Start land in the emptied queue and are started next frame.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& ref : queue) {
        Component* c = ref.Get();
        if (!c) continue;
        // Cleared even when the component is not live, or EnableComponent would never queue it
        // again.
        c->startQueued_ = false;
        if (c->started_) continue;
        if (!c->live_) continue;  // started when it is next enabled
        c->started_ = true;
        c->Start();
    }
}

namespace {
// Takes out the nulls destroyed components left in a list and renumbers each component's place in it.
void CloseHoles(std::vector<Component*>& _list, bool& _hasHoles, size_t Component::*_index) {
    if (!_hasHoles) return;
    std::erase(_list, nullptr);
    // [A, null, C] becomes [A, C], and C's index goes from 2 to 1.
    for (size_t i = 0; i < _list.size(); ++i) _list[i]->*_index = i;
    _hasHoles = false;
}
}  // namespace

void Runtime::RunUpdates() {
    // Components awoken during the walk are appended past this count and wait for a later frame.
    const size_t count = updating_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = updating_[i];
        if (c && c->live_ && c->started_ && !c->destroyQueued_) c->Update();
    }
    CloseHoles(live_, liveHasHoles_, &Component::liveIndex_);
    CloseHoles(updating_, updatingHasHoles_, &Component::updateIndex_);
}

void Runtime::StopUpdating(Component& _c) {
    _c.updates_ = false;
    updating_[_c.updateIndex_] = nullptr;
    updatingHasHoles_ = true;
}

void Runtime::BuildDrawList() {
    drawList_.Clear();
    RectTransform::LayoutScene(*this);
    for (Component* c : drawOrder_.Drawing(*this))
        if (c->live_) c->Draw(drawList_);
}

void Runtime::SetFocus(bool _focused) {
    if (_focused == focused_) return;
    // Stored before the event is raised, so listeners that ask HasFocus get the new state.
    focused_ = _focused;
    Use use(*this);
    focusChanged.Raise(_focused);
}

void Runtime::Frame(double _realSeconds) {
    Use use(*this);
    // A paused frame still runs every phase and counts as a frame, but with both deltas zero.
    if (time_.paused) _realSeconds = 0.0;
    time_.frameCount++;
    time_.unscaledDeltaTime = static_cast<float>(_realSeconds);
    time_.deltaTime = static_cast<float>(_realSeconds * time_.timeScale);
    time_.unscaledTime += _realSeconds;
    time_.time += _realSeconds * time_.timeScale;

    phase_ = Phase::Input;
    input_.BeginFrame();
    services_.Poll(time_.unscaledTime);

    phase_ = Phase::Physics;
    physicsAccumulator_ += time_.deltaTime;
    int steps = 0;
    // With a fixed step of 0.02 and 0.05 accumulated, two steps run and 0.01 carries over. The
    // small tolerance lets a sum that rounding left just short of a step still count.
    while (physicsAccumulator_ + 1e-9 >= time_.fixedDeltaTime && steps < kMaxPhysicsStepsPerFrame) {
        physicsAccumulator_ -= time_.fixedDeltaTime;
        physics_.Step(time_.fixedDeltaTime);
        ++steps;
    }
    // At a step of 0.02, a one-second stall simulates 0.16 seconds and the other 0.84 are dropped.
    if (steps == kMaxPhysicsStepsPerFrame) physicsAccumulator_ = 0.0;

    phase_ = Phase::Events;
    pointers_.Dispatch(*this, input_.Pointers());

    phase_ = Phase::Update;
    RunStarts();
    RunUpdates();

    phase_ = Phase::Routines;
    routines_.Run(RoutineScheduler::Phase::Frame);

    phase_ = Phase::EndOfFrame;
    routines_.Run(RoutineScheduler::Phase::EndOfFrame);

    phase_ = Phase::Draw;
    BuildDrawList();

    phase_ = Phase::Destroy;
    FlushDestroyed();

    phase_ = Phase::SceneLoad;
    // Activation can replace the whole scene, so it comes when no loop of the frame is still
    // walking it.
    scenes_.Poll();
    phase_ = Phase::Idle;
}

}  // namespace hk

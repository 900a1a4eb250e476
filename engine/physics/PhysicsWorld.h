// Trigger volumes and rigid bodies, stepped at a fixed rate by the runtime (zero or more steps a frame).
//
// Each step first moves the bodies, then finds the overlapping trigger boxes by sort and sweep on x, compares
// them with the pairs of the step before and, once the pass is over, reports to every active component of
// both objects: leaves first (pairs that overlapped before but not now), then enters (new pairs), then stays
// (pairs that overlapped before and still do). A report goes only to the components that handle it: a
// component without a handler for a kind is passed over from the first report of that kind on, and one that
// turned its stays off is passed over until it turns them on again. Within each
// kind the pairs go in the order of their boxes' ids, which follow the order the boxes were first enabled;
// within a pair the older box hears first.
//
// A box that is disabled or deactivated while it touches others stops hearing anything; the others hear it
// leave at the next step. A box destroyed while it touches others is reported as leaving while it is
// destroyed, when it can still be read, and never touched again. Boxes of the same object never pair.
// Handlers may create, destroy, deactivate and move objects while reports are going out.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Units.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/PairTable.h"

namespace hk {

class GameObject;
class Rigidbody;
class TriggerBox;

class PhysicsWorld {
public:
    // 9.8 scene units per second squared, pulling down.
    static constexpr Vec2 kDefaultGravity{0.0f, -9.8f * kCanvasUnitsPerSceneUnit};

    PhysicsWorld() = default;
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Canvas units per second squared.
    Vec2 Gravity() const { return gravity_; }

    void Step(float _dt);
    // The pairs of boxes touching after the last step.
    size_t ContactCount() const { return order_.size(); }
    // How many steps have been taken.
    uint64_t Steps() const { return step_; }
    // How many enter, stay and leave reports have reached a component's handler so far.
    uint64_t ReportsDelivered() const { return reportsDelivered_; }
    // Lets go of every box, body and contact without reporting anything: the scene is being torn down.
    void Clear();

private:
    friend class TriggerBox;
    friend class Rigidbody;
    friend class GameObject;

    enum class Report { Enter = 0, Stay = 1, Exit = 2 };
    struct Proxy {
        Aabb bounds;
        TriggerBox* box;
        const GameObject* object;
        uint32_t id;
        uint32_t slot;
    };
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr Aabb kNowhere{{kInfinity, kInfinity}, {kInfinity, kInfinity}};
    // Where a registered box is, by slot, kept apart from the sorted proxies: a crowd's contacts find their
    // boxes here in a list small enough for the cache.
    struct Place {
        Aabb now = kNowhere;     // at this step
        Aabb before = kNowhere;  // at the step before, or nowhere if the box was not taking part then
        bool hearsStays = true;  // a component of the object heard stays when the step began
    };
    struct Candidate {
        uint64_t key;  // lower id in the high half: ordering by key orders by (older box, younger box)
        TriggerBox* a;
        TriggerBox* b;
        uint32_t aSlot;
        uint32_t bSlot;
    };
    // A touching pair. Its boxes are plain pointers: a box in a contact counts it, and a box that counts
    // contacts is forgotten (which empties them here) before it goes away.
    struct Contact {
        uint64_t key = 0;
        TriggerBox* a = nullptr;
        TriggerBox* b = nullptr;
        uint32_t aSlot = 0;
        uint32_t bSlot = 0;
        uint32_t seenAt =
            0;  // the last step that found the pair (its low bits: a pair lives from step to step)
        bool fresh = false;  // began at the last step
    };
    // A pair that stopped touching at this step; it no longer counts, so its boxes are held weakly.
    struct Parting {
        Ref<TriggerBox> a;
        Ref<TriggerBox> b;
    };

    void Add(TriggerBox& _box);
    void Remove(TriggerBox& _box);
    // The box is going away: drops its contacts, telling the boxes it touched if _report is set.
    void Forget(TriggerBox& _box, bool _report);
    void Add(Rigidbody& _body);
    void Remove(Rigidbody& _body);

    void UpdateProxies();
    void SortProxies();
    void FindPairs();
    // A pair the sweep found that may be new: marks it seen if it is known, else keeps it as beginning.
    void LookUp(const Candidate& _found);
    // Whether a contact's boxes still take part, in the slots it knows, and touch: the sweep leaves the pairs
    // that touched at the step before too to this, rather than looking each one up.
    bool StillTouching(const Contact& _contact) const;
    void MergeContacts();
    uint32_t NewContact(const Candidate& _candidate);
    void Dispatch();
    // A component may now hear contact reports it did not: the stays of this step go to every side.
    void ListenersWidened() { listenersWidened_ = true; }
    // The receiver and the other box are read through the places that hold them, again after every
    // handler: one may deactivate an object, destroy it or clear the whole scene.
    template <class Holder>
    void Deliver(Report _report, const Holder& _receiver, const Holder& _other);

    Vec2 gravity_ = kDefaultGravity;
    uint32_t nextId_ = 1;
    bool stepping_ = false;
    bool listenersWidened_ = false;
    bool anyHearsStays_ = false;
    uint64_t step_ = 0;
    uint64_t reportsDelivered_ = 0;
    // Registered boxes by slot; a removed box leaves a null that is freed when the proxies are next
    // compacted, so no proxy ever refers to a slot that was given to another box.
    std::vector<TriggerBox*> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<Place> places_;
    std::vector<Proxy> proxies_;  // sorted on bounds.min.x after each step
    size_t proxiesAdded_ = 0;
    // The touching pairs live in contacts_ (a freed record goes on freeContacts_), are found by key through
    // pairs_ and are listed in key order in order_. A step looks up only the overlaps whose boxes did not
    // touch at the step before (the others are known); only the pairs that begin are sorted, and they are
    // merged into the order, which carries over from the step before.
    std::vector<Contact> contacts_;
    std::vector<uint32_t> freeContacts_;
    std::vector<uint32_t> order_;
    std::vector<uint32_t> nextOrder_;
    std::vector<uint32_t> entering_;  // the pairs that began at this step, in key order
    PairTable pairs_;
    std::vector<Candidate> beginning_;
    std::vector<Parting> leaving_;
    std::vector<Rigidbody*> bodies_;
};

}  // namespace hk

#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerBox.h"

namespace hk {

namespace {
// Boxes keep their order from one step to the next, so an insertion sort is nearly free; after a burst of new
// boxes (a scene being built) a full sort is cheaper than shifting each one into place.
constexpr size_t kInsertionSortLimit = 16;
// Walks over the contacts read this far ahead: in a crowd the records do not fit in the cache, and reads
// started together wait for memory together.
constexpr size_t kReadAhead = 8;

uint64_t PairKey(uint32_t _older, uint32_t _younger) { return (uint64_t{_older} << 32) | _younger; }

uint32_t StepMark(uint64_t _step) { return static_cast<uint32_t>(_step); }
}  // namespace

PhysicsWorld::~PhysicsWorld() { Clear(); }

void PhysicsWorld::Add(TriggerBox& _box) {
    if (_box.Registered()) return;
    if (_box.id_ == 0) _box.id_ = nextId_++;
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
        slots_[slot] = &_box;
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.push_back(&_box);
    }
    _box.slot_ = slot;
    if (places_.size() <= slot) places_.resize(slot + 1);
    places_[slot] = {};
    proxies_.push_back({{}, &_box, &_box.Object(), _box.id_, slot});
    ++proxiesAdded_;
}

void PhysicsWorld::Remove(TriggerBox& _box) {
    if (!_box.Registered()) return;
    slots_[_box.slot_] = nullptr;
    _box.slot_ = TriggerBox::kNoSlot;
}

void PhysicsWorld::Forget(TriggerBox& _box, bool _report) {
    Remove(_box);
    if (_box.contactCount_ == 0) return;
    _box.contactCount_ = 0;
    // Taken out first, so that whatever the handlers do they never see this box's contacts again. The
    // records stay where they are (reports may be going out over them) and are freed at the next step.
    std::vector<Parting> gone;
    for (uint32_t index : order_) {
        Contact& c = contacts_[index];
        if (c.a != &_box && c.b != &_box) continue;
        TriggerBox* partner = c.a == &_box ? c.b : c.a;
        if (partner) --partner->contactCount_;
        gone.push_back({partner, &_box});
        c.a = nullptr;
        c.b = nullptr;
    }
    if (_report)
        for (Parting& p : gone) Deliver(Report::Exit, p.a, p.b);
}

void PhysicsWorld::Add(Rigidbody& _body) {
    if (_body.index_ != Rigidbody::kNoIndex) return;
    _body.index_ = static_cast<uint32_t>(bodies_.size());
    bodies_.push_back(&_body);
}

void PhysicsWorld::Remove(Rigidbody& _body) {
    if (_body.index_ == Rigidbody::kNoIndex) return;
    Rigidbody* last = bodies_.back();
    bodies_[_body.index_] = last;
    last->index_ = _body.index_;
    bodies_.pop_back();
    _body.index_ = Rigidbody::kNoIndex;
}

void PhysicsWorld::Clear() {
    for (TriggerBox* box : slots_)
        if (box) box->slot_ = TriggerBox::kNoSlot;
    slots_.clear();
    freeSlots_.clear();
    places_.clear();
    proxies_.clear();
    proxiesAdded_ = 0;
    beginning_.clear();
    pairs_.Clear();
    for (uint32_t index : order_) {
        Contact& c = contacts_[index];
        for (TriggerBox* box : {c.a, c.b})
            if (box) box->contactCount_ = 0;
        c.a = nullptr;
        c.b = nullptr;
    }
    for (Parting& p : leaving_) {
        p.a.Reset();
        p.b.Reset();
    }
    // While reports are going out the lists stay in place: the loop over them is still running. The next
    // step frees the emptied records.
    if (!stepping_) {
        contacts_.clear();
        freeContacts_.clear();
        order_.clear();
        leaving_.clear();
    }
    for (Rigidbody* body : bodies_) body->index_ = Rigidbody::kNoIndex;
    bodies_.clear();
}

void PhysicsWorld::Step(float _dt) {
    assert(!stepping_ && "a trigger handler must not step the physics");
    if (stepping_) return;
    stepping_ = true;
    ++step_;
    for (Rigidbody* body : bodies_) body->Integrate(gravity_, _dt);
    UpdateProxies();
    SortProxies();
    FindPairs();
    MergeContacts();
    Dispatch();
    stepping_ = false;
}

void PhysicsWorld::UpdateProxies() {
    listenersWidened_ = false;
    anyHearsStays_ = false;
    size_t kept = 0;
    for (size_t i = 0; i < proxies_.size(); ++i) {
        Proxy p = proxies_[i];
        if (slots_[p.slot] != p.box) {
            freeSlots_.push_back(p.slot);
            continue;
        }
        p.bounds = p.box->WorldBounds();
        // A position gone bad must not break the sort: such a box sits beyond everything and touches nothing.
        if (std::isnan(p.bounds.min.x) || std::isnan(p.bounds.max.x)) p.bounds = kNowhere;
        const GameObject& object = *p.object;
        Place& place = places_[p.slot];
        place.before = place.now;
        place.now = p.bounds;
        place.hearsStays =
            object.NextContactListener(0, static_cast<int>(Report::Stay)) < object.Components().size();
        anyHearsStays_ = anyHearsStays_ || place.hearsStays;
        proxies_[kept++] = p;
    }
    proxies_.resize(kept);
}

void PhysicsWorld::SortProxies() {
    const auto left = [](const Proxy& _a, const Proxy& _b) { return _a.bounds.min.x < _b.bounds.min.x; };
    if (proxiesAdded_ > kInsertionSortLimit) {
        std::sort(proxies_.begin(), proxies_.end(), left);
    } else {
        for (size_t i = 1; i < proxies_.size(); ++i) {
            if (!left(proxies_[i], proxies_[i - 1])) continue;
            const Proxy p = proxies_[i];
            size_t j = i;
            for (; j > 0 && left(p, proxies_[j - 1]); --j) proxies_[j] = proxies_[j - 1];
            proxies_[j] = p;
        }
    }
    proxiesAdded_ = 0;
}

void PhysicsWorld::FindPairs() {
    beginning_.clear();
    const size_t n = proxies_.size();
    for (size_t i = 0; i < n; ++i) {
        const Proxy& a = proxies_[i];
        // Sorted on the left edge: the boxes that can reach this one lie right after it.
        for (size_t j = i + 1; j < n && proxies_[j].bounds.min.x < a.bounds.max.x; ++j) {
            const Proxy& b = proxies_[j];
            if (a.object == b.object || !a.bounds.Overlaps(b.bounds)) continue;
            // Touching at the step before too: a contact already, which the merge sees still touching.
            if (places_[a.slot].before.Overlaps(places_[b.slot].before)) continue;
            LookUp(a.id < b.id ? Candidate{PairKey(a.id, b.id), a.box, b.box, a.slot, b.slot}
                               : Candidate{PairKey(b.id, a.id), b.box, a.box, b.slot, a.slot});
        }
    }
    std::sort(beginning_.begin(), beginning_.end(),
              [](const Candidate& _a, const Candidate& _b) { return _a.key < _b.key; });
}

void PhysicsWorld::LookUp(const Candidate& _found) {
    const uint32_t known = pairs_.Find(_found.key);
    if (known == PairTable::kAbsent) {
        beginning_.push_back(_found);
        return;
    }
    // A box that was switched off and on again since the step before keeps its contacts under a new slot.
    Contact& c = contacts_[known];
    c.seenAt = StepMark(step_);
    c.aSlot = _found.aSlot;
    c.bSlot = _found.bSlot;
}

// A box switched off loses its slot, so the pair is not touching any more; one switched on again starts from
// nowhere in a new slot, and the sweep's lookup hands that to the contact.
bool PhysicsWorld::StillTouching(const Contact& _c) const {
    if (!_c.a || !_c.b || slots_[_c.aSlot] != _c.a || slots_[_c.bSlot] != _c.b) return false;
    return places_[_c.aSlot].now.Overlaps(places_[_c.bSlot].now);
}

uint32_t PhysicsWorld::NewContact(const Candidate& _c) {
    ++_c.a->contactCount_;
    ++_c.b->contactCount_;
    uint32_t index;
    if (!freeContacts_.empty()) {
        index = freeContacts_.back();
        freeContacts_.pop_back();
    } else {
        index = static_cast<uint32_t>(contacts_.size());
        contacts_.emplace_back();
    }
    contacts_[index] = {_c.key, _c.a, _c.b, _c.aSlot, _c.bSlot, StepMark(step_), true};
    pairs_.Insert(_c.key, index);
    return index;
}

void PhysicsWorld::MergeContacts() {
    nextOrder_.clear();
    leaving_.clear();
    entering_.clear();
    const auto begin = [&](const Candidate& _c) {
        const uint32_t index = NewContact(_c);
        nextOrder_.push_back(index);
        entering_.push_back(index);
    };
    size_t next = 0;
    for (size_t at = 0; at < order_.size(); ++at) {
        if (at + kReadAhead < order_.size()) __builtin_prefetch(&contacts_[order_[at + kReadAhead]], 1);
        const uint32_t index = order_[at];
        const uint64_t key = contacts_[index].key;
        for (; next < beginning_.size() && beginning_[next].key < key; ++next) begin(beginning_[next]);
        Contact& c = contacts_[index];
        if (c.seenAt == StepMark(step_) || StillTouching(c)) {
            c.fresh = false;
            nextOrder_.push_back(index);
            continue;
        }
        if (c.a) --c.a->contactCount_;
        if (c.b) --c.b->contactCount_;
        if (c.a || c.b) leaving_.push_back({c.a, c.b});  // both gone: it was already reported
        c = {};
        if (pairs_.Find(key) == index) pairs_.Erase(key);
        freeContacts_.push_back(index);
    }
    for (; next < beginning_.size(); ++next) begin(beginning_[next]);
    order_.swap(nextOrder_);
}

namespace {
TriggerBox* Read(TriggerBox* const& _box) { return _box; }
TriggerBox* Read(const Ref<TriggerBox>& _box) { return _box.Get(); }
}  // namespace

void PhysicsWorld::Dispatch() {
    // Nothing resizes these lists while reports go out (Clear and Forget only empty their entries), so the
    // places handed to Deliver stay valid whatever the handlers do.
    for (Parting& p : leaving_) {
        Deliver(Report::Exit, p.a, p.b);
        Deliver(Report::Exit, p.b, p.a);
    }
    for (const uint32_t index : entering_) {
        Contact& c = contacts_[index];
        Deliver(Report::Enter, c.a, c.b);
        Deliver(Report::Enter, c.b, c.a);
    }
    // A side whose object heard no stays when the step began is passed over without reaching its box, unless
    // some component may have come to hear more since; a slot taken by a new box counts as hearing.
    if (!anyHearsStays_ && !listenersWidened_) return;
    for (size_t at = 0; at < order_.size(); ++at) {
        if (at + kReadAhead < order_.size()) __builtin_prefetch(&contacts_[order_[at + kReadAhead]]);
        Contact& c = contacts_[order_[at]];
        if (c.fresh || !c.a || !c.b) continue;
        // Read before either hears: a handler may clear the whole scene.
        const bool aHears = listenersWidened_ || places_[c.aSlot].hearsStays;
        const bool bHears = listenersWidened_ || places_[c.bSlot].hearsStays;
        if (aHears) Deliver(Report::Stay, c.a, c.b);
        if (bHears) Deliver(Report::Stay, c.b, c.a);
    }
}

template <class Holder>
void PhysicsWorld::Deliver(Report _report, const Holder& _receiver, const Holder& _other) {
    TriggerBox* receiver = Read(_receiver);
    TriggerBox* other = Read(_other);
    if (!receiver || !other || !receiver->Registered()) return;
    const uint8_t kind = Component::ContactBit(static_cast<int>(_report));
    // By index: a handler may add components.
    const GameObject& object = receiver->Object();
    const auto& components = object.Components();
    const int kindIndex = static_cast<int>(_report);
    for (size_t i = object.NextContactListener(0, kindIndex); i < components.size();
         i = object.NextContactListener(i + 1, kindIndex)) {
        Component& c = *components[i];
        if (!(c.HeardContacts() & kind) || !c.IsActiveAndEnabled()) continue;
        ++reportsDelivered_;
        switch (_report) {
            case Report::Enter:
                c.OnTriggerEnter(*other);
                break;
            case Report::Stay:
                c.OnTriggerStay(*other);
                break;
            case Report::Exit:
                c.OnTriggerExit(*other);
                break;
        }
        other = Read(_other);
        if (!other || Read(_receiver) != receiver || !receiver->Registered()) return;
    }
}

}  // namespace hk

#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerBox.h"

namespace hk {

namespace {
// Boxes keep their order from one step to the next, so an insertion sort is nearly free; after a burst of new
// boxes (a scene being built) a full sort is cheaper than shifting each one into place.
constexpr size_t kInsertionSortLimit = 16;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr Aabb kNowhere{{kInfinity, kInfinity}, {kInfinity, kInfinity}};

uint64_t PairKey(uint32_t _older, uint32_t _younger) { return (uint64_t{_older} << 32) | _younger; }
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
    // Taken out first, so that whatever the handlers do they never see this box's contacts again.
    std::vector<Contact> gone;
    for (Contact& c : contacts_) {
        if (c.a == &_box || c.b == &_box) {
            gone.push_back(std::move(c));
            c.a.Reset();
            c.b.Reset();
        }
    }
    for (Contact& c : gone) {
        const Ref<TriggerBox>& partner = c.a == &_box ? c.b : c.a;
        const Ref<TriggerBox>& self = c.a == &_box ? c.a : c.b;
        if (TriggerBox* p = partner.Get()) --p->contactCount_;
        if (_report) Deliver(Report::Exit, partner, self);
    }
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
    proxies_.clear();
    proxiesAdded_ = 0;
    candidates_.clear();
    for (auto* list : {&contacts_, &leaving_}) {
        for (Contact& c : *list) {
            if (TriggerBox* a = c.a.Get()) a->contactCount_ = 0;
            if (TriggerBox* b = c.b.Get()) b->contactCount_ = 0;
            c.a.Reset();
            c.b.Reset();
        }
        // While reports are going out the lists stay in place: the loop over them is still running.
        if (!stepping_) list->clear();
    }
    for (Rigidbody* body : bodies_) body->index_ = Rigidbody::kNoIndex;
    bodies_.clear();
}

void PhysicsWorld::Step(float _dt) {
    assert(!stepping_ && "a trigger handler must not step the physics");
    if (stepping_) return;
    stepping_ = true;
    for (Rigidbody* body : bodies_) body->Integrate(gravity_, _dt);
    UpdateProxies();
    SortProxies();
    FindPairs();
    MergeContacts();
    Dispatch();
    stepping_ = false;
}

void PhysicsWorld::UpdateProxies() {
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
    candidates_.clear();
    const size_t n = proxies_.size();
    for (size_t i = 0; i < n; ++i) {
        const Proxy& a = proxies_[i];
        // Sorted on the left edge: the boxes that can reach this one lie right after it.
        for (size_t j = i + 1; j < n && proxies_[j].bounds.min.x < a.bounds.max.x; ++j) {
            const Proxy& b = proxies_[j];
            if (a.object == b.object || !a.bounds.Overlaps(b.bounds)) continue;
            if (a.id < b.id)
                candidates_.push_back({PairKey(a.id, b.id), a.box, b.box});
            else
                candidates_.push_back({PairKey(b.id, a.id), b.box, a.box});
        }
    }
    std::sort(candidates_.begin(), candidates_.end(),
              [](const Candidate& _a, const Candidate& _b) { return _a.key < _b.key; });
}

void PhysicsWorld::MergeContacts() {
    nextContacts_.clear();
    leaving_.clear();
    const auto leave = [this](Contact& _c) {
        TriggerBox* a = _c.a.Get();
        TriggerBox* b = _c.b.Get();
        if (a) --a->contactCount_;
        if (b) --b->contactCount_;
        if (a || b) leaving_.push_back(std::move(_c));  // both gone: it was already reported
    };
    const auto enter = [this](const Candidate& _c) {
        ++_c.a->contactCount_;
        ++_c.b->contactCount_;
        nextContacts_.push_back({_c.key, Ref<TriggerBox>(_c.a), Ref<TriggerBox>(_c.b), true});
    };
    size_t i = 0;
    size_t j = 0;
    while (i < contacts_.size() && j < candidates_.size()) {
        if (contacts_[i].key < candidates_[j].key) {
            leave(contacts_[i++]);
        } else if (candidates_[j].key < contacts_[i].key) {
            enter(candidates_[j++]);
        } else {
            contacts_[i].fresh = false;
            nextContacts_.push_back(std::move(contacts_[i++]));
            ++j;
        }
    }
    for (; i < contacts_.size(); ++i) leave(contacts_[i]);
    for (; j < candidates_.size(); ++j) enter(candidates_[j]);
    contacts_.swap(nextContacts_);
}

void PhysicsWorld::Dispatch() {
    // Nothing resizes these lists while reports go out (Clear only empties their references), so the
    // references handed to Deliver stay valid whatever the handlers do.
    for (Contact& c : leaving_) {
        Deliver(Report::Exit, c.a, c.b);
        Deliver(Report::Exit, c.b, c.a);
    }
    for (const bool fresh : {true, false}) {
        const Report report = fresh ? Report::Enter : Report::Stay;
        for (Contact& c : contacts_) {
            if (c.fresh != fresh) continue;
            Deliver(report, c.a, c.b);
            Deliver(report, c.b, c.a);
        }
    }
}

void PhysicsWorld::Deliver(Report _report, const Ref<TriggerBox>& _receiver, const Ref<TriggerBox>& _other) {
    TriggerBox* receiver = _receiver.Get();
    // Re-checked before every handler: one may deactivate this object or clear the whole scene.
    for (size_t i = 0;; ++i) {
        TriggerBox* other = _other.Get();
        if (!other || !_receiver.Get() || !receiver->Registered()) return;
        const auto& components = receiver->Object().Components();
        if (i >= components.size()) return;
        Component& c = *components[i];
        if (!c.IsActiveAndEnabled()) continue;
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
    }
}

}  // namespace hk

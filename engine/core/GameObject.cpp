/*
 * Keeps the object tree, the active state and the cached world transforms in step with the
 * runtime. An object is held either in its parent's child list or in the runtime's roots, and
 * moving it hands that ownership over. Changes to the tree, the active flag or the components mark
 * the draw order as changed, and a flip of the effective active state brings the object up or
 * down. World matrices are marked stale downwards and worked out again upwards on demand.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Runtime.h"

namespace hk {

GameObject::GameObject(Runtime& _runtime, std::string _name) : runtime_(&_runtime), name_(std::move(_name)) {}

// Runs before the members are destroyed, so the children and components still exist when the
// lifetime ends.
GameObject::~GameObject() { EndLifetime(); }

bool GameObject::InScene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->isRoot_;
}

bool GameObject::ActiveInHierarchy() const {
    const GameObject* o = this;
    for (; o; o = o->parent_) {
        if (!o->activeSelf_) return false;
        // The top of the chain decides: an object detached from both parent and roots counts as
        // inactive, even with its own flag set.
        if (!o->parent_) return o->isRoot_;
    }
    return false;
}

void GameObject::SetActive(bool _active) {
    if (activeSelf_ == _active) return;
    // Taken before the flag changes, since only a flip of the effective state matters: under an
    // inactive parent both readings are false and nothing is brought up or down.
    const bool was = ActiveInHierarchy();
    activeSelf_ = _active;
    runtime_->Order().Changed();
    const bool now = ActiveInHierarchy();
    if (was && !now) runtime_->BringDown(*this);
    if (!was && now) runtime_->BringUp(*this);
}

GameObject* GameObject::FindDescendant(std::string_view _name) {
    if (name_ == _name) return this;
    for (auto& c : children_)
        if (auto* f = c->FindDescendant(_name)) return f;
    return nullptr;
}

size_t GameObject::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : runtime_->roots_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

void GameObject::SetSiblingIndex(size_t _index) {
    auto& siblings = parent_ ? parent_->children_ : runtime_->roots_;
    const size_t from = SiblingIndex();
    // SiblingIndex also answers 0 for an object it cannot find, so the slot is checked before
    // anything is moved.
    if (from >= siblings.size() || siblings[from].get() != this) return;
    _index = std::min(_index, siblings.size() - 1);
    if (_index == from) return;
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<long>(from));
    // The index is the final place, counted after the removal: moving A to 2 in A B C D leaves B C
    // D, then gives B C A D.
    siblings.insert(siblings.begin() + static_cast<long>(_index), std::move(self));
    runtime_->Order().Changed();
}

// The largest size_t is clamped to the last place.
void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<size_t>(-1)); }

// The caller receives ownership, and dropping the result destroys the object. Null means that no
// list held it, and then nothing has changed.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    auto& siblings = parent_ ? parent_->children_ : runtime_->roots_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == this) {
            auto self = std::move(*it);
            siblings.erase(it);
            runtime_->Order().Changed();
            parent_ = nullptr;
            isRoot_ = false;
            MoveWorld();
            return self;
        }
    }
    return nullptr;
}

void GameObject::SetParent(GameObject* _parent, bool _keepWorldPosition) {
    if (_parent == parent_ && (parent_ || isRoot_)) return;
    for (GameObject* p = _parent; p; p = p->parent_) {
        assert(p != this && "an object cannot become its own descendant");
        if (p == this) return;
    }
    // The old matrix and active state must be read before detaching, which clears the parent and
    // the root flag.
    const Affine world = WorldMatrix();
    const bool wasActive = ActiveInHierarchy();
    const bool wasInScene = InScene();
    std::unique_ptr<GameObject> self = DetachFromParent();
    if (!self) return;
    if (_parent) {
        parent_ = _parent;
        _parent->children_.push_back(std::move(self));
    } else {
        isRoot_ = true;
        runtime_->roots_.push_back(std::move(self));
    }
    MoveWorld();
    if (_keepWorldPosition) {
        const Affine local = (_parent ? _parent->WorldMatrix().Inverse() : Affine{}) * world;
        // Written straight to the fields, because the cached matrix is already stale here and
        // nothing has to be marked again.
        localPosition_ = {local.tx, local.ty};
        localRotation_ = local.RotationDegrees();
        localScale_ = local.Scale();
    }
    const bool nowActive = ActiveInHierarchy();
    if (wasActive && !nowActive) runtime_->BringDown(*this);
    if (!wasActive && nowActive) runtime_->BringUp(*this);
    runtime_->Ui().Reparented(*this);
    (void)wasInScene;
}

const Affine& GameObject::WorldMatrix() const {
    if (worldStale_) {
        // Asking the parent first refreshes the whole chain above, which keeps the rule that a
        // fresh object has no stale ancestor; MoveWorld relies on it to stop early.
        world_ = parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
        worldStale_ = false;
    }
    return world_;
}

void GameObject::MoveWorld() {
    if (worldStale_) return;
    worldStale_ = true;
    for (auto& child : children_) child->MoveWorld();
}

Vec2 GameObject::WorldPosition() const {
    // An object's own rotation and scale do not move its origin, so the parent's matrix is enough.
    if (!parent_) return localPosition_;
    return parent_->WorldMatrix().Apply(localPosition_);
}

void GameObject::SetWorldPosition(Vec2 _p) {
    SetLocalPosition(parent_ ? parent_->WorldMatrix().Inverse().Apply(_p) : _p);
}

void GameObject::AttachComponent(std::unique_ptr<Component> _c) {
    Component& c = *_c;
    // The owner is set before the component can be enabled below.
    c.object_ = this;
    components_.push_back(std::move(_c));
    ContactListenersChanged(true);
    runtime_->Order().Changed();
    if (ActiveInHierarchy()) runtime_->EnableComponent(c);
}

void GameObject::ContactListenersChanged(bool _widened) {
    contactListenersStale_ = true;
    if (_widened) runtime_->Physics().ListenersWidened();
}

void GameObject::FindContactListeners() const {
    contactListeners_.fill(0);
    for (size_t i = 0; i < components_.size(); ++i)
        for (int kind = 0; kind < 3; ++kind)
            if (components_[i]->HeardContacts() & Component::ContactBit(kind))
                contactListeners_[static_cast<size_t>(kind)] |= 1u << std::min(i, kListenerBits - 1);
    contactListenersStale_ = false;
}

}  // namespace hk

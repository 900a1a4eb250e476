// A scene object: name, tag, active flag, a transform and ordered children (sibling order is drawing
// order), and the components that give it behaviour. Parents own their children.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TagId.h"

namespace hk {

class Runtime;

class GameObject : public Lifetime {
public:
    static constexpr std::string_view kUntagged = "Untagged";

    GameObject(Runtime& _runtime, std::string _name);
    ~GameObject();

    Runtime& GetRuntime() const { return *runtime_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string _name) { name_ = std::move(_name); }
    const std::string& Tag() const { return tag_; }
    TagId TagNumber() const { return tagId_; }
    void SetTag(std::string _tag) {
        tagId_ = TagId::Of(_tag);
        tag_ = std::move(_tag);
    }
    // Compares numbers: a tag named in the code is reduced to its number when the program is compiled.
    bool CompareTag(TagId _tag) const { return tagId_ == _tag; }
    // A tag known only as a string compares as one.
    template <class String>
    requires std::same_as<String, std::string> || std::same_as<String, std::string_view>
    bool CompareTag(const String& _tag) const { return tag_ == _tag; }

    bool ActiveSelf() const { return activeSelf_; }
    // Active itself, every parent active, and part of the live scene.
    bool ActiveInHierarchy() const;
    void SetActive(bool _active);
    bool InScene() const;
    bool DestroyQueued() const { return destroyQueued_; }

    // Hierarchy.
    GameObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    GameObject* Child(size_t _i) const { return _i < children_.size() ? children_[_i].get() : nullptr; }
    GameObject* FindDescendant(std::string_view _name);  // depth first, this object included
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t _index);
    // Draw in front of its siblings.
    void SetAsLastSibling();
    // Moves this object under a new parent (nullptr: a scene root). Keeps the world position by default.
    void SetParent(GameObject* _parent, bool _keepWorldPosition = true);

    // Transform.
    Vec2 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec2 _p) {
        if (_p == localPosition_) return;
        localPosition_ = _p;
        MoveWorld();
    }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float _degrees) {
        if (_degrees == localRotation_) return;
        localRotation_ = _degrees;
        MoveWorld();
    }
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec2 _s) {
        if (_s == localScale_) return;
        localScale_ = _s;
        MoveWorld();
    }
    Affine LocalMatrix() const { return Affine::Make(localPosition_, localRotation_, localScale_); }
    // Kept from one call to the next until this object's transform or one of its parents' changes.
    const Affine& WorldMatrix() const;
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 _p);
    float WorldRotation() const { return WorldMatrix().RotationDegrees(); }
    Vec2 WorldScale() const { return WorldMatrix().Scale(); }
    Vec2 TransformPoint(Vec2 _local) const { return WorldMatrix().Apply(_local); }
    Vec2 InverseTransformPoint(Vec2 _world) const { return WorldMatrix().Inverse().Apply(_world); }

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... _args) {
        auto c = std::make_unique<T>(std::forward<Args>(_args)...);
        T& ref = *c;
        c->type_ = &kComponentType<T>;
        AttachComponent(std::move(c));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = c->template As<T>(); t && !c->destroyQueued_) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool _includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_) {
            if (!_includeInactive && !ch->activeSelf_) continue;
            if (auto* t = ch->GetComponentInChildren<T>(_includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool _includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, _includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Runtime;
    friend class Component;
    friend class PhysicsWorld;
    friend class DrawOrder;

    // The first component from _from on that may handle contact reports of a kind (0 enter, 1 stay, 2 leave),
    // or the component count: the contacts of a crowd are reported without asking every component.
    size_t NextContactListener(size_t _from, int _kind) const {
        if (contactListenersStale_) FindContactListeners();
        if (_from >= kListenerBits - 1) return _from;  // past the bits every component is asked
        const uint32_t later = contactListeners_[static_cast<size_t>(_kind)] & (~0u << _from);
        return later ? static_cast<size_t>(std::countr_zero(later)) : components_.size();
    }
    void FindContactListeners() const;
    // A component came or changed which contact reports it hears; _widened if it may now hear more.
    void ContactListenersChanged(bool _widened);

    template <class T>
    void CollectInChildren(std::vector<T*>& _out, bool _includeInactive) const {
        for (auto& c : components_)
            if (auto* t = c->template As<T>(); t && !c->destroyQueued_) _out.push_back(t);
        for (auto& ch : children_)
            if (_includeInactive || ch->activeSelf_) ch->CollectInChildren(_out, _includeInactive);
    }
    void AttachComponent(std::unique_ptr<Component> _c);
    // This object's world transform, and so those of everything beneath it, must be worked out afresh.
    // A stale object's children are all stale too, so the walk stops at the first one already stale.
    void MoveWorld();
    std::unique_ptr<GameObject> DetachFromParent();

    Runtime* runtime_;
    std::string name_;
    std::string tag_ = std::string(kUntagged);
    TagId tagId_ = TagId::Of(kUntagged);
    bool activeSelf_ = true;
    bool destroyQueued_ = false;
    bool isRoot_ = false;  // owned by the runtime's scene roots
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // For each kind of contact report, bit i: component i may handle it (the last bit stands for every
    // component from it on). Worked out again after a component comes, goes or turns out not to handle one.
    static constexpr size_t kListenerBits = 32;
    mutable std::array<uint32_t, 3> contactListeners_{};
    mutable bool contactListenersStale_ = true;
    Vec2 localPosition_;
    float localRotation_ = 0.0f;
    Vec2 localScale_{1.0f, 1.0f};
    mutable Affine world_;
    mutable bool worldStale_ = true;
    size_t drawIndex_ = 0;  // its place in the runtime's draw order, as last worked out
};

}  // namespace hk

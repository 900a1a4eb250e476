// A runtime's registry of managers: each manager adds itself when it awakes and takes itself out when it
// is destroyed, so two runtimes in one program never see each other's. Looked up by the manager's type;
// where a scene holds two of a type, the first registered is the one found until it goes.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace hk {

class Registry {
public:
    template <class T>
    void Add(Component& _manager) {
        Add(&kComponentType<T>, _manager);
    }
    template <class T>
    void Remove(const Component& _manager) {
        Remove(&kComponentType<T>, _manager);
    }
    // Managers are looked up every frame: a type is told by one address, not by comparing type names.
    template <class T>
    T* Find() const {
        return static_cast<T*>(Find(&kComponentType<T>));
    }

private:
    using Type = const char*;
    void Add(Type _type, Component& _manager);
    void Remove(Type _type, const Component& _manager);
    Component* Find(Type _type) const;

    std::vector<std::pair<Type, Component*>> entries_;  // a few dozen at most: a list is quickest
};

}  // namespace hk

// A runtime's registry of managers: each manager adds itself when it awakes and takes itself out when it
// is destroyed, so two runtimes in one program never see each other's. Looked up by the manager's type;
// where a scene holds two of a type, the first registered is the one found until it goes.
#pragma once

#include <typeindex>
#include <utility>
#include <vector>

namespace hk {

class Component;

class Registry {
public:
    void Add(std::type_index _type, Component& _manager);
    void Remove(std::type_index _type, const Component& _manager);
    Component* Find(std::type_index _type) const;
    template <class T>
    T* Find() const {
        return static_cast<T*>(Find(typeid(T)));
    }

private:
    std::vector<std::pair<std::type_index, Component*>> entries_;  // a few dozen at most: a list is quickest
};

}  // namespace hk

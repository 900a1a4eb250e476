/*
 * Keeps managers in a flat list in the order they registered, so a lookup scans from the front.
 */
#include "engine/core/Registry.h"

#include <algorithm>

namespace hk {

void Registry::Add(Type _type, Component& _manager) { entries_.emplace_back(_type, &_manager); }

void Registry::Remove(Type _type, const Component& _manager) {
    // Type and address must both match, so another manager of the same type stays registered.
    std::erase_if(entries_, [&](const auto& _e) { return _e.first == _type && _e.second == &_manager; });
}

Component* Registry::Find(Type _type) const {
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const auto& _e) { return _e.first == _type; });
    return found == entries_.end() ? nullptr : found->second;
}

}  // namespace hk

// An object prototype kept outside the live scene. Instantiating one builds a fresh tree with the builder,
// then an initialiser presets the new components before any of them is created, enabled or started.
#pragma once

#include <functional>
#include <string>

namespace hk {

class GameObject;

struct Template {
    std::string name;
    std::function<void(GameObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace hk

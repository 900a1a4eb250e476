// Routes this frame's pointer input to the interface.
#pragma once

#include <vector>

#include "engine/core/Input.h"

namespace hk {

class Runtime;

class PointerRouter {
public:
    void Dispatch(Runtime& _runtime, const std::vector<PointerInput>& _pointers);
};

}  // namespace hk

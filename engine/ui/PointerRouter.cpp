#include "engine/ui/PointerRouter.h"

namespace hk {

void PointerRouter::Dispatch(Runtime& /*_runtime*/, const std::vector<PointerInput>& /*_pointers*/) {}

}  // namespace hk

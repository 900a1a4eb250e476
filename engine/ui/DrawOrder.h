// The order the scene is drawn in, which is also the order touches see it (what is drawn last is on
// top): depth first, parents before their children, siblings in sibling order, except that siblings
// carrying a Canvas are ordered by its sort order (stable; an object without a canvas counts as 0).
// Only active objects are visited.
#pragma once

#include <functional>

namespace hk {

class GameObject;
class Runtime;

void VisitInDrawOrder(const Runtime& _runtime, const std::function<void(GameObject&)>& _visit);

}  // namespace hk

// The order the scene is drawn in, which is also the order touches see it (what is drawn last is on
// top): depth first, parents before their children, siblings in sibling order, except that siblings
// carrying a Canvas are ordered by its sort order (stable; an object without a canvas counts as 0).
// Only active objects are listed.
#pragma once

#include <vector>

namespace hk {

class GameObject;
class Runtime;

// Fills _out (emptied first) with the active objects of the scene in drawing order.
void ListInDrawOrder(const Runtime& _runtime, std::vector<GameObject*>& _out);

}  // namespace hk

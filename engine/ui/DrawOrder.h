// The order the scene is drawn in, which is also the order touches see it (what is drawn last is on
// top): depth first, parents before their children, siblings in sibling order, except that a Canvas with a
// sort order is listed, with everything beneath it, in the turn its order gives it among every canvas on
// screen, wherever it sits in the tree: below the rest of the scene when negative, above it when positive
// (the rest counts as 0), and canvases of equal order in tree order. Only active objects are listed.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace hk {

class GameObject;
class Graphic;
class Runtime;

// Fills _out (emptied first) with the active objects of the scene in drawing order.
void ListInDrawOrder(const Runtime& _runtime, std::vector<GameObject*>& _out);

// The topmost live graphic with raycastTarget on that a screen point hits, or nullptr; on one object the
// last component is on top. Only the graphics listed in the runtime's interface registry are tested, a
// layer at a time from the top, so a touch on a menu never reaches the world beneath it.
Graphic* TopmostTouchableAt(const Runtime& _runtime, Vec2 _screen);

}  // namespace hk

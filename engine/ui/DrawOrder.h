// The order the scene is drawn in, which is also the order touches see it (what is drawn last is on
// top): depth first, parents before their children, siblings in sibling order, except that a Canvas with a
// sort order is listed, with everything beneath it, in the turn its order gives it among every canvas on
// screen, wherever it sits in the tree: below the rest of the scene when negative, above it when positive
// (the rest counts as 0), and canvases of equal order in tree order. Only active objects are listed.
//
// The order is kept from frame to frame and worked out again only when it is next asked for after
// something that decides it changed: an object created, destroyed, moved to another parent or among its
// siblings, activated or deactivated, a component added or removed, a canvas's sort order set. Whoever
// makes such a change tells the runtime's order (Changed); the scene objects and the runtime do it for
// every change they make.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace hk {

class Canvas;
class Component;
class GameObject;
class Graphic;
class Runtime;

class DrawOrder {
public:
    // Something that decides the order has changed.
    void Changed() { stale_ = true; }

    // The components of the active objects that may draw, in drawing order (an object's in its component
    // order). One whose Draw is the empty one is left out once it has been called (see Component::Draw).
    const std::vector<Component*>& Drawing(const Runtime& _runtime);

    // The topmost live graphic with raycastTarget on that a screen point hits, or nullptr; on one object
    // the last component is on top. Only the graphics listed in the runtime's interface registry are
    // tested, a layer at a time from the top, so a touch on a menu never reaches the world beneath it.
    Graphic* TopmostTouchableAt(const Runtime& _runtime, Vec2 _screen);

    // How many times the order has been worked out, for the benchmarks and tests that show it is kept.
    size_t Rebuilds() const { return rebuilds_; }

private:
    // A canvas with a sort order and everything beneath it.
    struct Layer {
        int order = 0;
        GameObject* root = nullptr;
        std::vector<size_t> path;  // sibling indices from the scene's roots down: its place in the tree
    };
    // The canvases a touch tests at one turn, topmost turn first; the rest of the scene's turn also tests
    // the graphics under no canvas.
    struct Turn {
        std::vector<const Canvas*> canvases;
        bool rest = false;
    };

    void Refresh(const Runtime& _runtime);
    void FindLayers(const Runtime& _runtime);
    void List(GameObject& _o);
    // The index in layers_ of the layer whose root _o is, or layers_.size().
    size_t LayerAt(const GameObject* _o) const;
    void FindTurns(const Runtime& _runtime);

    bool stale_ = true;
    size_t rebuilds_ = 0;
    size_t listed_ = 0;  // objects listed so far while the order is worked out
    std::vector<Component*> drawing_;
    std::vector<Layer> layers_;                                // by order, then place in the tree
    std::vector<std::pair<const GameObject*, size_t>> roots_;  // each layer's root and index, by root
    std::vector<Turn> turns_;
    std::vector<Graphic*> hits_;
};

}  // namespace hk

// The interface pieces of one runtime that the frame's passes look for (rectangles to lay out, canvases
// that reorder their siblings, graphics that touches can hit), so those passes need not search every
// object of the scene. Rectangles and canvases add themselves when they wake and leave when they are
// destroyed; a graphic is listed while it is active and enabled, under the canvas it is drawn in (the
// nearest one above it), or among the graphics under no canvas.
#pragma once

#include <cstddef>
#include <vector>

namespace hk {

class Canvas;
class Component;
class GameObject;
class Graphic;
class RectTransform;

class UiRegistry {
public:
    void Add(RectTransform& _rect);
    void Remove(RectTransform& _rect);
    void Add(Canvas& _canvas);
    void Remove(Canvas& _canvas);
    const std::vector<RectTransform*>& Rects() const { return rects_; }
    const std::vector<Canvas*>& Canvases() const { return canvases_; }

    // The runtime tells of every component coming up and going down, and of every object moved to
    // another parent (which may put its graphics under another canvas and its rectangles in another tree).
    void ComponentUp(Component& _component);
    void ComponentDown(Component& _component);
    void Reparented(GameObject& _object);

    // The live graphics under no canvas (the world's skeletons); those under a canvas are its Graphics().
    const std::vector<Graphic*>& LooseGraphics() const { return looseGraphics_; }

    // Something a layout reads has changed.
    void LayoutChanged() { layoutDue_ = true; }
    // Whether the scene must be laid out now (a change was told, or a canvas's screen changed), and
    // counts it as laid out.
    bool TakeLayoutDue();
    // How many layouts have run, for the benchmarks and tests that show layouts are not repeated.
    size_t Layouts() const { return layouts_; }

private:
    void Group(Graphic& _graphic, const Canvas* _except = nullptr);
    void Ungroup(Graphic& _graphic);
    void Regroup(GameObject& _top);

    std::vector<RectTransform*> rects_;
    std::vector<Canvas*> canvases_;
    std::vector<Graphic*> looseGraphics_;
    bool layoutDue_ = true;
    size_t layouts_ = 0;
};

}  // namespace hk

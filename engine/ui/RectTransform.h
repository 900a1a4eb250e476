// The rectangle of an interface element, laid out against its parent's rectangle: anchors pick a part
// of the parent (fractions, 0..1 from the bottom left), the size delta adds to that part's size, the
// pivot is the point of the rectangle that sits at the object's position, and the anchored position is
// where the pivot sits relative to the anchors. Under a screen canvas the parent at the top is the
// screen; a RectTransform whose parent has none (a world canvas, a coin lying in the world) is as big
// as its size delta and stays where its object's transform puts it.
//
// The object's local position is the truth: moving the object (SetWorldPosition while dragging) changes
// the anchored position, and each layout keeps the anchored position when the parent's rectangle or the
// anchors change (a resized screen moves a corner button with its corner). The scene is laid out before
// pointer routing and before drawing, and only when something a layout reads has changed since the last
// one: a rectangle's anchors, pivot or size, a rectangle coming up, going down or moving to another
// parent, a canvas's screen size or mode. Moving an object needs no layout: where a rectangle lands on
// screen is read from its transform when it is drawn or touched.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hk {

class Canvas;

class RectTransform final : public Component {
public:
    // The object's RectTransform, added if it has none.
    static RectTransform& On(GameObject& _object);
    // Lays out every active and enabled RectTransform of the scene, parents before children, when
    // something that decides the layout has changed since the last time.
    static void LayoutScene(Runtime& _runtime);

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 _min, Vec2 _max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 _pivot);
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 _size);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 _position);
    // Covers the parent exactly: anchors at its corners, no size delta, no offset.
    void FillParent();

    // Worked out from the parents now (for code that changed the layout this frame).
    Vec2 Size() const;
    // In the object's own space, relative to its pivot, y up: x, y are the bottom-left corner.
    Rect LocalRect() const;
    // Scene space to screen space through the object's transform, as it is now.
    Affine ScreenMatrix() const;
    Vec2 ScreenToLocal(Vec2 _screen) const;
    // The rectangle's centre in scene space.
    Vec2 WorldCenter() const;

    // As of the last layout, which runs before pointer routing and before drawing: what touches and
    // drawing use, so they need not walk the parents for every graphic.
    const Rect& LaidOutRect() const { return laidOutRect_; }
    // Whether a screen point lies on the laid-out rectangle where the transform puts it now.
    bool ContainsScreenPoint(Vec2 _screen) const;
    // Where a box-shaped drawing of a part of the rectangle lands on screen: an upright box turned by
    // rotation degrees (clockwise on screen) about its centre, and the object's scale.
    struct Placement {
        Rect box;
        float rotation = 0.0f;
        Vec2 scale{1.0f, 1.0f};
    };
    Placement ScreenPlacement(Rect _local) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class Canvas;
    friend class UiRegistry;

    const RectTransform* ParentRect() const;
    const Canvas* ScreenCanvas() const;
    // The same rules, from the parent's rectangle (nullptr: no parent rectangle).
    Vec2 SizeIn(const Rect* _parent, const Canvas* _screen) const;
    Rect RectOfSize(Vec2 _size, const Canvas* _screen) const;
    // The point of the parent's rectangle the anchored position is measured from, in the parent's space.
    Vec2 ReferenceIn(const Rect& _parent) const;
    Vec2 AnchorReference() const;
    // Applies the anchoring to the object's local position, given the parent's laid-out rectangle.
    void Layout(const RectTransform* _parent);
    void LayoutTree(const RectTransform* _parent);
    void LayoutChanged() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    // The reference the object's position was last placed against, and under which parent.
    std::optional<Vec2> placedReference_;
    const GameObject* placedParent_ = nullptr;
    Rect laidOutRect_;
    Ref<Canvas> canvas_;  // set by the canvas when it wakes
    size_t registryIndex_ = 0;
};

}  // namespace hk

/*
 * Sizes rectangles from their anchors and their parent's rectangle, and shifts objects so that
 * anchored positions hold when the parent or the anchors change. Setters only report a change;
 * LayoutScene later walks each tree from the top and stores the result in laidOutRect_. LocalRect,
 * Size and AnchorReference instead climb the parents and use the current values, through the same
 * SizeIn, RectOfSize and ReferenceIn, so both ways follow one set of rules. Layout and
 * SetAnchoredPosition share placedReference_ and placedParent_, which record what the local
 * position was last measured against.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Units.h"
#include "engine/ui/Canvas.h"

namespace hk {

namespace {
Vec2 Mul(Vec2 _a, Vec2 _b) { return {_a.x * _b.x, _a.y * _b.y}; }
Vec2 SizeOf(const Rect& _r) { return {_r.w, _r.h}; }
}  // namespace

RectTransform& RectTransform::On(GameObject& _object) {
    if (auto* rect = _object.GetComponent<RectTransform>()) return *rect;
    return _object.AddComponent<RectTransform>();
}

void RectTransform::Awake() { GetRuntime().Ui().Add(*this); }

void RectTransform::OnDestroy() { GetRuntime().Ui().Remove(*this); }

void RectTransform::LayoutChanged() const { GetRuntime().Ui().LayoutChanged(); }

void RectTransform::SetAnchors(Vec2 _min, Vec2 _max) {
    // Setting the same values again asks for no layout, so callers may set anchors freely.
    if (anchorMin_ == _min && anchorMax_ == _max) return;
    anchorMin_ = _min;
    anchorMax_ = _max;
    LayoutChanged();
}

void RectTransform::SetPivot(Vec2 _pivot) {
    if (pivot_ == _pivot) return;
    pivot_ = _pivot;
    LayoutChanged();
}

void RectTransform::SetSizeDelta(Vec2 _size) {
    if (sizeDelta_ == _size) return;
    sizeDelta_ = _size;
    LayoutChanged();
}

void RectTransform::LayoutScene(Runtime& _runtime) {
    if (!_runtime.Ui().TakeLayoutDue()) return;
    // The tops of the rectangle trees: rectangles whose parent has none that is laid out. Each tree is
    // laid out on its own, since none reads another's rectangles.
    for (RectTransform* rect : _runtime.Ui().Rects()) {
        if (!rect->IsActiveAndEnabled()) continue;
        const RectTransform* parent = rect->ParentRect();
        // Such a rectangle is reached by LayoutTree from its parent, which has to be laid out
        // first.
        if (parent && parent->IsActiveAndEnabled()) continue;
        rect->LayoutTree(nullptr);
    }
}

void RectTransform::LayoutTree(const RectTransform* _parent) {
    // Before the children, because they read this rectangle's laidOutRect_.
    Layout(_parent);
    for (auto& child : Object().Children()) {
        if (!child->ActiveSelf()) continue;
        // Below an object without a rectangle a tree starts afresh, laid out as a top of its own.
        if (RectTransform* rect = child->GetComponent<RectTransform>(); rect && rect->IsActiveAndEnabled())
            rect->LayoutTree(this);
    }
}

const RectTransform* RectTransform::ParentRect() const {
    const GameObject* parent = Object().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

const Canvas* RectTransform::ScreenCanvas() const {
    const Canvas* canvas = canvas_.Get();
    return canvas && canvas->renderMode == Canvas::RenderMode::ScreenSpace ? canvas : nullptr;
}

// The anchors take a share of the parent and the size delta is added: in a parent 400 wide,
// anchors 0.25 to 0.75 and a delta of 20 give 200 + 20 = 220. With both anchors at one point the
// delta alone is the size. A screen canvas ignores all this and takes the canvas size.
Vec2 RectTransform::SizeIn(const Rect* _parent, const Canvas* _screen) const {
    if (_screen) return _screen->Size();
    if (!_parent) return sizeDelta_;
    return Mul(anchorMax_ - anchorMin_, SizeOf(*_parent)) + sizeDelta_;
}

// Puts the pivot at the origin: a size of 100 by 40 with pivot (0.5, 0) runs from x -50 to 50 and
// y 0 to 40. A screen canvas is centred whatever its pivot, to match Layout, which puts its object
// at the scene's origin.
Rect RectTransform::RectOfSize(Vec2 _size, const Canvas* _screen) const {
    const Vec2 p = _screen ? Vec2{0.5f, 0.5f} : pivot_;
    return {-p.x * _size.x, -p.y * _size.y, _size.x, _size.y};
}

Vec2 RectTransform::ReferenceIn(const Rect& _parent) const {
    const Vec2 a = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return {_parent.x + _parent.w * a.x, _parent.y + _parent.h * a.y};
}

Vec2 RectTransform::Size() const { return SizeOf(LocalRect()); }

Rect RectTransform::LocalRect() const {
    // Climbs to the top on each call, so the cost grows with the depth of the tree; LaidOutRect is
    // the stored answer.
    const RectTransform* parent = ParentRect();
    const Rect parentRect = parent ? parent->LocalRect() : Rect{};
    const Canvas* screen = ScreenCanvas();
    return RectOfSize(SizeIn(parent ? &parentRect : nullptr, screen), screen);
}

Vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    return parent ? ReferenceIn(parent->LocalRect()) : Vec2{};
}

Vec2 RectTransform::AnchoredPosition() const {
    if (!ParentRect()) return Object().LocalPosition();
    // Between an anchor change and the next layout the object has not moved yet, so its position
    // still belongs to the old reference. At local x 190 placed against 200 the answer is -10,
    // even if the anchors now point to 300.
    const bool placed = placedReference_ && placedParent_ == Object().Parent();
    return Object().LocalPosition() - (placed ? *placedReference_ : AnchorReference());
}

void RectTransform::SetAnchoredPosition(Vec2 _position) {
    const Vec2 reference = AnchorReference();
    Object().SetLocalPosition(reference + _position);
    if (ParentRect()) {
        // Recorded so that the next layout finds the reference unchanged and does not shift the
        // object a second time.
        placedReference_ = reference;
        placedParent_ = Object().Parent();
    }
}

void RectTransform::FillParent() {
    // Anchors go first, because SetAnchoredPosition works out its reference from them.
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    SetSizeDelta({});
    SetAnchoredPosition({});
}

// The parent's laidOutRect_ must already be up to date. A null parent means a top rectangle, whose
// position is left alone unless it is a screen canvas.
void RectTransform::Layout(const RectTransform* _parent) {
    GameObject& o = Object();
    const Canvas* screen = ScreenCanvas();
    laidOutRect_ = RectOfSize(SizeIn(_parent ? &_parent->laidOutRect_ : nullptr, screen), screen);
    if (screen) {
        // A screen canvas covers the screen whatever its transform says.
        o.SetLocalRotation(0.0f);
        o.SetLocalScale({1.0f, 1.0f});
        o.SetWorldPosition({});
        placedReference_.reset();
        return;
    }
    if (!_parent) {
        // Without a parent rectangle there is nothing to measure against; an old reference kept
        // here could shift the object wrongly later on.
        placedReference_.reset();
        return;
    }
    const Vec2 reference = ReferenceIn(_parent->laidOutRect_);
    // A fresh object, or one that moved to another parent, keeps where it is; later layouts keep its
    // anchored position.
    if (placedReference_ && placedParent_ == o.Parent() && !(*placedReference_ == reference))
        o.SetLocalPosition(o.LocalPosition() + reference - *placedReference_);
    placedReference_ = reference;
    placedParent_ = o.Parent();
}

// The object's own space goes to the scene first, then to the screen.
Affine RectTransform::ScreenMatrix() const { return ScreenFromScene() * Object().WorldMatrix(); }

Vec2 RectTransform::ScreenToLocal(Vec2 _screen) const { return ScreenMatrix().Inverse().Apply(_screen); }

Vec2 RectTransform::WorldCenter() const { return Object().TransformPoint(LocalRect().Center()); }

bool RectTransform::ContainsScreenPoint(Vec2 _screen) const {
    const Affine m = ScreenMatrix();
    // A rectangle squashed flat (scale 0 in a pop-in animation) covers nothing.
    if (m.a * m.d - m.b * m.c == 0.0f) return false;
    // The point is taken into the object's own space, so a turned or scaled rectangle needs no
    // extra care.
    return laidOutRect_.Contains(m.Inverse().Apply(_screen));
}

// Only the centre goes through the full matrix; the size is just scaled, and the turn is handed
// over separately. A part of 100 by 40 at scale 2 becomes a box of 200 by 80 around the mapped
// centre.
RectTransform::Placement RectTransform::ScreenPlacement(Rect _local) const {
    const Affine m = ScreenMatrix();
    Placement p;
    p.scale = m.Scale();
    const Vec2 center = m.Apply(_local.Center());
    const float w = _local.w * p.scale.x, h = _local.h * p.scale.y;
    p.box = {center.x - w * 0.5f, center.y - h * 0.5f, w, h};
    // The screen's y points down, so the scene's counter-clockwise turn reads as negative here, which
    // is what screen degrees (clockwise) want.
    p.rotation = m.RotationDegrees();
    return p;
}

}  // namespace hk

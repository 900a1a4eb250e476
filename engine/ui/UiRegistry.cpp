#include "engine/ui/UiRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace hk {

namespace {
template <class T>
void Insert(std::vector<T*>& _list, T& _item, size_t T::*_index) {
    _item.*_index = _list.size();
    _list.push_back(&_item);
}

// Swaps the last one into the gap, so destroying many at once stays linear.
template <class T>
void Erase(std::vector<T*>& _list, T& _item, size_t T::*_index) {
    const size_t i = _item.*_index;
    if (i >= _list.size() || _list[i] != &_item) return;
    _list[i] = _list.back();
    _list[i]->*_index = i;
    _list.pop_back();
}

// The canvas a graphic on this object is drawn in: the nearest one above it, the object's own included.
Canvas* NearestCanvas(GameObject& _object, const Canvas* _except) {
    for (GameObject* o = &_object; o; o = o->Parent())
        if (Canvas* canvas = o->GetComponent<Canvas>(); canvas && canvas != _except) return canvas;
    return nullptr;
}
}  // namespace

void UiRegistry::Add(RectTransform& _rect) { Insert(rects_, _rect, &RectTransform::registryIndex_); }
void UiRegistry::Remove(RectTransform& _rect) { Erase(rects_, _rect, &RectTransform::registryIndex_); }

void UiRegistry::Add(Canvas& _canvas) {
    Insert(canvases_, _canvas, &Canvas::registryIndex_);
    LayoutChanged();
    // Graphics already live beneath a canvas added late are drawn in it from now on.
    Regroup(_canvas.Object());
}

void UiRegistry::Remove(Canvas& _canvas) {
    Erase(canvases_, _canvas, &Canvas::registryIndex_);
    LayoutChanged();
    // Graphics outliving their canvas (only the canvas was destroyed) go to the next one above.
    const auto orphans = std::move(_canvas.graphics_);
    _canvas.graphics_.clear();
    for (Graphic* g : orphans) {
        g->grouped_ = false;
        Group(*g, &_canvas);
    }
}

void UiRegistry::ComponentUp(Component& _component) {
    if (Graphic* graphic = _component.AsGraphic()) Group(*graphic);
    if (_component.As<RectTransform>()) LayoutChanged();
}

void UiRegistry::ComponentDown(Component& _component) {
    if (Graphic* graphic = _component.AsGraphic()) Ungroup(*graphic);
    if (_component.As<RectTransform>()) LayoutChanged();
}

void UiRegistry::Reparented(GameObject& _object) {
    LayoutChanged();
    Regroup(_object);
}

void UiRegistry::Group(Graphic& _graphic, const Canvas* _except) {
    if (_graphic.grouped_) return;
    Canvas* canvas = NearestCanvas(_graphic.Object(), _except);
    _graphic.canvas_ = canvas;
    _graphic.grouped_ = true;
    Insert(canvas ? canvas->graphics_ : looseGraphics_, _graphic, &Graphic::groupIndex_);
}

void UiRegistry::Ungroup(Graphic& _graphic) {
    if (!_graphic.grouped_) return;
    Erase(_graphic.canvas_ ? _graphic.canvas_->graphics_ : looseGraphics_, _graphic, &Graphic::groupIndex_);
    _graphic.grouped_ = false;
    _graphic.canvas_ = nullptr;
}

void UiRegistry::Regroup(GameObject& _top) {
    for (auto& c : _top.Components())
        if (Graphic* g = c->AsGraphic(); g && g->grouped_) {
            Ungroup(*g);
            Group(*g);
        }
    // Beneath an inactive object nothing is live.
    for (auto& child : _top.Children())
        if (child->ActiveSelf()) Regroup(*child);
}

bool UiRegistry::TakeLayoutDue() {
    for (Canvas* canvas : canvases_)
        if (canvas->ScreenChanged()) layoutDue_ = true;
    if (!layoutDue_) return false;
    layoutDue_ = false;
    ++layouts_;
    return true;
}

}  // namespace hk

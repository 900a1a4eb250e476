#include "engine/ui/UiRegistry.h"

#include "engine/ui/Canvas.h"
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
}  // namespace

void UiRegistry::Add(RectTransform& _rect) { Insert(rects_, _rect, &RectTransform::registryIndex_); }
void UiRegistry::Remove(RectTransform& _rect) { Erase(rects_, _rect, &RectTransform::registryIndex_); }
void UiRegistry::Add(Canvas& _canvas) { Insert(canvases_, _canvas, &Canvas::registryIndex_); }
void UiRegistry::Remove(Canvas& _canvas) { Erase(canvases_, _canvas, &Canvas::registryIndex_); }

}  // namespace hk

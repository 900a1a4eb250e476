// The interface pieces of one runtime that the frame's passes look for (rectangles to lay out, canvases
// that reorder their siblings), so those passes need not search every object of the scene. Rectangles
// and canvases add themselves when they wake and leave when they are destroyed.
#pragma once

#include <vector>

namespace hk {

class Canvas;
class RectTransform;

class UiRegistry {
public:
    void Add(RectTransform& _rect);
    void Remove(RectTransform& _rect);
    void Add(Canvas& _canvas);
    void Remove(Canvas& _canvas);
    const std::vector<RectTransform*>& Rects() const { return rects_; }
    const std::vector<Canvas*>& Canvases() const { return canvases_; }

private:
    std::vector<RectTransform*> rects_;
    std::vector<Canvas*> canvases_;
};

}  // namespace hk

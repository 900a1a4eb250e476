#include "engine/ui/DrawOrder.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace hk {

namespace {

void PathOf(const Runtime& _runtime, const GameObject& _o, std::vector<size_t>& _path) {
    _path.clear();
    for (const GameObject* o = &_o; o; o = o->Parent()) {
        const auto& siblings = o->Parent() ? o->Parent()->Children() : _runtime.Roots();
        const auto at =
            std::find_if(siblings.begin(), siblings.end(), [o](const auto& _s) { return _s.get() == o; });
        _path.push_back(static_cast<size_t>(at - siblings.begin()));
    }
    std::reverse(_path.begin(), _path.end());
}

}  // namespace

const std::vector<Component*>& DrawOrder::Drawing(const Runtime& _runtime) {
    Refresh(_runtime);
    return drawing_;
}

void DrawOrder::Refresh(const Runtime& _runtime) {
    if (!stale_) return;
    stale_ = false;
    ++rebuilds_;
    FindLayers(_runtime);
    drawing_.clear();
    listed_ = 0;
    const auto listLayer = [&](const Layer& _layer) {
        if (_layer.root->ActiveInHierarchy()) List(*_layer.root);
    };
    auto layer = layers_.begin();
    for (; layer != layers_.end() && layer->order < 0; ++layer) listLayer(*layer);
    for (auto& root : _runtime.Roots())
        if (LayerAt(root.get()) == layers_.size()) List(*root);
    for (; layer != layers_.end(); ++layer) listLayer(*layer);
    FindTurns(_runtime);
}

// Only the few canvases with a sort order make layers, which spares the rest of the scene any search.
void DrawOrder::FindLayers(const Runtime& _runtime) {
    size_t count = 0;
    for (const Canvas* canvas : _runtime.Ui().Canvases()) {
        if (canvas->SortOrder() == 0) continue;
        if (count == layers_.size()) layers_.emplace_back();
        Layer& layer = layers_[count++];
        layer.order = canvas->SortOrder();
        layer.root = &canvas->Object();
        PathOf(_runtime, *layer.root, layer.path);
    }
    layers_.resize(count);
    std::sort(layers_.begin(), layers_.end(), [](const Layer& _a, const Layer& _b) {
        return std::tie(_a.order, _a.path) < std::tie(_b.order, _b.path);
    });
    roots_.clear();
    for (size_t i = 0; i < layers_.size(); ++i) roots_.emplace_back(layers_[i].root, i);
    std::sort(roots_.begin(), roots_.end());
}

size_t DrawOrder::LayerAt(const GameObject* _o) const {
    // A scene without such canvases is walked without looking anything up.
    if (roots_.empty()) return layers_.size();
    const auto at = std::lower_bound(roots_.begin(), roots_.end(), _o,
                                     [](const auto& _r, const GameObject* _x) { return _r.first < _x; });
    return at != roots_.end() && at->first == _o ? at->second : layers_.size();
}

// A walk stops at the roots of the layers, since each is listed in its own turn.
void DrawOrder::List(GameObject& _o) {
    if (!_o.ActiveSelf()) return;
    _o.drawIndex_ = listed_++;
    for (auto& c : _o.components_)
        if (!c->drawsNothing_) drawing_.push_back(c.get());
    for (auto& child : _o.children_)
        if (LayerAt(child.get()) == layers_.size()) List(*child);
}

void DrawOrder::FindTurns(const Runtime& _runtime) {
    // Topmost first: the positive layers from the last, the rest of the scene, the negative layers. A
    // layer's turn is turns_[turnOf(layer index)].
    const size_t negatives = static_cast<size_t>(
        std::find_if(layers_.begin(), layers_.end(), [](const Layer& _l) { return _l.order > 0; }) -
        layers_.begin());
    const size_t rest = layers_.size() - negatives;
    const auto turnOf = [&](size_t _layer) {
        return _layer >= negatives ? layers_.size() - 1 - _layer : rest + negatives - _layer;
    };
    turns_.resize(layers_.size() + 1);
    for (Turn& turn : turns_) {
        turn.canvases.clear();
        turn.rest = false;
    }
    turns_[rest].rest = true;
    // Each canvas is tested in the turn of the nearest layer root at or above it, or the rest's.
    for (const Canvas* canvas : _runtime.Ui().Canvases()) {
        size_t turn = rest;
        for (const GameObject* o = &canvas->Object(); o; o = o->Parent())
            if (const size_t layer = LayerAt(o); layer < layers_.size()) {
                turn = turnOf(layer);
                break;
            }
        turns_[turn].canvases.push_back(canvas);
    }
}

Graphic* DrawOrder::TopmostTouchableAt(const Runtime& _runtime, Vec2 _screen) {
    Refresh(_runtime);
    const auto test = [&](const std::vector<Graphic*>& _graphics) {
        for (Graphic* g : _graphics)
            if (g->raycastTarget && g->HitTest(_screen)) hits_.push_back(g);
    };
    // Within a turn the graphic drawn last is on top: the later object, then the later component on it.
    const auto place = [](const Graphic& _g) {
        const auto& components = _g.Object().Components();
        const auto at = std::find_if(components.begin(), components.end(),
                                     [&](const auto& _c) { return _c.get() == &_g; });
        return std::pair{_g.Object().drawIndex_, at - components.begin()};
    };
    for (const Turn& turn : turns_) {
        hits_.clear();
        for (const Canvas* canvas : turn.canvases) test(canvas->Graphics());
        if (turn.rest) test(_runtime.Ui().LooseGraphics());
        if (hits_.empty()) continue;
        return *std::max_element(hits_.begin(), hits_.end(), [&](const Graphic* _a, const Graphic* _b) {
            return place(*_a) < place(*_b);
        });
    }
    return nullptr;
}

}  // namespace hk

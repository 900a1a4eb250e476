#include "engine/ui/DrawOrder.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace hk {

namespace {

// A canvas with a sort order and everything beneath it, listed as one layer.
struct Layer {
    int order;
    std::vector<size_t> path;  // sibling indices from the scene's roots down: the layer's place in the tree
    GameObject* root;
};

std::vector<size_t> PathOf(const Runtime& _runtime, const GameObject& _o) {
    std::vector<size_t> path;
    for (const GameObject* o = &_o; o; o = o->Parent()) {
        const auto& siblings = o->Parent() ? o->Parent()->Children() : _runtime.Roots();
        const auto at =
            std::find_if(siblings.begin(), siblings.end(), [o](const auto& _s) { return _s.get() == o; });
        path.push_back(static_cast<size_t>(at - siblings.begin()));
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// Only the few canvases with a sort order are placed, which spares the rest of the scene any search.
std::vector<Layer> SortedLayers(const Runtime& _runtime) {
    std::vector<Layer> layers;
    for (const Canvas* canvas : _runtime.Ui().Canvases())
        if (canvas->sortOrder != 0)
            layers.push_back({canvas->sortOrder, PathOf(_runtime, canvas->Object()), &canvas->Object()});
    std::sort(layers.begin(), layers.end(), [](const Layer& _a, const Layer& _b) {
        return std::tie(_a.order, _a.path) < std::tie(_b.order, _b.path);
    });
    return layers;
}

// The roots of the layers, sorted for lookups.
struct LayerRoots {
    std::vector<const GameObject*> roots;

    explicit LayerRoots(const std::vector<Layer>& _layers) {
        for (const Layer& layer : _layers) roots.push_back(layer.root);
        std::sort(roots.begin(), roots.end());
    }
    // A scene without such canvases is walked without looking anything up.
    bool Contains(const GameObject* _o) const {
        return !roots.empty() && std::binary_search(roots.begin(), roots.end(), _o);
    }
};

struct Lister {
    // A walk stops at the roots of the layers, since each is listed in its own turn.
    const LayerRoots& layers;
    std::vector<GameObject*>& out;

    void Siblings(const std::vector<std::unique_ptr<GameObject>>& _objects) const {
        for (auto& o : _objects)
            if (!layers.Contains(o.get())) One(*o);
    }
    void One(GameObject& _o) const {
        if (!_o.ActiveSelf()) return;
        out.push_back(&_o);
        Siblings(_o.Children());
    }
};

// Where a graphic is drawn within its layer: the place of its object in the tree, then of the graphic
// among the object's components.
using DrawPlace = std::pair<std::vector<size_t>, size_t>;
DrawPlace PlaceOf(const Runtime& _runtime, const Graphic& _graphic) {
    const auto& components = _graphic.Object().Components();
    const auto at = std::find_if(components.begin(), components.end(),
                                 [&](const auto& _c) { return _c.get() == &_graphic; });
    return {PathOf(_runtime, _graphic.Object()), static_cast<size_t>(at - components.begin())};
}

}  // namespace

void ListInDrawOrder(const Runtime& _runtime, std::vector<GameObject*>& _out) {
    _out.clear();
    const std::vector<Layer> layers = SortedLayers(_runtime);
    const LayerRoots roots(layers);
    const Lister lister{roots, _out};
    const auto listLayer = [&](const Layer& _layer) {
        if (_layer.root->ActiveInHierarchy()) lister.One(*_layer.root);
    };
    auto layer = layers.begin();
    for (; layer != layers.end() && layer->order < 0; ++layer) listLayer(*layer);
    lister.Siblings(_runtime.Roots());
    for (; layer != layers.end(); ++layer) listLayer(*layer);
}

Graphic* TopmostTouchableAt(const Runtime& _runtime, Vec2 _screen) {
    const std::vector<Layer> layers = SortedLayers(_runtime);
    // Each canvas's layer: the nearest layer root at or above it, or the rest of the scene. There are
    // only a few of either.
    const size_t rest = layers.size();
    const auto layerAt = [&](const GameObject* _o) {
        return static_cast<size_t>(
            std::find_if(layers.begin(), layers.end(), [_o](const Layer& _l) { return _l.root == _o; }) -
            layers.begin());
    };
    const auto& canvases = _runtime.Ui().Canvases();
    std::vector<size_t> canvasLayer(canvases.size(), rest);
    for (size_t i = 0; i < canvases.size(); ++i)
        for (const GameObject* o = &canvases[i]->Object(); o && canvasLayer[i] == rest; o = o->Parent())
            canvasLayer[i] = layerAt(o);

    // Topmost first: the positive layers from the last, the rest of the scene, the negative layers.
    std::vector<size_t> turns;
    const auto firstPositive =
        std::find_if(layers.begin(), layers.end(), [](const Layer& _l) { return _l.order > 0; }) -
        layers.begin();
    for (size_t i = layers.size(); i-- > static_cast<size_t>(firstPositive);) turns.push_back(i);
    turns.push_back(rest);
    for (size_t i = static_cast<size_t>(firstPositive); i-- > 0;) turns.push_back(i);

    std::vector<Graphic*> hits;
    const auto test = [&](const std::vector<Graphic*>& _graphics) {
        for (Graphic* g : _graphics)
            if (g->raycastTarget && g->HitTest(_screen)) hits.push_back(g);
    };
    for (size_t turn : turns) {
        for (size_t i = 0; i < canvases.size(); ++i)
            if (canvasLayer[i] == turn) test(canvases[i]->Graphics());
        if (turn == rest) test(_runtime.Ui().LooseGraphics());
        if (hits.empty()) continue;
        Graphic* top = hits.front();
        if (hits.size() == 1) return top;
        DrawPlace topPlace = PlaceOf(_runtime, *top);
        for (size_t i = 1; i < hits.size(); ++i)
            if (DrawPlace place = PlaceOf(_runtime, *hits[i]); topPlace < place) {
                top = hits[i];
                topPlace = std::move(place);
            }
        return top;
    }
    return nullptr;
}

}  // namespace hk

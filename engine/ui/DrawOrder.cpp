#include "engine/ui/DrawOrder.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"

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

struct Lister {
    // The roots of the layers, sorted: a walk stops at them, since each is listed in its own turn, and a
    // scene without such canvases is listed without looking anything up.
    std::vector<const GameObject*> layerRoots;
    std::vector<GameObject*>& out;

    bool IsLayerRoot(const GameObject* _o) const {
        return !layerRoots.empty() && std::binary_search(layerRoots.begin(), layerRoots.end(), _o);
    }
    void Siblings(const std::vector<std::unique_ptr<GameObject>>& _objects) const {
        for (auto& o : _objects)
            if (!IsLayerRoot(o.get())) One(*o);
    }
    void One(GameObject& _o) const {
        if (!_o.ActiveSelf()) return;
        out.push_back(&_o);
        Siblings(_o.Children());
    }
};

}  // namespace

void ListInDrawOrder(const Runtime& _runtime, std::vector<GameObject*>& _out) {
    _out.clear();
    // Only the few canvases with a sort order are placed, which spares the rest of the scene any search.
    std::vector<Layer> layers;
    for (const Canvas* canvas : _runtime.Ui().Canvases())
        if (canvas->sortOrder != 0)
            layers.push_back({canvas->sortOrder, PathOf(_runtime, canvas->Object()), &canvas->Object()});
    std::sort(layers.begin(), layers.end(), [](const Layer& _a, const Layer& _b) {
        return std::tie(_a.order, _a.path) < std::tie(_b.order, _b.path);
    });

    Lister lister{{}, _out};
    for (const Layer& layer : layers) lister.layerRoots.push_back(layer.root);
    std::sort(lister.layerRoots.begin(), lister.layerRoots.end());
    const auto listLayer = [&](const Layer& _layer) {
        if (_layer.root->ActiveInHierarchy()) lister.One(*_layer.root);
    };
    auto layer = layers.begin();
    for (; layer != layers.end() && layer->order < 0; ++layer) listLayer(*layer);
    lister.Siblings(_runtime.Roots());
    for (; layer != layers.end(); ++layer) listLayer(*layer);
}

}  // namespace hk

#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace hk {

namespace {

int SortKey(const GameObject& _o) {
    // Every canvas has a RectTransform that knows it.
    const RectTransform* rect = _o.GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->OwnCanvas() : nullptr;
    return canvas ? canvas->sortOrder : 0;
}

struct Lister {
    // The parents (nullptr: the scene roots) with a child canvas that has a sort order, sorted: only their
    // children need sorting, and a scene without such canvases is listed without looking anything up.
    std::vector<const GameObject*> sortedParents;
    std::vector<GameObject*>& out;

    bool SortsChildren(const GameObject* _parent) const {
        return !sortedParents.empty() &&
               std::binary_search(sortedParents.begin(), sortedParents.end(), _parent);
    }
    void Siblings(const GameObject* _parent, const std::vector<std::unique_ptr<GameObject>>& _objects) const {
        if (!SortsChildren(_parent)) {
            for (auto& o : _objects) One(*o);
            return;
        }
        // Each key looked up once: the sort compares every sibling many times over, every frame.
        std::vector<std::pair<int, GameObject*>> order;
        order.reserve(_objects.size());
        for (auto& o : _objects) order.emplace_back(SortKey(*o), o.get());
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& _a, const auto& _b) { return _a.first < _b.first; });
        for (auto& [key, o] : order) One(*o);
    }
    void One(GameObject& _o) const {
        if (!_o.ActiveSelf()) return;
        out.push_back(&_o);
        Siblings(&_o, _o.Children());
    }
};

}  // namespace

void ListInDrawOrder(const Runtime& _runtime, std::vector<GameObject*>& _out) {
    _out.clear();
    Lister lister{{}, _out};
    for (const Canvas* canvas : _runtime.Ui().Canvases())
        if (canvas->sortOrder != 0) lister.sortedParents.push_back(canvas->Object().Parent());
    std::sort(lister.sortedParents.begin(), lister.sortedParents.end());
    lister.Siblings(nullptr, _runtime.Roots());
}

}  // namespace hk

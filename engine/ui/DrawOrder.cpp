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

struct Visit {
    // The parents (nullptr: the scene roots) with a child canvas that has a sort order; only their
    // children need sorting, which spares the rest of the scene any search.
    std::vector<const GameObject*> sortedParents;
    const std::function<void(GameObject&)>& visit;

    void Siblings(const GameObject* _parent, const std::vector<std::unique_ptr<GameObject>>& _objects) const {
        if (std::find(sortedParents.begin(), sortedParents.end(), _parent) == sortedParents.end()) {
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
        visit(_o);
        Siblings(&_o, _o.Children());
    }
};

}  // namespace

void VisitInDrawOrder(const Runtime& _runtime, const std::function<void(GameObject&)>& _visit) {
    Visit v{{}, _visit};
    for (const Canvas* canvas : _runtime.Ui().Canvases())
        if (canvas->sortOrder != 0) v.sortedParents.push_back(canvas->Object().Parent());
    v.Siblings(nullptr, _runtime.Roots());
}

}  // namespace hk

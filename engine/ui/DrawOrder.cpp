#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace hk {

namespace {
int SortKey(const GameObject& _o) {
    // Every canvas has a RectTransform that knows it, and objects without one are most of the world.
    const RectTransform* rect = _o.GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->OwnCanvas() : nullptr;
    return canvas ? canvas->sortOrder : 0;
}
}  // namespace

void VisitInDrawOrder(const std::vector<std::unique_ptr<GameObject>>& _objects,
                      const std::function<void(GameObject&)>& _visit) {
    const auto visit = [&](GameObject& _o) {
        if (!_o.ActiveSelf()) return;
        _visit(_o);
        VisitInDrawOrder(_o.Children(), _visit);
    };
    const bool sorted = std::none_of(_objects.begin(), _objects.end(), [](const auto& _o) { return SortKey(*_o) != 0; });
    if (sorted) {
        for (auto& o : _objects) visit(*o);
        return;
    }
    std::vector<GameObject*> order;
    order.reserve(_objects.size());
    for (auto& o : _objects) order.push_back(o.get());
    std::stable_sort(order.begin(), order.end(),
                     [](const GameObject* _a, const GameObject* _b) { return SortKey(*_a) < SortKey(*_b); });
    for (GameObject* o : order) visit(*o);
}

}  // namespace hk

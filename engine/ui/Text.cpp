/*
 * Draws one string into its RectTransform's laid-out rectangle, scaling the font with the
 * placement's height, and draws nothing without a rectangle, text or opacity.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace hk {

void Text::Awake() { RectTransform::On(Object()); }

void Text::Draw(DrawList& _list) {
    const RectTransform* rect = OwnRect();
    if (!rect || text.empty()) return;
    const Color c = DrawColor();
    if (c.a <= 0.0f) return;
    const auto place = rect->ScreenPlacement(rect->LaidOutRect());
    _list.AddText(place.box, text, fontSize * place.scale.y, c, alignment, bold, place.rotation);
}

}  // namespace hk

// A control that tells its click listeners when it is tapped, unless it is not interactable.
//
//   auto& ok = okObject.AddComponent<hk::Button>();  // tints the Image already on okObject
//   closing_ = ok.onClick.Add([this] { Close(); });  // heard for as long as closing_ lives
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace hk {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& _event) override;
};

}  // namespace hk

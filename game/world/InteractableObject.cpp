#include "game/world/InteractableObject.h"

namespace herd {

void InteractableObject::Pack() {
    packed = true;
    if (giftBox) giftBox->SetActive(true);
    if (interactObj) interactObj->SetActive(false);
}

}  // namespace herd

// The dance collection, the Dance Battle's first tab in the collection. What it shows is laid out in its
// panel.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/MenuCollectionTab.h"

namespace herd {

class MenuDanceCollectionPopup : public MenuCollectionTab {
public:
    // The row's buttons to the shop and to the formations (entries of tabBtns, named by the module).
    hk::Ref<hk::Button> creaturesBtn;
    hk::Ref<hk::Button> formationBtn;

    void CreatureOnClick();
    void FormationOnClick();
};

}  // namespace herd

// The formation collection, the Dance Battle's second tab in the collection. What it shows is laid out in
// its panel.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/MenuCollectionTab.h"

namespace herd {

class MenuFormationCollectionPopup : public MenuCollectionTab {
public:
    // The row's buttons to the shop and to the dances (entries of tabBtns, named by the module).
    hk::Ref<hk::Button> creaturesBtn;
    hk::Ref<hk::Button> danceBtn;

    void CreatureOnClick();
    void DanceOnClick();
};

}  // namespace herd

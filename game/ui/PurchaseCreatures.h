// One tile of the creature shop: the creature's picture, and while its egg is for sale, the price on a
// green badge. Owned creatures keep their tile at full colour although it cannot be pressed.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/MultiImageButton.h"

namespace herd {

struct PurchaseCreatures {
    // The one egg the tutorial sends the player to buy, the only one for sale until the tour is over, from
    // the tour's step that sends the player to the shop.
    static constexpr int kTutorialCreature = 1;
    static constexpr int kTutorialOfferStep = 3;

    // Set on the scene.
    hk::Ref<MultiImageButton> creaturePurchaseBtn;
    hk::Ref<hk::Image> icon;
    std::string egg;    // picture
    std::string adult;  // picture
    hk::Ref<hk::GameObject> greenBtn;
    hk::Ref<hk::Text> priceTxt;
    // Where the price would be on an egg that only breeding gives: its two parents' pictures, in full
    // colour on the greyed tile, so the child knows whom to bring to the machine.
    hk::Ref<hk::GameObject> parents;
    hk::Ref<hk::Image> parentA;
    hk::Ref<hk::Image> parentB;

    // Shows creature _id as its record stands: owned, for sale, for sale only later, or bred only.
    void Init(int _id);
    // The pictures of the two parents whose pair lays this egg, shown while it is bred only.
    void NameParents(const std::string& _a, const std::string& _b);

private:
    bool hasParents_ = false;
};

}  // namespace herd

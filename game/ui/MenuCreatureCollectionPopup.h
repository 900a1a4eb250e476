// The creature shop, laid over the world view: one tile per creature, where eggs are bought with coins,
// and tabs to the dance and formation collections.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/IMenu.h"
#include "game/ui/PurchaseCreatures.h"

namespace herd {

class MenuCreatureCollectionPopup : public IMenu {
public:
    static constexpr const char* kCantAffordTitle = "Can't Afford";
    static constexpr const char* kCantAffordMessage = "You need more coins to unlock this Egg!";

    // Set on the scene: tile i shows creature i of the game manager.
    std::vector<PurchaseCreatures> creaturePurchaseBtns;
    hk::Ref<hk::Button> backBtn, formationsBtn, danceBtn;

    void Show() override;
    // Buys creature _id's egg: the coins are taken, the egg is put in the world and its tile shows it owned.
    void PurchaseOnClick(int _id);
    bool CanAfford(int _price) const;
    void BackButtonOnClick();
    // Leaving any collection tab, by its back button or the back key, goes straight back to the world.
    void OnBackButtonPressed() override;
    void FormationOnClick();
    void DanceOnClick();

protected:
    void Start() override;
};

}  // namespace herd

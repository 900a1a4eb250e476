// The creature shop, the collection's first tab: one tile per creature, where eggs are bought with coins.
#pragma once

#include <span>
#include <vector>

#include "game/core/BreedingPairs.h"
#include "game/core/CreatureData.h"
#include "game/ui/MenuCollectionTab.h"
#include "game/ui/PurchaseCreatures.h"

namespace herd {

class MenuCreatureCollectionPopup : public MenuCollectionTab {
public:
    static constexpr const char* kCantAffordTitle = "Can't Afford";
    static constexpr const char* kCantAffordMessage = "You need more coins to unlock this Egg!";

    // Set on the scene: tile i shows creature i of the game manager.
    std::vector<PurchaseCreatures> creaturePurchaseBtns;
    // The row's buttons to the Dance Battle's tabs (entries of tabBtns, named by its module).
    hk::Ref<hk::Button> formationsBtn;
    hk::Ref<hk::Button> danceBtn;

    void Show() override;
    // Buys creature _id's egg: the coins are taken, the egg is put in the world and its tile shows it owned.
    void PurchaseOnClick(int _id);
    bool CanAfford(int _price) const;
    void FormationOnClick();
    // Each egg that a breeding pair lays shows that pair's adults on its tile.
    void NameParents(std::span<const BreedingPairs> _pairs, std::span<const CreatureData> _creatures);
    void DanceOnClick();

protected:
    void Start() override;
};

}  // namespace herd

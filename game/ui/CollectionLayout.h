// Lays out the collection's tabs: each a card over the dimmed world with the same row of tabs at the top
// (its own tab lit, the others to press) and a close button. The creature shop is the first tab and holds
// one tile per creature, five to a row; the minigames bring the other tabs and fill their cards.
#pragma once

#include <span>

#include "game/core/CreatureData.h"
#include "game/ui/MenuCollectionTab.h"
#include "game/ui/MenuCreatureCollectionPopup.h"
#include "game/ui/PopupPictures.h"

namespace herd {

class CollectionLayout {
public:
    // The shop always has this many tiles, more when there are more creatures.
    static constexpr size_t kMinTiles = 10;
    static constexpr size_t kTilesPerRow = 5;
    static constexpr const char* kTilePrefix = "Tile";

    // One tab: the name of its button on every card, and its picture.
    struct Tab {
        const char* name;
        const char* picture;
    };
    static constexpr Tab kShopTab{"CreaturesTab", PopupPictures::kCreaturesTab};

    // Each card has the row of _tabs, every tab in its place and the shop's first; the tab's own is lit.
    // The shop's card has a tile for each of _creatures.
    static void BuildShop(MenuCreatureCollectionPopup& _shop, std::span<const Tab> _tabs,
                          std::span<const CreatureData> _creatures);
    // The card of tab _showing with its row and close button, for the tab's owner to fill.
    static hk::GameObject& BuildCollection(MenuCollectionTab& _menu, std::span<const Tab> _tabs,
                                           size_t _showing);
};

}  // namespace herd

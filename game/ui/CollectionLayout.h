// Lays out the three collection tabs: each a card over the dimmed world with the same row of tabs at
// the top (its own tab lit, the other two to press) and a close button. The creature shop holds one
// tile per creature, five to a row; the dance and formation collections show what they will hold, greyed
// with a padlock.
#pragma once

#include <span>
#include <string>

#include "game/core/CreatureData.h"
#include "game/minigames/dance_battle/MenuDanceCollectionPopup.h"
#include "game/minigames/dance_battle/MenuFormationCollectionPopup.h"
#include "game/ui/MenuCreatureCollectionPopup.h"

namespace herd {

class CollectionLayout {
public:
    // The shop always has this many tiles, more when there are more creatures.
    static constexpr size_t kMinTiles = 10;
    static constexpr size_t kTilesPerRow = 5;
    static constexpr const char* kTilePrefix = "Tile";
    // The greyed tiles of what the dance and formation collections will hold.
    static constexpr size_t kComingTiles = 8;
    static constexpr const char* kComingPrefix = "Coming";

    static void Build(MenuCreatureCollectionPopup& _shop, MenuDanceCollectionPopup& _dances,
                      MenuFormationCollectionPopup& _formations, std::span<const CreatureData> _creatures);
};

}  // namespace herd

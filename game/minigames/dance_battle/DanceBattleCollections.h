// The Dance Battle's two tabs in the collection, the dances and then the formations. Each shows what it
// will hold, greyed with a padlock: the unicorns that will dance, and the shapes a flock will stand in.
#pragma once

#include <cstddef>
#include <span>

#include "engine/core/GameObject.h"
#include "game/ui/CollectionLayout.h"
#include "game/ui/PopupPictures.h"

namespace herd {

class MenuManager;

class DanceBattleCollections {
public:
    static constexpr CollectionLayout::Tab kDanceTab{"DanceTab", PopupPictures::kDanceTab};
    static constexpr CollectionLayout::Tab kFormationTab{"FormationTab", PopupPictures::kFormationTab};
    // The greyed tiles of what each tab will hold.
    static constexpr size_t kComingTiles = 8;
    static constexpr const char* kComingPrefix = "Coming";

    // Builds both on _canvas, the dances at place _first of _tabs and the formations after it.
    static void Build(hk::GameObject& _canvas, MenuManager& _menus,
                      std::span<const CollectionLayout::Tab> _tabs, size_t _first);
};

}  // namespace herd

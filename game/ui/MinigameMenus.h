// What a minigame adds to the menus: the pictures they use, its menus, its entry on the minigame select
// and its tabs in the collection. The game above hands the menus one of these a minigame (each module is
// one), so the menus build and show every minigame without knowing any.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "game/ui/CollectionLayout.h"
#include "game/ui/PanelBuilder.h"

namespace hk {
class GameObject;
class PictureLibrary;
}  // namespace hk

namespace herd {

class MenuManager;

struct MinigameMenus {
    // Its root object in the main scene, and its entry on the minigame select ("<name>Button").
    const char* name = "";
    // Paints its pictures (the minigame select's entry among them) into the menus' library.
    std::function<void(hk::PictureLibrary& _pictures)> registerPictures;
    // Its menus on the menu canvas: those it plays in (drawn beneath the main menu), and those laid over
    // the world view (above the collection pop-ups).
    std::function<void(hk::GameObject& _canvas, MenuManager& _menus)> buildPlayMenus;
    std::function<void(hk::GameObject& _canvas, MenuManager& _menus)> buildOverMenus;
    // Its tabs in the collection, after the creature shop's and those of the minigames before it, and the
    // pop-ups it builds for them on the menu canvas (laid out by CollectionLayout with every tab in _tabs,
    // added to MenuManager::collectionMenus in their order): _first is the place of its first tab.
    std::vector<CollectionLayout::Tab> collectionTabs;
    std::function<void(hk::GameObject& _canvas, MenuManager& _menus,
                       std::span<const CollectionLayout::Tab> _tabs, size_t _first)>
        buildCollections;
    // Its entry on the minigame select: picture, colours, whether it can be pressed (none: always), what
    // pressing does.
    const char* selectPicture = "";
    PanelBuilder::Gradient selectColors{};
    std::function<bool()> unlocked;
    std::function<void(MenuManager& _menus)> open;
};

}  // namespace herd

// Builds the game's interface in one place: the menu canvas with every menu and its panel (all hidden:
// the menu manager shows the main menu when it starts), the menu manager with its references, and the
// message box on a canvas of its own above the menus, then the advertising side (game/ads/AdsLayout).
#pragma once

#include <span>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/core/CreatureData.h"
#include "game/core/Settings.h"
#include "game/ui/MinigameMenus.h"

namespace herd {

class MenuManager;

class MenuFactory {
public:
    // Scene-object names the game and its tests find things by.
    static constexpr const char* kMenuCanvasName = "MenuCanvas";
    static constexpr const char* kMenuManagerName = "MenuManager";
    static constexpr const char* kMessageBoxCanvasName = "MessageBoxCanvas";
    static constexpr const char* kMessageBoxName = "MessageBox";
    static constexpr const char* kPanelSuffix = "Panel";
    static constexpr const char* kPlayButtonName = "PlayButton";
    static constexpr const char* kConsentButtonName = "ConsentButton";
    // Canvases among siblings draw by their order: the message box goes over every menu.
    static constexpr int kMenuCanvasOrder = 10;
    static constexpr int kMessageBoxCanvasOrder = 20;

    // A menu _name on _canvas with its hidden panel "<_name>Panel", both filling the screen.
    template <class M>
    static M& AddMenu(hk::GameObject& _canvas, const std::string& _name) {
        hk::GameObject& holder = Holder(_canvas, _name);
        M& menu = holder.AddComponent<M>();
        menu.panel = HiddenPanel(holder, _name);
        return menu;
    }
    static hk::GameObject& Holder(hk::GameObject& _canvas, const std::string& _name);
    static hk::GameObject& HiddenPanel(hk::GameObject& _holder, const std::string& _name);

    // Under _parent (nullptr: at the top of the scene); registers the pictures the panels use. The shop
    // gets a tile for each of _creatures (at least ten), the main menu's links open the web pages of
    // _settings, and each of _minigames adds its menus, its entry and its collection tabs.
    static MenuManager& Build(hk::Runtime& _runtime, hk::GameObject* _parent,
                              std::span<const CreatureData> _creatures = {}, const Settings& _settings = {},
                              std::span<const MinigameMenus* const> _minigames = {});
};

}  // namespace herd

// Laid over the world view: the choice between the minigames, one entry a minigame. A game's entry
// can be pressed once it is unlocked; nothing here ever locks it again. Until then a tap on it answers as
// locked.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/ui/IMenu.h"

namespace herd {

class MenuManager;

class MenuMinigameSelect : public IMenu {
public:
    // One a minigame, in GameManager::MiniGames order: its button, which starts as the scene sets it
    // (locked), whether it can be pressed yet (none: always) and what pressing opens.
    struct Game {
        hk::Ref<hk::Button> button;
        std::function<bool()> unlocked;
        std::function<void(MenuManager& _menus)> open;
    };

    // Set on the scene.
    hk::Ref<hk::Button> homeBtn;
    std::vector<Game> games;
    // The choice came on screen.
    hk::Event<> shown;

    // The entry of _kind; nullptr when there is none.
    hk::Button* GameButton(GameManager::MiniGames _kind) const;

    void Show() override;
    void HomeOnClick();
    void GameOnClick(GameManager::MiniGames _kind);

protected:
    void Start() override;
};

}  // namespace herd

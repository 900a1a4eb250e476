// Laid over the world view: the choice between the minigames, one entry a minigame module. A game's entry
// can be pressed once it is unlocked; nothing here ever locks it again. Until then a tap on it answers as
// locked.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/ui/IMenu.h"

namespace herd {

class MenuMinigameSelect : public IMenu {
public:
    // Set on the scene; the game buttons, one a module in MinigameModules' order, start as the scene sets
    // them (locked).
    hk::Ref<hk::Button> homeBtn;
    std::vector<hk::Ref<hk::Button>> gameBtns;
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

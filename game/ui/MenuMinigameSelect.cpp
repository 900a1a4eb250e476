#include "game/ui/MenuMinigameSelect.h"

#include "game/minigames/MinigameModule.h"
#include "game/services/AudioManager.h"
#include "game/ui/LockedTap.h"
#include "game/ui/MenuManager.h"

namespace herd {

hk::Button* MenuMinigameSelect::GameButton(GameManager::MiniGames _kind) const {
    const auto index = static_cast<size_t>(_kind);
    return index < gameBtns.size() ? gameBtns[index].Get() : nullptr;
}

void MenuMinigameSelect::Start() {
    Connect(homeBtn, &MenuMinigameSelect::HomeOnClick);
    for (size_t i = 0; i < gameBtns.size(); ++i) {
        const GameManager::MiniGames kind = MinigameModules::KindAt(i);
        Connect(gameBtns[i], [this, kind] { GameOnClick(kind); });
        // A game still locked answers a tap with the locked sound and a wobble.
        if (gameBtns[i]) LockedTap::OnButton(*gameBtns[i]);
    }
}

void MenuMinigameSelect::Show() {
    for (size_t i = 0; i < gameBtns.size(); ++i) {
        const MinigameModule& module = MinigameModules::Of(MinigameModules::KindAt(i));
        if (gameBtns[i] && (!module.unlocked || module.unlocked())) gameBtns[i]->SetInteractable(true);
    }
    IMenu::Show();
    shown.Raise();
}

void MenuMinigameSelect::HomeOnClick() {
    AudioManager::Instance().PlayButtonClick();
    MenuManager::Instance().ClearToWorld(true);
}

void MenuMinigameSelect::GameOnClick(GameManager::MiniGames _kind) {
    AudioManager::Instance().PlayButtonClick();
    MinigameModules::Of(_kind).open(MenuManager::Instance());
}

}  // namespace herd

/*
 * Finds a minigame's button, unlock test and opening call by one cast from GameManager::MiniGames
 * to a place in games. Show refreshes the locks first, so listeners to shown find the entries up
 * to date.
 */
#include "game/ui/MenuMinigameSelect.h"

#include "game/services/AudioManager.h"
#include "game/ui/LockedTap.h"
#include "game/ui/MenuManager.h"

namespace herd {

hk::Button* MenuMinigameSelect::GameButton(GameManager::MiniGames _kind) const {
    const auto index = static_cast<size_t>(_kind);
    return index < games.size() ? games[index].button.Get() : nullptr;
}

void MenuMinigameSelect::Start() {
    Connect(homeBtn, &MenuMinigameSelect::HomeOnClick);
    for (size_t i = 0; i < games.size(); ++i) {
        const auto kind = static_cast<GameManager::MiniGames>(i);
        // The kind is captured by value, so each button keeps the index of its own entry.
        Connect(games[i].button, [this, kind] { GameOnClick(kind); });
        // A game still locked answers a tap with the locked sound and a wobble.
        if (games[i].button) LockedTap::OnButton(*games[i].button);
    }
}

void MenuMinigameSelect::Show() {
    // An entry without a test counts as open; the others are asked again at every showing.
    for (const Game& game : games)
        if (game.button && (!game.unlocked || game.unlocked())) game.button->SetInteractable(true);
    IMenu::Show();
    shown.Raise();
}

void MenuMinigameSelect::HomeOnClick() {
    AudioManager::Instance().PlayButtonClick();
    MenuManager::Instance().ClearToWorld(true);
}

void MenuMinigameSelect::GameOnClick(GameManager::MiniGames _kind) {
    AudioManager::Instance().PlayButtonClick();
    // Unlike GameButton, at throws for a kind past the end.
    games.at(static_cast<size_t>(_kind)).open(MenuManager::Instance());
}

}  // namespace herd

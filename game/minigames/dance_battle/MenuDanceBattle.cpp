/*
 * Displays the lives and coins it is handed, and sends the home button and the back key through
 * one exit, so both log the same event and sound the same click.
 */
#include "game/minigames/dance_battle/MenuDanceBattle.h"

#include "game/core/GameManager.h"
#include "game/minigames/dance_battle/DanceBattleEvents.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioManager.h"

namespace herd {

void MenuDanceBattle::Start() { Connect(homeBtn, &MenuDanceBattle::HomeButtonOnClick); }

void MenuDanceBattle::ShowStars(int _amount) {
    // With 2, the stars at index 0 and 1 show; a 4 becomes 0 and hides all of them rather than
    // showing three.
    const int shown = _amount >= 1 && _amount <= 3 ? _amount : 0;
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetActive(static_cast<int>(i) < shown);
}

void MenuDanceBattle::SetCoinsText(const std::string& _amount) {
    if (coinsTxt) coinsTxt->text = _amount;
}

void MenuDanceBattle::HomeButtonOnClick() {
    AnalyticsManager::Instance().LogEvent(AnalyticsEvents::kDanceBattleExit);
    AudioManager::Instance().PlayButtonClick();
    // The battle ends there, and the main theme comes back with the world.
    GameManager::Instance().ReturnToWorld();
}

void MenuDanceBattle::OnBackButtonPressed() { HomeButtonOnClick(); }

}  // namespace herd

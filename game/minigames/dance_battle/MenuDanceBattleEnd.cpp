/*
 * Turns the battle's remaining lives into a result panel. Show reads livesLeft when it is called,
 * so it has to run after the last step is judged and before a restart. It first clears what an
 * earlier result left behind, then fills in the loss or the win. From there the player either goes
 * back to the world through GameManager or restarts the same battle, which uncovers the play
 * panel.
 */
#include "game/minigames/dance_battle/MenuDanceBattleEnd.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/minigames/dance_battle/DanceBattle.h"
#include "game/minigames/dance_battle/DanceBattleEvents.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioManager.h"
#include "game/ui/MenuManager.h"

namespace herd {

namespace {
void SetActive(const hk::Ref<hk::GameObject>& _object, bool _active) {
    if (_object) _object->SetActive(_active);
}
void PlaceButton(const hk::Ref<hk::Button>& _button, hk::Vec2 _at) {
    if (_button) hk::RectTransform::On(_button->Object()).SetAnchoredPosition(_at);
}
}  // namespace

void MenuDanceBattleEnd::Start() {
    Connect(homeBtn, &MenuDanceBattleEnd::BackButtonOnClick);
    Connect(restartBtn, &MenuDanceBattleEnd::RestartGame);
}

void MenuDanceBattleEnd::Show() {
    GameManager& game = GameManager::Instance();
    const DanceBattle* battle = game.danceBattle.Get();
    // Without a battle this is 0 and the loss is shown, which is why the win branch can use battle
    // without checking it again.
    const int lives = battle ? battle->livesLeft : 0;
    // The panel is reused: without this reset, a loss after a win would keep the confetti and
    // stars.
    SetActive(confetti, false);
    for (const auto& star : stars) SetActive(star, false);
    if (restartBtn) restartBtn->Object().SetActive(false);
    AudioManager& audio = AudioManager::Instance();
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    if (lives <= 0) {
        // Also a level completed with no life left: its 0 stars are saved, but nothing is paid.
        if (winTxt) winTxt->text = kLostText;
        audio.PlayAngry();
        if (restartBtn) restartBtn->Object().SetActive(true);
        PlaceButton(homeBtn, kHomeBesideRestart);
        if (coinsTxt) coinsTxt->text = kNoCoinsText;
        analytics.LogEvent(AnalyticsEvents::kDanceBattleLose);
    } else {
        if (winTxt) winTxt->text = kWonText;
        audio.PlayCloudJumpEnd();
        SetActive(confetti, true);
        // Lives double as stars: 2 left shows index 0 and 1.
        for (size_t i = 0; i < stars.size(); ++i) SetActive(stars[i], static_cast<int>(i) < lives);
        PlaceButton(homeBtn, kHomeAlone);
        // With no levels the text reads 0; otherwise currentLevel must be a valid index.
        const int reward = battle->levels.empty()
                               ? 0
                               : battle->levels[static_cast<size_t>(battle->currentLevel)].rewardAmount;
        if (coinsTxt) coinsTxt->text = std::to_string(reward);
        analytics.LogEvent(AnalyticsEvents::DanceBattleLevel(GameData::DanceBattleLevelsComplete()));
    }
    // Comes last, so the panel appears already filled in.
    IMenu::Show();
}

void MenuDanceBattleEnd::BackButtonOnClick() {
    AudioManager::Instance().PlayButtonClick();
    ReturnToWorld();
}

void MenuDanceBattleEnd::ReturnToWorld() { GameManager::Instance().ReturnToWorld(); }

void MenuDanceBattleEnd::RestartGame() {
    AudioManager::Instance().PlayButtonClick();
    if (DanceBattle* battle = GameManager::Instance().danceBattle.Get()) battle->RestartGame();
    // Off the stack, so the back key goes to the play panel again and leaves the battle as its home
    // button does.
    MenuManager::Instance().PopMenu(true);
}

}  // namespace herd

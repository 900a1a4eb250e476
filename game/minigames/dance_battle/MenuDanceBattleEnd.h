// The result of a Dance Battle, laid over its play panel: won (with the stars earned, confetti and the
// level's coins, paid at every win) or lost (with a button to try the level again).
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/IMenu.h"

namespace herd {

class MenuDanceBattleEnd : public IMenu {
public:
    static constexpr const char* kWonText = "YOU WON!";
    static constexpr const char* kLostText = "UNLUCKY! YOU LOST!";
    static constexpr const char* kNoCoinsText = "0";
    // Where the home button sits in its row: beside the restart button after a loss, alone after a win.
    static constexpr hk::Vec2 kHomeBesideRestart{150.0f, 0.0f};
    static constexpr hk::Vec2 kHomeAlone{0.0f, 0.0f};

    // Set on the scene.
    hk::Ref<hk::Button> homeBtn, restartBtn;
    hk::Ref<hk::Text> winTxt, coinsTxt;
    std::vector<hk::Ref<hk::GameObject>> stars;  // three, index 0 first
    hk::Ref<hk::GameObject> confetti;

    // Fills the panel from the battle that has just ended, pays a win's coins, then shows it.
    void Show() override;
    void BackButtonOnClick();
    void OnBackButtonPressed() override { BackButtonOnClick(); }
    void ReturnToWorld();
    // Plays the level again with three lives, back on the play panel.
    void RestartGame();

protected:
    void Start() override;
};

}  // namespace herd

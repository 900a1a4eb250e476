/*
 * Reads which games are unlocked each time the menu is shown, and turns each button into calls on
 * the MenuManager stack. Start does the wiring; Show brings the buttons and the tutorial finger up
 * to date before the panel appears. The menu keeps no state beyond its scene references.
 */
#include "game/ui/MenuMinigameSelect.h"

#include "game/core/GameData.h"
#include "game/minigames/dance_battle/MenuDanceBattleSelect.h"
#include "game/services/AudioManager.h"
#include "game/ui/LockedTap.h"
#include "game/ui/MenuManager.h"
#include "game/world/TutorialManager.h"

namespace herd {

namespace {
// A finger missing from the scene is skipped, so callers need not check.
void HideFinger(const hk::Ref<hk::GameObject>& _finger) {
    if (_finger) _finger->SetActive(false);
}
}  // namespace

void MenuMinigameSelect::Start() {
    Connect(homeBtn, &MenuMinigameSelect::HomeOnClick);
    Connect(cloudJumperBtn, &MenuMinigameSelect::CloudJumperOnClick);
    Connect(danceBattleBtn, &MenuMinigameSelect::DanceBattleOnClick);
    // A game still locked answers a tap with the locked sound and a wobble.
    for (const hk::Ref<hk::Button>& game : {cloudJumperBtn, danceBattleBtn})
        if (game) LockedTap::OnButton(*game);
}

void MenuMinigameSelect::Show() {
    if (GameData::CompleteTutorial()) HideFinger(TutorialManager::Instance().minigameTapFinger);
    if (cloudJumperBtn && GameData::CloudJumperUnlocked()) cloudJumperBtn->SetInteractable(true);
    if (danceBattleBtn && GameData::DanceBattleUnlocked()) danceBattleBtn->SetInteractable(true);
    IMenu::Show();
}

void MenuMinigameSelect::HomeOnClick() {
    AudioManager::Instance().PlayButtonClick();
    MenuManager::Instance().ClearToWorld(true);
}

void MenuMinigameSelect::CloudJumperOnClick() {
    AudioManager::Instance().PlayButtonClick();
    MenuManager::Instance().DisplayCloudJumpMinigame();
}

void MenuMinigameSelect::DanceBattleOnClick() {
    AudioManager::Instance().PlayButtonClick();
    MenuManager& menus = MenuManager::Instance();
    // Closes this menu and shows the one beneath before the next goes over it: world, select
    // becomes world, battle select. The pop has to come first, because it closes whatever is on
    // top.
    menus.PopMenu(true);
    menus.OverlayMenu(menus.danceBattleSelectMenu.Get(), false);
    TutorialManager& tutorial = TutorialManager::Instance();
    HideFinger(tutorial.minigameSelectButtonTapFinger);
    HideFinger(tutorial.danceBattleTapFinger);
}

}  // namespace herd

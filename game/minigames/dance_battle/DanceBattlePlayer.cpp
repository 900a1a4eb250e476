/*
 * Chooses a single touch per call from whichever screen is up, and answers with a phrase for what
 * was pressed or what is being waited for. Nothing is remembered between calls: the battle and the
 * menus are read afresh each time, so a call can pick up from any screen. Win looks from the
 * innermost screen outwards, because the result lies over the play panel and the level select over
 * the world view, and the one on top has to be dealt with first.
 */
#include "game/minigames/dance_battle/DanceBattlePlayer.h"

#include "game/core/GameManager.h"
#include "game/minigames/MinigameModule.h"
#include "game/minigames/dance_battle/DanceBattle.h"
#include "game/minigames/dance_battle/MenuDanceBattle.h"
#include "game/minigames/dance_battle/MenuDanceBattleEnd.h"
#include "game/minigames/dance_battle/MenuDanceBattleSelect.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuMinigameSelect.h"
#include "game/ui/MenuWorldView.h"

namespace herd {

namespace {

using PadType = DanceBattle::PadType;

// A menu that is not set counts as not showing, so the pointer can be used freely once this has
// answered true.
bool Showing(const IMenu* _menu) { return _menu && _menu->IsPanelShowing(); }

bool InBattle() { return GameManager::Instance().CurrentMiniGame() == GameManager::MiniGames::DanceBattle; }

}  // namespace

std::string DanceBattlePlayer::Win(MinigameFinger& _finger, int _level) {
    const MenuManager& menus = MenuManager::Instance();
    const DanceBattle* battle = GameManager::Instance().danceBattle.Get();
    if (!battle) return "the Dance Battle";
    // Restart is tried before home: MenuDanceBattleEnd shows it only after a loss, so after a win
    // the touch goes to home instead.
    if (const MenuDanceBattleEnd* result = menus.danceBattleEndMenu.Get(); Showing(result)) {
        // Not every star yet: after a loss straight away, after a win from the level select.
        if (_finger.TapShown(result->restartBtn.Get()))
            return "pressed play again after losing the Dance Battle";
        if (_finger.TapShown(result->homeBtn.Get()))
            return "left a Dance Battle won without every star, to play it again";
        return "the Dance Battle result's buttons";
    }
    if (InBattle()) {
        // One press a step: a press waits to be judged before the rival shows the next step.
        if (battle->buttonClicked) return "the Dance Battle press to be judged";
        // The first lit pad that takes the touch ends the call. A lit pad that cannot be pressed
        // yet is passed over, and the call reports that it is still waiting.
        for (PadType pad : {PadType::Up, PadType::Down, PadType::Left, PadType::Right}) {
            if (!battle->LitForRival(pad)) continue;
            if (_finger.TapShown(battle->Pad(pad))) return "pressed the pad the rival lit";
        }
        return "the rival to light a pad";
    }
    if (const MenuDanceBattleSelect* select = menus.danceBattleSelectMenu.Get(); Showing(select)) {
        // A negative level turns into a huge size_t, so the one bound check below turns away -1 as
        // well as a number past the last button.
        const size_t entry = static_cast<size_t>(_level);
        if (entry < select->battleBtns.size() && _finger.TapShown(select->battleBtns[entry].btn.Get()))
            return "started Dance Battle level " + std::to_string(_level);
        return "Dance Battle level " + std::to_string(_level) + " to be open";
    }
    if (const MenuMinigameSelect* games = menus.miniGameSelectMenu.Get(); Showing(games)) {
        if (_finger.TapShown(games->GameButton(GameManager::MiniGames::DanceBattle)))
            return "chose Dance Battle";
        return "the Dance Battle button to be pressable";
    }
    const MenuWorldView* view = menus.worldViewMenu.Get();
    if (view && _finger.TapShown(view->minigamesBtn.Get())) return "opened the minigames";
    return "the world view's minigames button";
}

// Unlike Win, a home button that does not take the touch lets the search go on to the next menu,
// so the closing phrase covers both having no battle menu open and having one that could not be
// pressed.
std::string DanceBattlePlayer::Leave(MinigameFinger& _finger) {
    const MenuManager& menus = MenuManager::Instance();
    if (const MenuDanceBattleEnd* result = menus.danceBattleEndMenu.Get();
        Showing(result) && _finger.TapShown(result->homeBtn.Get()))
        return "pressed home on the Dance Battle result";
    if (const MenuDanceBattle* play = menus.danceBattleMenu.Get();
        InBattle() && Showing(play) && _finger.TapShown(play->homeBtn.Get()))
        return "pressed home in the Dance Battle";
    if (const MenuDanceBattleSelect* select = menus.danceBattleSelectMenu.Get();
        Showing(select) && _finger.TapShown(select->homeBtn.Get()))
        return "closed the Dance Battle levels";
    return "the world view";
}

}  // namespace herd

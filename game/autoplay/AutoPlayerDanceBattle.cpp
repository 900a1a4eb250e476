// The self-playing tour's Dance Battle: it opens the battle from the world view as a child does, watches
// the rival's lit pad and presses the same one, and plays a level again until it is won with every star.
#include "game/autoplay/AutoPlayer.h"
#include "game/core/GameManager.h"
#include "game/minigames/dance_battle/DanceBattle.h"
#include "game/minigames/dance_battle/MenuDanceBattle.h"
#include "game/minigames/dance_battle/MenuDanceBattleEnd.h"
#include "game/minigames/dance_battle/MenuDanceBattleSelect.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuMinigameSelect.h"
#include "game/ui/MenuWorldView.h"
#include "game/ui/MessageBox.h"

namespace herd {

namespace {

using PadType = DanceBattle::PadType;

bool Showing(const IMenu* _menu) { return _menu && _menu->IsPanelShowing(); }

bool InBattle() { return GameManager::Instance().CurrentMiniGame() == GameManager::MiniGames::DanceBattle; }

}  // namespace

std::string AutoPlayer::WinDanceBattle(int _level) {
    if (MessageBox::Instance().IsShowingDialog()) return AnswerMessageBox();
    if (std::string closed = CloseShop(); !closed.empty()) return closed;
    const MenuManager& menus = MenuManager::Instance();
    const DanceBattle* battle = GameManager::Instance().danceBattle.Get();
    if (!battle) return "the Dance Battle";
    if (const MenuDanceBattleEnd* result = menus.danceBattleEndMenu.Get(); Showing(result)) {
        // Not every star yet: after a loss straight away, after a win from the level select.
        if (TapShown(result->restartBtn.Get())) return "pressed play again after losing the Dance Battle";
        if (TapShown(result->homeBtn.Get()))
            return "left a Dance Battle won without every star, to play it again";
        return "the Dance Battle result's buttons";
    }
    if (InBattle()) {
        // One press a step: a press waits to be judged before the rival shows the next step.
        if (battle->buttonClicked) return "the Dance Battle press to be judged";
        for (PadType pad : {PadType::Up, PadType::Down, PadType::Left, PadType::Right}) {
            if (!battle->LitForRival(pad)) continue;
            if (TapShown(battle->Pad(pad))) return "pressed the pad the rival lit";
        }
        return "the rival to light a pad";
    }
    if (const MenuDanceBattleSelect* select = menus.danceBattleSelectMenu.Get(); Showing(select)) {
        const size_t entry = static_cast<size_t>(_level);
        if (entry < select->battleBtns.size() && TapShown(select->battleBtns[entry].btn.Get()))
            return "started Dance Battle level " + std::to_string(_level);
        return "Dance Battle level " + std::to_string(_level) + " to be open";
    }
    if (const MenuMinigameSelect* games = menus.miniGameSelectMenu.Get(); Showing(games)) {
        if (TapShown(games->danceBattleBtn.Get())) return "chose Dance Battle";
        return "the Dance Battle button to be pressable";
    }
    const MenuWorldView* view = menus.worldViewMenu.Get();
    if (view && TapShown(view->minigamesBtn.Get())) return "opened the minigames";
    return "the world view's minigames button";
}

std::string AutoPlayer::LeaveDanceBattle() {
    const MenuManager& menus = MenuManager::Instance();
    if (const MenuDanceBattleEnd* result = menus.danceBattleEndMenu.Get();
        Showing(result) && TapShown(result->homeBtn.Get()))
        return "pressed home on the Dance Battle result";
    if (const MenuDanceBattle* play = menus.danceBattleMenu.Get();
        InBattle() && Showing(play) && TapShown(play->homeBtn.Get()))
        return "pressed home in the Dance Battle";
    if (const MenuDanceBattleSelect* select = menus.danceBattleSelectMenu.Get();
        Showing(select) && TapShown(select->homeBtn.Get()))
        return "closed the Dance Battle levels";
    return "the world view";
}

}  // namespace herd

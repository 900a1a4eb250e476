// The real main scene with Dance Battle unlocked, opened as a child opens it (Play, the game pad, the
// Dance Battle picture, a level button), and a finger on the pads: what the tests of the battle and its
// panels share.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/minigames/dance_battle/DanceBattle.h"
#include "game/minigames/dance_battle/DanceBattlePictures.h"
#include "game/minigames/dance_battle/MenuDanceBattle.h"
#include "game/minigames/dance_battle/MenuDanceBattleEnd.h"
#include "game/minigames/dance_battle/MenuDanceBattleSelect.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuMinigameSelect.h"
#include "game/ui/MenuWorldView.h"
#include "tests/support/MainSceneRun.h"

namespace herd::test {

class DanceBattleRun : public MainSceneRun {
public:
    using PadType = DanceBattle::PadType;
    static constexpr PadType kPads[] = {PadType::Up, PadType::Down, PadType::Left, PadType::Right};

    // Opens the level select on a saved game past the tutorial with _levelsComplete levels completed.
    void OpenSelect(int _levelsComplete = 0) {
        Save().TutorialDone().AgePicked();
        GameData::SetDanceBattleUnlocked(true);
        GameData::SetDanceBattleLevelsComplete(_levelsComplete);
        Open();
        Tap(menus->mainMenu->playBtn.Get());
        Tap(menus->worldViewMenu->minigamesBtn.Get());
        Tap(menus->miniGameSelectMenu->GameButton(GameManager::MiniGames::DanceBattle));
        select = menus->danceBattleSelectMenu.Get();
        ASSERT_TRUE(select->IsPanelShowing());
    }
    // Presses level _level's button on the select panel (opening it first when needed).
    void StartLevel(int _level, int _levelsComplete = 0) {
        if (!select) OpenSelect(_levelsComplete);
        Tap(select->battleBtns.at(static_cast<size_t>(_level)).btn.Get());
        battle = GameManager::Instance().danceBattle.Get();
        play = menus->danceBattleMenu.Get();
        result = menus->danceBattleEndMenu.Get();
        ASSERT_TRUE(battle->Object().ActiveInHierarchy());
    }

    const std::vector<PadType>& Steps() const {
        return battle->levels.at(static_cast<size_t>(battle->currentLevel)).steps;
    }
    PadType Step(int _i) const { return Steps().at(static_cast<size_t>(_i)); }
    PadType WrongFor(PadType _right) const { return _right == PadType::Up ? PadType::Down : PadType::Up; }

    const std::string& PictureOf(PadType _type) const {
        return battle->Pad(_type)->Object().GetComponent<hk::Image>()->picture;
    }
    // The pad lit for the rival's move, if one is.
    std::optional<PadType> RivalLit() const {
        for (PadType type : kPads)
            if (PictureOf(type) == DanceBattlePictures::PadPicture(DanceBattlePictures::PadLook::Rival, type))
                return type;
        return std::nullopt;
    }

    // A finger on the pad: down and up, a frame each.
    void Press(PadType _type) { finger.Tap(battle->Pad(_type)->Object()); }
    // A press, and the second it is shown for, after which it has been judged.
    void Answer(PadType _type) {
        Press(_type);
        rt.RunSeconds(1.05);
    }
    void AnswerAll(int _from = 0) {
        for (int i = _from; i < static_cast<int>(Steps().size()); ++i) Answer(Step(i));
    }
    int StarsShown(const std::vector<hk::Ref<hk::GameObject>>& _stars) const {
        int shown = 0;
        for (const auto& star : _stars) shown += star->ActiveSelf() ? 1 : 0;
        return shown;
    }

    MenuDanceBattleSelect* select = nullptr;
    DanceBattle* battle = nullptr;
    MenuDanceBattle* play = nullptr;
    MenuDanceBattleEnd* result = nullptr;
};

}  // namespace herd::test

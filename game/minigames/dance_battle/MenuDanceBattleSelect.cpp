#include "game/minigames/dance_battle/MenuDanceBattleSelect.h"

#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/minigames/dance_battle/DanceBattle.h"
#include "game/minigames/dance_battle/DanceBattlePictures.h"
#include "game/services/AudioManager.h"
#include "game/ui/MenuManager.h"

namespace herd {

void MenuDanceBattleSelect::Start() {
    Connect(homeBtn, &MenuDanceBattleSelect::BackButtonPressed);
    // The level buttons make no click sound: the battle's music starts at once.
    for (size_t i = 0; i < battleBtns.size(); ++i)
        Connect(battleBtns[i].btn, [level = static_cast<int>(i)] {
            if (DanceBattle* battle = GameManager::Instance().danceBattle.Get()) battle->PlayBattle(level);
        });
}

void MenuDanceBattleSelect::Show() {
    const int open = GameData::DanceBattleLevelsComplete();
    for (size_t i = 0; i < battleBtns.size(); ++i) {
        const BattleBtns& entry = battleBtns[i];
        const int level = static_cast<int>(i);
        if (entry.btn) entry.btn->SetInteractable(level <= open);
        if (entry.padlock) entry.padlock->SetActive(level > open);
        const int earned = GameData::GetDanceBattleLevelStars(level);
        // Anything but 1 to 3 counts as no star: a level completed with no life left, or never.
        const int shown = earned >= 1 && earned <= 3 ? earned : 0;
        // A star not earned is drawn as a plain outline, so it reads as one still to win.
        for (size_t s = 0; s < entry.stars.size(); ++s) {
            if (!entry.stars[s]) continue;
            const bool earnedStar = static_cast<int>(s) < shown;
            entry.stars[s]->picture =
                earnedStar ? DanceBattlePictures::kStar : DanceBattlePictures::kStarOutline;
            entry.stars[s]->color = earnedStar ? kStarCollectedCol : kStarNotCollectedCol;
        }
        if (entry.medal) entry.medal->SetActive(shown > 0);
    }
    IMenu::Show();
}

void MenuDanceBattleSelect::BackButtonPressed() {
    AudioManager::Instance().PlayButtonClick();
    // Taken off the stack, not only hidden: a hidden panel on top would take the world view's back key.
    MenuManager::Instance().PopMenu(true);
}

}  // namespace herd

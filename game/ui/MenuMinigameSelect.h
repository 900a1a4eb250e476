// Laid over the world view: the choice between the two minigames. A game's entry can be pressed once it
// is unlocked; nothing here ever locks it again. Until then a tap on it answers as locked.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/IMenu.h"

namespace herd {

class MenuMinigameSelect : public IMenu {
public:
    // Set on the scene; the two game buttons start as the scene sets them (locked).
    hk::Ref<hk::Button> homeBtn, cloudJumperBtn, danceBattleBtn;

    void Show() override;
    void HomeOnClick();
    void CloudJumperOnClick();
    void DanceBattleOnClick();

protected:
    void Start() override;
};

}  // namespace herd

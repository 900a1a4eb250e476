// The Dance Battle level select, laid over the world view: one big button per level with three stars and
// a medal telling how well it was last completed. A level is open once the one before it was completed;
// pressing an open one starts its battle.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/IMenu.h"

namespace herd {

class MenuDanceBattleSelect : public IMenu {
public:
    struct BattleBtns {
        hk::Ref<hk::Button> btn;
        std::vector<hk::Ref<hk::Image>> stars;  // three, index 0 first
        hk::Ref<hk::GameObject> medal;          // shown from one star up
        hk::Ref<hk::GameObject> padlock;        // shown while the level is not open
    };

    // Set on the scene.
    hk::Ref<hk::Button> homeBtn;
    std::vector<BattleBtns> battleBtns;  // one per level, index 0 first

    // Refreshes every button from the saved progress, then shows the panel.
    void Show() override;
    // Closes the panel, back to the world view.
    void BackButtonPressed();
    void OnBackButtonPressed() override { BackButtonPressed(); }

    // The tint of an earned star and of one not earned.
    static constexpr hk::Color kStarCollectedCol{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr hk::Color kStarNotCollectedCol{0.5f, 0.5f, 0.5f, 1.0f};

protected:
    void Start() override;
};

}  // namespace herd

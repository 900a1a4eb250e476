// The real main scene with a player past the tour's Cloud Jumper step, who opens Cloud Jumper from the
// world view with a finger and jumps with the play panel's buttons. Set the saved level (and any level
// list of the test's own) before OpenCloudJumper.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/minigames/MinigameModule.h"
#include "game/minigames/cloud_jumper/CloudJumper.h"
#include "game/minigames/cloud_jumper/CloudJumperPlayer.h"
#include "game/minigames/cloud_jumper/CloudLayer.h"
#include "game/minigames/cloud_jumper/MenuCloudJump.h"
#include "game/minigames/cloud_jumper/MenuCloudJumpEnd.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuMinigameSelect.h"
#include "game/ui/MenuWorldView.h"
#include "tests/support/MainSceneRun.h"

namespace herd::test {

class CloudJumperRun : public MainSceneRun {
public:
    // The tour's player touches with this run's finger.
    class PlayerFinger final : public MinigameFinger {
    public:
        explicit PlayerFinger(CloudJumperRun& _run) : run(_run) {}
        void Tap(hk::Vec2 _screen) override { run.finger.Tap(_screen); }
        bool TapShown(const hk::Button* _button) override {
            if (!_button || !_button->Object().ActiveInHierarchy() || !_button->Interactable()) return false;
            run.finger.Tap(_button->Object());
            return true;
        }

    private:
        CloudJumperRun& run;
    };

    // Builds the scene (unless a test opened it already), presses Play, and opens Cloud Jumper on the
    // saved level, on _levels when given.
    void OpenCloudJumper(std::vector<CloudJumper::Level> _levels = {}, bool _tourDone = true) {
        if (!menus) {
            Save().AgePicked().TourStep(7).Own(0, Creature::Form::Egg);
            if (_tourDone) Save().TutorialDone();
            GameData::SetCloudJumperUnlocked(true);
            Open();
            Tap(menus->mainMenu->playBtn.Get());
        }
        game = &GameManager::Instance();
        cj = game->cloudJumper.Get();
        if (!_levels.empty()) cj->levelsData = std::move(_levels);
        Tap(menus->worldViewMenu->minigamesBtn.Get());
        Tap(menus->miniGameSelectMenu->GameButton(GameManager::MiniGames::CloudJumper));
        ASSERT_EQ(game->CurrentMiniGame(), GameManager::MiniGames::CloudJumper);
        play = menus->cloudJumpMenu.Get();
        end = menus->cloudJumpEndMenu.Get();
    }

    // A tap on a jump button, then the frames until the landing has been judged.
    void Jump(int _way) {
        Tap((_way < 0 ? play->leftBtn : play->rightBtn).Get());
        ASSERT_TRUE(rt.RunUntil([&] { return !cj->jumping; }, 2.0));
    }
    // The column the creature stands in, 0 to 4.
    int Column() const {
        return static_cast<int>(cj->creature->LocalPosition().x / CloudJumper::kColumnWidth) + 2;
    }
    // The layer that shows row _row of the level now.
    CloudLayer* Layer(int _row) const {
        const std::string name = CloudJumper::kLayerName + std::to_string(_row);
        for (const auto& layer : cj->layersPool)
            if (layer && layer->Name() == name) return layer->GetComponent<CloudLayer>();
        return nullptr;
    }
    // Climbs _landings rows as the self-playing tour does, by the clouds on screen, with this finger.
    void Climb(int _landings) {
        const int target = cj->step + _landings;
        while (cj->step < target) {
            ASSERT_TRUE(cj->alive) << "fell after " << cj->step << " landings";
            PlayerFinger player(*this);
            CloudJumperPlayer::WinLevel(player);
            ASSERT_TRUE(rt.RunUntil([&] { return !cj->jumping; }, 2.0));
        }
        ASSERT_TRUE(cj->alive);
    }
    // Row _row shows _codes from now on: the ground a test needs under the next jump.
    void Reshape(int _row, std::array<int, 5> _codes) {
        CloudLayer* layer = Layer(_row);
        ASSERT_NE(layer, nullptr) << "row " << _row << " is not shown";
        CJLevelData::Layer row;
        for (int c = 0; c < 5; ++c) row.Column(c) = _codes[static_cast<size_t>(c)];
        layer->InitLayer(row, false);
    }
    int Coins() const { return GameData::Coins(); }

    GameManager* game = nullptr;
    CloudJumper* cj = nullptr;
    MenuCloudJump* play = nullptr;
    MenuCloudJumpEnd* end = nullptr;
};

}  // namespace herd::test

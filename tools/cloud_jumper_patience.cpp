// How often a slow player wins Cloud Jumper's first level: for each seed the headless main scene is opened
// for a five-year-old, the player taps through to Cloud Jumper as the self-playing game does and, standing
// on a cloud, waits a while before each jump, choosing its side by what it sees. Prints the levels won out
// of the seeds for each wait, with the gentle setting off and on.
//
//   build/dev/cloud_jumper_patience [seeds] [wait seconds ...]      (40 seeds, 0.6 s and 0.9 s by default)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/content/GameScenes.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/Preloader.h"
#include "game/minigames/MinigameModule.h"
#include "game/minigames/cloud_jumper/CloudJumper.h"
#include "game/minigames/cloud_jumper/CloudJumperPlayer.h"
#include "game/minigames/cloud_jumper/CloudJumperSaved.h"
#include "game/minigames/cloud_jumper/MenuCloudJumpEnd.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuManager.h"
#include "game/world/TutorialManager.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kPlayerAge = 5;
// Far more than a ten-row level takes, however slow the player.
constexpr int kMaxFrames = 60 * 120;

// Taps as a finger does: down and up at a screen point, a frame each.
class Finger final : public herd::MinigameFinger {
public:
    explicit Finger(hk::Runtime& _rt) : rt_(_rt) {}
    void Tap(hk::Vec2 _screen) override {
        rt_.GetInput().QueuePointer({hk::PointerInput::Type::Down, _screen, 0});
        rt_.Frame(kFrameSeconds);
        rt_.GetInput().QueuePointer({hk::PointerInput::Type::Up, _screen, 0});
        rt_.Frame(kFrameSeconds);
    }
    bool TapShown(const hk::Button* _button) override {
        if (!_button || !_button->Object().ActiveInHierarchy() || !_button->Interactable()) return false;
        const auto* rect = _button->Object().GetComponent<hk::RectTransform>();
        if (!rect) return false;
        Tap(rect->ScreenPlacement(rect->LocalRect()).box.Center());
        return true;
    }

private:
    hk::Runtime& rt_;
};

// Whether the player, waiting _wait seconds on each cloud before jumping, wins level 0 on _seed.
bool WinsLevelZero(uint64_t _seed, double _wait, herd::CloudJumperSaved::Gentle _gentle) {
    hk::Runtime rt;
    rt.GetRandom().Seed(_seed);
    auto& store = rt.Platform().Store();
    store.SetInt(herd::GameData::kCompleteTutorialKey, 1);
    store.SetInt(herd::TutorialManager::kStepKey, 7);
    store.SetInt(herd::GameData::kHasPickedAgeKey, 1);
    store.SetInt(herd::GameData::kPlayerAgeKey, kPlayerAge);
    store.SetInt(herd::GameData::kCloudJumperUnlockedKey, 1);
    store.SetInt(herd::GameData::kCloudJumperGentleKey, static_cast<int>(_gentle));
    if (herd::GameScenes::Open(rt, std::filesystem::path(HK_DATA_DIR) / "content.json")) return false;
    for (int i = 0; i < 600 && rt.Scenes().ActiveScene() != herd::Preloader::kMainScene; ++i)
        rt.Frame(kFrameSeconds);
    rt.Frame(kFrameSeconds);
    herd::MenuManager& menus = herd::MenuManager::Instance();
    Finger finger(rt);
    if (!finger.TapShown(menus.mainMenu->playBtn.Get())) return false;

    herd::GameManager& game = herd::GameManager::Instance();
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        const herd::CloudJumper* cj = game.cloudJumper.Get();
        const herd::MenuCloudJumpEnd* end = menus.cloudJumpEndMenu.Get();
        const bool playing = game.CurrentMiniGame() == herd::GameManager::MiniGames::CloudJumper;
        if (playing && end && end->IsPanelShowing())
            return cj->alive && cj->step == cj->CurrentLevel().layerAmount;
        if (playing && cj && !cj->jumping && !cj->RunOver()) {
            // The slow child looks, thinks, and only then taps.
            for (double waited = 0.0; waited < _wait; waited += kFrameSeconds) rt.Frame(kFrameSeconds);
            if (cj->RunOver()) continue;
        }
        herd::CloudJumperPlayer::WinLevel(finger);
        rt.Frame(kFrameSeconds);
    }
    return false;
}

}  // namespace

int main(int _argc, char** _argv) {
    const int seeds = _argc > 1 ? std::atoi(_argv[1]) : 40;
    std::vector<double> waits;
    for (int i = 2; i < _argc; ++i) waits.push_back(std::atof(_argv[i]));
    if (waits.empty()) waits = {0.6, 0.9};
    using Gentle = herd::CloudJumperSaved::Gentle;
    for (double wait : waits) {
        for (Gentle gentle : {Gentle::Off, Gentle::On}) {
            int won = 0;
            for (int seed = 1; seed <= seeds; ++seed)
                won += WinsLevelZero(static_cast<uint64_t>(seed), wait, gentle);
            std::printf("wait %.1f s, gentle %s: level 0 won on %d of %d seeds\n", wait,
                        gentle == Gentle::On ? "on " : "off", won, seeds);
        }
    }
    return 0;
}

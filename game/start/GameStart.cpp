/*
 * Opens the game's content and connects the front end's hooks to the running game. StartGame fills
 * the hooks only after the content has opened, so a refusal leaves them as they were. Both hooks
 * hold the runtime by reference, so it must outlive them. CheckSavedValue stands apart and needs
 * no running game passed in.
 */
#include "game/start/GameStart.h"

#include <span>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/ads/AdsLayout.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/content/GameScenes.h"
#include "game/core/SaveKeeper.h"
#include "game/core/StoredValues.h"
#include "game/minigames/MinigameModule.h"

namespace herd {

hk::HouseAdvertScreen::Creative HouseAdvert() { return AdsLayout::HouseAdvert(); }

std::optional<std::string> StartGame(hk::Runtime& _runtime, const std::filesystem::path& _contentFile,
                                     const std::filesystem::path& _settingsFile,
                                     const std::filesystem::path& _skeletonFolder, GameHooks& _hooks) {
    if (auto refusal = GameScenes::Open(_runtime, _contentFile, _settingsFile, _skeletonFolder))
        return refusal;
    _hooks.followAutoPlay = [&_runtime, player = hk::Ref<AutoPlayer>()](
                                const std::function<void(const std::string&)>& _milestone,
                                std::string& _why) mutable {
        // Joining is tried again on each call until it works, and counts as Playing meanwhile.
        // _milestone is taken only on joining, so one passed in later calls is ignored.
        if (!player) {
            AutoPlayer* joined = AutoPlayer::Join(_runtime);
            if (!joined) return GameHooks::AutoPlay::Playing;
            joined->onMilestone = _milestone;
            player = *joined;
        }
        switch (player->GetOutcome()) {
            case AutoPlayer::Outcome::Playing:
                return GameHooks::AutoPlay::Playing;
            case AutoPlayer::Outcome::Done:
                return GameHooks::AutoPlay::Done;
            case AutoPlayer::Outcome::Stuck:
                _why = player->Reason();
                return GameHooks::AutoPlay::Stuck;
        }
        // Reached only by an outcome outside the three cases above.
        return GameHooks::AutoPlay::Playing;
    };
    _hooks.askToClose = [&_runtime](std::function<void(bool)> _answer) {
        // Without a keeper in the scene there is nobody to ask, so closing is allowed at once.
        if (SaveKeeper* keeper = _runtime.FindObjectOfType<SaveKeeper>())
            keeper->AskBeforeClosing(std::move(_answer));
        else
            _answer(true);
    };
    return std::nullopt;
}

std::optional<std::string> CheckSavedValue(std::string_view _key, const hk::PreferenceStore::Value& _value) {
    // The spans only point at the modules' key lists, which must stay in place until Check
    // returns.
    std::vector<std::span<const SavedKey>> minigames;
    for (const MinigameModule* module : MinigameModules::All()) minigames.emplace_back(module->savedKeys);
    return StoredValues::Check(_key, _value, minigames);
}

}  // namespace herd

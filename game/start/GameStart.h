// The seam between the front end and the game. The front end makes its platform services first (the
// advert network with the house advert below), then calls StartGame once, before the first frame; it keeps
// the hooks StartGame hands back and knows nothing else of the game.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/HouseAdvertScreen.h"
#include "engine/store/PreferenceStore.h"

namespace hk {
class Runtime;
}

namespace herd {

// What the front end calls on the running game.
struct GameHooks {
    enum class AutoPlay { Playing = 0, Done = 1, Stuck = 2 };
    // With --autoplay, after every frame: how the self-playing tour goes. It joins the main scene once that
    // is open and hands each milestone it reaches to _milestone; _why says what it is stuck on.
    std::function<AutoPlay(const std::function<void(const std::string&)>& _milestone, std::string& _why)>
        followAutoPlay;
    // The player closes the window: _answer(true) at once, or the player's answer when progress could not
    // be saved and closing would lose it.
    std::function<void(std::function<void(bool)> _answer)> askToClose;
};

// What the house advert shows: the game itself, with a unicorn of the herd.
hk::HouseAdvertScreen::Creative HouseAdvert();

// Reads and checks the content file, the settings file and the world's skeletons (in _skeletonFolder) and
// opens the loading scene (it goes on to the main scene by itself). The refusal message (naming the file,
// the field and what was expected) when the game cannot start; nothing is opened then and the program
// exits with code 1.
std::optional<std::string> StartGame(hk::Runtime& _runtime, const std::filesystem::path& _contentFile,
                                     const std::filesystem::path& _settingsFile,
                                     const std::filesystem::path& _skeletonFolder, GameHooks& _hooks);

// Whether _value may be restored under _key from a backup: nothing when it may, else what was expected
// there. Every saved key the game knows is checked, each minigame's included; others go in as they are.
std::optional<std::string> CheckSavedValue(std::string_view _key, const hk::PreferenceStore::Value& _value);

}  // namespace herd

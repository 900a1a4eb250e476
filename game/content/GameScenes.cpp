/*
 * Takes the game from files on disk to a running loading scene. Four reads run one after another,
 * the first refusal is handed back as text, and the runtime is touched only once all four have
 * passed. Register then fills the runtime's pictures and scene registry; it has to run before the
 * loading scene is asked for by name, and it hands the main scene's builder shared ownership of
 * what was read.
 */
#include "game/content/GameScenes.h"

#include "game/content/ContentLoader.h"
#include "game/content/LoadingScene.h"
#include "game/content/MainScene.h"
#include "game/content/SettingsLoader.h"
#include "game/core/Preloader.h"
#include "game/creatures/CreaturePictures.h"
#include "game/creatures/PickupPictures.h"
#include "game/minigames/MinigameModule.h"
#include "game/services/GameSounds.h"
#include "game/world/EmojiPictures.h"
#include "game/world/TapFinger.h"

namespace herd {

namespace {

// What the game makes on first use and would stop a frame for: its sounds and each minigame's music.
std::vector<std::function<void()>> WarmUps() {
    // Fetching the sounds once and dropping the result is enough to have them made.
    std::vector<std::function<void()>> warmUps{[] { GameSounds::Get(); }};
    // A module without a theme adds no entry, so three modules of which two have music give three
    // warm-ups, counting the sounds.
    for (const MinigameModule* module : MinigameModules::All())
        if (module->theme) warmUps.emplace_back([theme = module->theme] { theme(); });
    return warmUps;
}

}  // namespace

void GameScenes::Register(hk::Runtime& _runtime, std::shared_ptr<const Content> _content,
                          std::shared_ptr<const CreatureLooks> _looks,
                          std::shared_ptr<const WorldLooks> _worldLooks,
                          std::shared_ptr<const Settings> _settings) {
    CreaturePictures::Register(_runtime.Pictures());
    TapFinger::RegisterPicture(_runtime.Pictures());
    PickupPictures::Register(_runtime.Pictures());
    EmojiPictures::Register(_runtime.Pictures());
    // Only the list of warm-ups is made here; none of them runs until the loading scene's
    // preloader works through it.
    _runtime.Scenes().Register(LoadingScene::kName, LoadingScene::Builder(WarmUps()));
    _runtime.Scenes().Register(Preloader::kMainScene,
                               MainScene::Builder(std::move(_content), std::move(_looks),
                                                  std::move(_worldLooks), std::move(_settings)));
}

std::optional<std::string> GameScenes::Open(hk::Runtime& _runtime, const std::filesystem::path& _contentFile,
                                            const std::filesystem::path& _settingsFile,
                                            const std::filesystem::path& _skeletonFolder) {
    ContentLoader::Result loaded = ContentLoader::LoadFile(_contentFile);
    if (!loaded.content) return loaded.error;
    SettingsLoader::Result settings = SettingsLoader::LoadFile(_settingsFile);
    if (!settings.settings) return settings.error;
    CreatureLooks::Result looks = CreatureLooks::Load(_skeletonFolder);
    if (!looks.looks) return looks.error;
    WorldLooks::Result worldLooks = WorldLooks::Load(_skeletonFolder);
    if (!worldLooks.looks) return worldLooks.error;
    Register(_runtime, std::make_shared<const Content>(std::move(*loaded.content)), std::move(looks.looks),
             std::move(worldLooks.looks), std::make_shared<const Settings>(std::move(*settings.settings)));
    _runtime.Scenes().Load(LoadingScene::kName);
    return std::nullopt;
}

}  // namespace herd

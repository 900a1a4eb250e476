#include "game/content/GameScenes.h"

#include "game/content/ContentLoader.h"
#include "game/content/LoadingScene.h"
#include "game/content/MainScene.h"
#include "game/core/Preloader.h"
#include "game/creatures/CreaturePictures.h"
#include "game/world/TapFinger.h"

namespace herd {

void GameScenes::Register(hk::Runtime& _runtime, std::shared_ptr<const Content> _content,
                          std::shared_ptr<const CreatureLooks> _looks, std::shared_ptr<const WorldLooks> _worldLooks) {
    CreaturePictures::Register(_runtime.Pictures());
    TapFinger::RegisterPicture(_runtime.Pictures());
    _runtime.Scenes().Register(LoadingScene::kName, LoadingScene::Builder());
    _runtime.Scenes().Register(Preloader::kMainScene,
                               MainScene::Builder(std::move(_content), std::move(_looks), std::move(_worldLooks)));
}

std::optional<std::string> GameScenes::Open(hk::Runtime& _runtime,
                                            const std::filesystem::path& _contentFile) {
    ContentLoader::Result loaded = ContentLoader::LoadFile(_contentFile);
    if (!loaded.content) return loaded.error;
    CreatureLooks::Result looks = CreatureLooks::Load(kSkeletonFolder);
    if (!looks.looks) return looks.error;
    WorldLooks::Result worldLooks = WorldLooks::Load(kSkeletonFolder);
    if (!worldLooks.looks) return worldLooks.error;
    Register(_runtime, std::make_shared<const Content>(std::move(*loaded.content)), std::move(looks.looks),
             std::move(worldLooks.looks));
    _runtime.Scenes().Load(LoadingScene::kName);
    return std::nullopt;
}

}  // namespace herd

#include "game/content/GameScenes.h"

#include "game/content/ContentLoader.h"
#include "game/content/LoadingScene.h"
#include "game/content/MainScene.h"
#include "game/core/Preloader.h"

namespace herd {

void GameScenes::Register(hk::Runtime& _runtime, std::shared_ptr<const Content> _content) {
    _runtime.Scenes().Register(LoadingScene::kName, LoadingScene::Builder());
    _runtime.Scenes().Register(Preloader::kMainScene, MainScene::Builder(std::move(_content)));
}

std::optional<std::string> GameScenes::Open(hk::Runtime& _runtime,
                                            const std::filesystem::path& _contentFile) {
    ContentLoader::Result loaded = ContentLoader::LoadFile(_contentFile);
    if (!loaded.content) return loaded.error;
    Register(_runtime, std::make_shared<const Content>(std::move(*loaded.content)));
    _runtime.Scenes().Load(LoadingScene::kName);
    return std::nullopt;
}

}  // namespace herd

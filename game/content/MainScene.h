// Assembles the main scene from the content file: the world with its floor, the play objects and the
// breeding machine (hidden until unlocked), every minigame module's part (hidden), the age page, the
// tutorial's fingers, the managers, and the menus with the message box.
#pragma once

#include <memory>

#include "engine/core/SceneLoader.h"
#include "game/content/CreatureTemplates.h"
#include "game/content/WorldLooks.h"
#include "game/core/Content.h"
#include "game/core/Settings.h"

namespace herd {

class MainScene {
public:
    // Scene-object names the game and its tests find things by.
    static constexpr const char* kOverWorldName = "OverWorld";
    static constexpr const char* kWorldContainerName = "WorldContainer";
    static constexpr const char* kFloorName = "Floor";
    static constexpr const char* kGiftBoxName = "GiftBox";
    static constexpr const char* kObjectName = "Object";
    static constexpr const char* kMachineName = "Machine";
    static constexpr const char* kGameManagerName = "GameManager";
    static constexpr const char* kTutorialManagerName = "TutorialManager";
    static constexpr const char* kAudioManagerName = "AudioManager";
    static constexpr const char* kVideoRewardHelperName = "VideoRewardHelper";
    static constexpr const char* kAnalyticsManagerName = "AnalyticsManager";
    static constexpr const char* kGossipManagerName = "GossipManager";
    // The screen-edge areas that pan the world under a carried adult: this wide, reaching in from each side.
    static constexpr float kScreenEdgeWidth = 120.0f;
    // The floor line, in canvas units below the screen's centre.
    static constexpr float kFloorY = -330.0f;

    // The steps that build the scene, world first, then the managers, the menus last; the creatures wear
    // _looks and the world's things _worldLooks, and the menus' links open the web pages of _settings.
    static hk::SceneLoader::Builder Builder(std::shared_ptr<const Content> _content,
                                            std::shared_ptr<const CreatureLooks> _looks,
                                            std::shared_ptr<const WorldLooks> _worldLooks,
                                            std::shared_ptr<const Settings> _settings);
};

}  // namespace herd

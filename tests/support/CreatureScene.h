// The real main scene for the creature tests, opened on a saved game with the world view up as Play on the
// main menu leaves it, optionally from a copy of the shipped content whose eggs all take the same time to
// hatch. Touches go in as pointer input at the creatures' screen positions; a minigame is played through
// the game manager as the minigame menu starts one and its end menu leaves it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/MemoryAnalyticsClient.h"
#include "engine/store/MemoryStore.h"
#include "game/ads/VideoRewardHelper.h"
#include "game/content/CreatureTemplates.h"
#include "game/content/GameScenes.h"
#include "game/core/GameManager.h"
#include "game/creatures/BabyCreature.h"
#include "game/creatures/EggCreature.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AudioManager.h"
#include "game/ui/MessageBox.h"
#include "game/world/TutorialManager.h"
#include "tests/support/MainSceneRun.h"
#include "tests/support/SpoiledContent.h"
#include "tests/support/TempFolder.h"

namespace herd::test {

using Event = hk::AnalyticsClient::Event;

inline const std::shared_ptr<const CreatureLooks>& ShippedLooks() {
    static const CreatureLooks::Result loaded = CreatureLooks::Load(GameScenes::kSkeletonFolder);
    EXPECT_TRUE(loaded.looks) << loaded.error;
    return loaded.looks;
}

class CreatureScene : public MainSceneRun {
public:
    CreatureScene() { SaveAgeAnswered(); }

    // Opens the scene on what the save holds; with _hatchSeconds every record's egg takes that long.
    void Start(std::optional<int> _hatchSeconds = std::nullopt) {
        if (_hatchSeconds) {
            nlohmann::json doc = ShippedContent();
            for (auto& record : doc["creatures"]) record["timeForEggToHatch"] = *_hatchSeconds;
            contentFile = folder.Path() / "content.json";
            std::ofstream(contentFile) << doc.dump();
        }
        Open();
        game = &GameManager::Instance();
        tutorial = &TutorialManager::Instance();
        MenuManager::Instance().DisplayWorldMenu();  // what Play on the main menu does
        rt.RunFrames(2);
    }
    // Tears the scene down and starts again from a new install, for the next case of a table.
    void Reset() {
        rt.Clear();
        rt.Platform().SetStore(std::make_unique<hk::MemoryStore>());
        auto analytics = std::make_unique<hk::MemoryAnalyticsClient>();
        events = &analytics->events;
        rt.Platform().SetAnalytics(std::move(analytics));
        contentFile = kShippedContent;
        SaveAgeAnswered();
    }

    template <class Form>
    Form* Find(int _id) const {
        for (const auto& c : game->activeCreatures)
            if (c && c->ID == _id)
                if (auto* f = dynamic_cast<Form*>(c.Get())) return f;
        return nullptr;
    }

    using MainSceneRun::Tap;
    // A finger's tap on the middle of a creature's body.
    void Tap(const Creature& _creature, float _height = 60.0f) {
        finger.Tap(hk::test::ScreenAbove(_creature.Object(), {0.0f, _height}));
    }
    // The message on screen after this frame, or an empty text.
    std::string MessageShown() {
        rt.RunFrames(1);
        const MessageBox& box = MessageBox::Instance();
        return box.currentMessage ? box.currentMessage->message : std::string();
    }
    // Plays Cloud Jumper for a while with the world hidden, then goes back to the world.
    void PlayAMinigame(double _seconds) {
        game->EnableMiniGame(GameManager::MiniGames::CloudJumper, true);
        rt.RunSeconds(_seconds);
        game->ReturnToWorld();
    }
    // The events sent so far with these names, in order.
    std::vector<Event> EventsNamed(std::initializer_list<std::string> _names) const {
        std::vector<Event> out;
        for (const Event& e : *events)
            if (std::find(_names.begin(), _names.end(), e.name) != _names.end()) out.push_back(e);
        return out;
    }

    GameManager* game = nullptr;
    TutorialManager* tutorial = nullptr;

private:
    void SaveAgeAnswered() { Save().AgePicked(); }

    hk::test::TempFolder folder;
};

}  // namespace herd::test

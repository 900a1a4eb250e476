// A small world for creature tests, laid out as the main scene lays it out: a floor inside a world that can
// be hidden, creature records wearing the real templates and skeletons, the tutorial's fingers and the
// managers the creatures call. Touches go in as pointer input at the creatures' screen positions.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Units.h"
#include "engine/platform/MemoryAnalyticsClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/Ads.h"
#include "game/ads/VideoRewardHelper.h"
#include "game/content/CreatureTemplates.h"
#include "game/content/GameScenes.h"
#include "game/core/GameManager.h"
#include "game/creatures/BabyCreature.h"
#include "game/creatures/EggCreature.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MessageBox.h"
#include "game/world/TutorialManager.h"
#include "tests/support/CreatureScene.h"
#include "tests/support/Finger.h"
#include "tests/support/SavedGame.h"
#include "tests/support/TestRuntime.h"

namespace herd::test {

class CreatureWorld : public ::testing::Test {
public:
    static constexpr int kRecords = 6;
    // The floor line, below the screen's centre as in the main scene.
    static constexpr float kFloorY = -330.0f;

    CreatureWorld() {
        auto owned = std::make_unique<hk::MemoryAnalyticsClient>();
        analytics = owned.get();
        rt.Platform().SetAnalytics(std::move(owned));
    }

    // Builds the world with each record's hatch time; the game manager places what the store says on
    // the first frame, and the placed creatures start on the second.
    void Start(std::vector<int> _hatchSeconds = std::vector<int>(kRecords, 90)) {
        world = &rt.CreateObject("OverWorld");
        hk::GameObject& floor = rt.CreateObject("Floor", world);
        floor.SetLocalPosition({0.0f, kFloorY});
        game = &rt.CreateObject("GameManager").AddComponent<GameManager>();
        game->overWorld = world;
        game->floor = floor;
        const CreatureData::CreatureLevels forms = CreatureTemplates::Make(ShippedLooks());
        for (size_t i = 0; i < _hatchSeconds.size(); ++i) {
            CreatureData record;
            record.ID = static_cast<int>(i);
            record.skinName = static_cast<CreatureData::SkinNames>(i);
            record.timeForEggToHatch = _hatchSeconds[i];
            record.levels = forms;
            game->creatures.push_back(record);
        }
        tutorial = &rt.CreateObject("TutorialManager").AddComponent<TutorialManager>();
        for (auto* finger : {&tutorial->overworldTapFinger, &tutorial->minigameSelectButtonTapFinger,
                             &tutorial->danceBattleTapFinger}) {
            hk::GameObject& o =
                rt.CreateObject("Finger", finger == &tutorial->overworldTapFinger ? world : nullptr);
            o.SetActive(false);
            *finger = o;
        }
        rt.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
        rt.CreateObject("AudioManager").AddComponent<AudioManager>();
        rt.CreateObject("MenuManager").AddComponent<MenuManager>();
        rt.CreateObject("VideoRewardHelper").AddComponent<VideoRewardHelper>();
        rt.CreateObject("Ads").AddComponent<Plumwick::Ads>();
        BuildMessageBox();
        rt.RunFrames(2);
    }

    // A message box with all its parts but nothing to touch: tests answer it themselves.
    void BuildMessageBox() {
        messageBox = &rt.CreateObject("MessageBox").AddComponent<MessageBox>();
        hk::GameObject& panel = rt.CreateObject("Panel", &messageBox->Object());
        panel.SetActive(false);
        messageBox->panel = panel;
        for (auto* text : {&messageBox->title, &messageBox->description}) {
            auto& t = rt.CreateObject("Text", &panel).AddComponent<hk::Text>();
            t.raycastTarget = false;
            *text = t;
        }
        for (auto* button : {&messageBox->yesBtn, &messageBox->noBtn, &messageBox->okayBtn})
            *button = rt.CreateObject("Button", &panel).AddComponent<hk::Button>();
    }
    // The message on screen after this frame, or an empty title.
    std::string MessageShown() {
        rt.RunFrames(1);
        return messageBox->currentMessage ? messageBox->currentMessage->message : std::string();
    }

    // The saved game the world starts on; write it before Start.
    SavedGame Save() { return SavedGame(rt.Platform().Store()); }

    template <class Form>
    Form* Find(int _id) const {
        for (const auto& c : game->activeCreatures)
            if (c && c->ID == _id)
                if (auto* f = dynamic_cast<Form*>(c.Get())) return f;
        return nullptr;
    }

    // A finger's tap on the middle of a creature's body.
    void Tap(const Creature& _creature, float _height = 60.0f) {
        finger.Tap(hk::test::ScreenAbove(_creature.Object(), {0.0f, _height}));
    }

    // Hides the world as a minigame does, for a while, then brings it back and resumes every creature.
    void PlayAMinigame(double _seconds) {
        world->SetActive(false);
        rt.RunSeconds(_seconds);
        world->SetActive(true);
        for (const auto& c : game->activeCreatures)
            if (c) c->OnResume();
    }

    // The creature events sent so far, by name, in order.
    std::vector<Event> EventsNamed(std::initializer_list<std::string> _names) const {
        std::vector<Event> out;
        for (const Event& e : analytics->events)
            if (std::find(_names.begin(), _names.end(), e.name) != _names.end()) out.push_back(e);
        return out;
    }

    hk::test::TestRuntime rt;
    hk::test::Finger finger{rt};
    hk::MemoryAnalyticsClient* analytics = nullptr;
    hk::GameObject* world = nullptr;
    GameManager* game = nullptr;
    TutorialManager* tutorial = nullptr;
    MessageBox* messageBox = nullptr;
};

}  // namespace herd::test

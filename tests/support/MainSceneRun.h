// The real main scene, built from the shipped content and settings on a test runtime, with what the tests
// read from it (the analytics events, the web pages asked for) and a finger that taps buttons at their
// screen positions as a child does. Put saved progress into the store before opening. A game that has
// never been told the player's age opens on the age page, which Open answers as a five-year-old's parent
// would; OpenAtAgePage leaves it up.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/MemoryAnalyticsClient.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/ads/ParentalGate.h"
#include "game/ads/SliderAgePage.h"
#include "game/content/GameScenes.h"
#include "game/core/CreatureData.h"
#include "game/core/GameData.h"
#include "game/core/Preloader.h"
#include "game/creatures/Creature.h"
#include "game/creatures/Food.h"
#include "game/ui/MenuCollectionTab.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuWorldView.h"
#include "tests/support/Finger.h"
#include "tests/support/SavedGame.h"
#include "tests/support/TestRuntime.h"

namespace herd::test {

class MainSceneRun : public ::testing::Test {
public:
    MainSceneRun() {
        auto analytics = std::make_unique<hk::MemoryAnalyticsClient>();
        events = &analytics->events;
        rt.Platform().SetAnalytics(std::move(analytics));
        auto urls = std::make_unique<hk::RecordedUrlOpener>();
        browser = urls.get();
        pages = &urls->opened;
        rt.Platform().SetUrls(std::move(urls));
    }

    static constexpr int kParentsAnswer = 5;

    // Builds the main scene on what the store holds now, with the shipped settings or _settingsFile; it
    // opens on the main menu.
    void Open(const std::filesystem::path& _settingsFile = GameScenes::kSettingsFile) {
        OpenAtAgePage(_settingsFile);
        if (SliderPage().Parent->ActiveSelf()) AnswerAgePage(kParentsAnswer);
    }
    // Builds the main scene and leaves the age page up if it asks.
    void OpenAtAgePage(const std::filesystem::path& _settingsFile = GameScenes::kSettingsFile) {
        ASSERT_EQ(GameScenes::Open(rt, contentFile, _settingsFile), std::nullopt);
        ASSERT_TRUE(rt.RunUntil([&] { return rt.Scenes().ActiveScene() == Preloader::kMainScene; }, 5.0));
        rt.RunFrames(2);
        menus = &MenuManager::Instance();
    }

    SliderAgePage& SliderPage() const { return *rt.FindObjectOfType<SliderAgePage>(); }
    // Where on screen the slider's handle stands at _age: along the area the handle's middle runs in.
    hk::Vec2 AgeSliderPoint(int _age) const {
        const hk::Slider& slider = *SliderPage().AgeSlider;
        const hk::RectTransform& area =
            *slider.handleRect->Object().Parent()->GetComponent<hk::RectTransform>();
        const hk::Rect box = area.ScreenPlacement(area.LocalRect()).box;
        const float from = std::max(slider.MinValue(), 1.0f);
        const float t = (static_cast<float>(_age) - from) / (slider.MaxValue() - from);
        return {box.x + t * box.w, box.Center().y};
    }
    // A grown-up takes the unicorn on the slider and slides it to _age.
    void SlideAgeTo(int _age) {
        finger.Drag(hk::test::ScreenOf(SliderPage().AgeSlider->handleRect->Object()), AgeSliderPoint(_age));
    }
    void AnswerAgePage(int _age) {
        SlideAgeTo(_age);
        Tap(SliderPage().OkayButton.Get());
    }

    // The saved progress the scene opens on; write it before Open.
    SavedGame Save() { return SavedGame(rt.Platform().Store()); }

    // A finger down and up on the button's centre, a frame each.
    void Tap(const hk::Button* _button) {
        ASSERT_NE(_button, nullptr);
        finger.Tap(_button->Object());
    }
    // A grown-up reads the number the parental gate writes in words and types it on its keypad.
    void PassParentalGate() {
        ParentalGate& gate = ParentalGate::Instance();
        ASSERT_TRUE(gate.Asking());
        ASSERT_TRUE(gate.questionText);
        TypeOnGate(NumberInWords(gate.questionText->text));
    }
    // Types _number's three digits on the gate's keypad.
    void TypeOnGate(int _number) {
        ParentalGate& gate = ParentalGate::Instance();
        const std::string digits = std::to_string(1000 + _number).substr(1);
        for (char digit : digits) Tap(gate.keys.at(static_cast<size_t>(digit - '0')).Get());
    }
    // How a grown-up reads "six hundred and forty-two".
    static int NumberInWords(const std::string& _words) {
        static const std::map<std::string, int> kValues{
            {"one", 1},      {"two", 2},        {"three", 3},     {"four", 4},      {"five", 5},
            {"six", 6},      {"seven", 7},      {"eight", 8},     {"nine", 9},      {"ten", 10},
            {"eleven", 11},  {"twelve", 12},    {"thirteen", 13}, {"fourteen", 14}, {"fifteen", 15},
            {"sixteen", 16}, {"seventeen", 17}, {"eighteen", 18}, {"nineteen", 19}, {"twenty", 20},
            {"thirty", 30},  {"forty", 40},     {"fifty", 50},    {"sixty", 60},    {"seventy", 70},
            {"eighty", 80},  {"ninety", 90}};
        std::string words = _words;
        std::replace(words.begin(), words.end(), '-', ' ');
        std::istringstream in(words);
        int number = 0;
        for (std::string word; in >> word;) {
            if (word == "hundred")
                number *= 100;
            else if (word != "and")
                number += kValues.at(word);
        }
        return number;
    }
    // A finger picks the world view's bottle up and lets go of it over the baby's body.
    void DragBottleOnto(const Creature& _baby) {
        const Food* bottle = menus->worldViewMenu ? menus->worldViewMenu->babyFood.Get() : nullptr;
        ASSERT_NE(bottle, nullptr);
        ASSERT_TRUE(bottle->Object().ActiveInHierarchy());
        finger.Drag(hk::test::ScreenOf(bottle->Object()),
                    hk::test::ScreenAbove(_baby.Object(), {0.0f, 60.0f}));
        rt.RunFrames(1);
    }
    void PressBack() {
        rt.GetInput().QueueKeyDown(hk::Key::Back);
        rt.RunFrames(1);
    }

    std::vector<IMenu*> Stack() const {
        std::vector<IMenu*> out;
        for (const auto& menu : menus->MenuStack()) out.push_back(menu.Get());
        return out;
    }
    // The button on collection tab _from's card that opens tab _to; nullptr when there is none.
    const hk::Button* TabTo(const MenuCollectionTab& _from, const IMenu* _to) const {
        const auto& tabs = menus->collectionMenus;
        for (size_t i = 0; i < tabs.size() && i < _from.tabBtns.size(); ++i)
            if (tabs[i] == _to) return _from.tabBtns[i].Get();
        return nullptr;
    }
    // Whether the last frame drew the picture somewhere on screen.
    bool DrewPicture(const std::string& _picture) const {
        const hk::DrawList& list = rt.GetDrawList();
        const auto commands = list.Commands();
        return std::any_of(commands.begin(), commands.end(), [&](const auto& _c) {
            return _c.kind == hk::DrawList::Command::Kind::Picture && list.Text(_c) == _picture;
        });
    }
    bool Sent(const std::string& _event) const {
        return std::any_of(events->begin(), events->end(), [&](const auto& _e) { return _e.name == _event; });
    }

    // The content the scene is built from: the shipped file unless a test wrote its own.
    std::filesystem::path contentFile = std::filesystem::path(HK_DATA_DIR) / "content.json";
    hk::test::TestRuntime rt;
    hk::test::Finger finger{rt};
    MenuManager* menus = nullptr;
    std::vector<hk::AnalyticsClient::Event>* events = nullptr;
    hk::RecordedUrlOpener* browser = nullptr;
    std::vector<std::string>* pages = nullptr;
};

}  // namespace herd::test

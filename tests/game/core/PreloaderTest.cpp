/*
 * Runs the loading path frame by frame in a test runtime, from the rating of the device to the
 * switch to the main scene, and separately checks how a canvas panel is fitted to the safe area.
 * The Loading fixture registers both scenes, opens the loading scene and keeps a reference to its
 * bar. The bar's fill joins the scene's build steps with the share of pictures painted ahead, so
 * the tests drive the first through registered steps and the second through SetPaintedAhead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/LoadingScene.h"
#include "game/core/CanvasHelper.h"
#include "game/core/Preloader.h"
#include "tests/support/TestRuntime.h"

namespace herd {
namespace {

TEST(Preloader, TheDeviceIsRatedByItsMemory) {
    struct Case {
        int megabytes;
        int deviceQuality;
        int frameRate;
    };
    // The limit lies between the first two cases: 999 gives quality 1 at 30 frames a second, 1000
    // gives quality 0 at 60, so the higher number marks the weaker device.
    for (const Case& c : std::vector<Case>{{999, 1, 30}, {1000, 0, 60}, {512, 1, 30}, {8192, 0, 60}}) {
        hk::test::TestRuntime rt;
        hk::DeviceInfo& device = rt.Platform().Device();
        device.memoryMegabytes = c.megabytes;
        // Both starting values differ from every expected result, so a preloader that set nothing
        // would fail.
        device.qualityLevel = 3;
        device.targetFrameRate = 0;
        rt.CreateObject("Preloader").AddComponent<Preloader>();
        rt.RunFrames(1);
        // The fallback of -1 is no rating, so a missing key cannot pass for quality 0.
        EXPECT_EQ(rt.Platform().Store().GetInt("DeviceQuality", -1), c.deviceQuality) << c.megabytes;
        EXPECT_EQ(device.TargetFrameRate(), c.frameRate) << c.megabytes;
        EXPECT_EQ(device.QualityLevel(), 0) << c.megabytes;
        EXPECT_TRUE(rt.GetLog().Contains("QUALITY CHECK: System RAM = " + std::to_string(c.megabytes)));
    }
}

// The loading scene in front of a main scene that takes three frames to build.
struct Loading : ::testing::Test {
    static constexpr int kMainSteps = 3;

    Loading() {
        rt.Scenes().Register(LoadingScene::kName, LoadingScene::Builder());
        rt.Scenes().Register(Preloader::kMainScene, [] {
            std::vector<hk::SceneLoader::Step> steps;
            // Each step captures its index by value because it runs after this loop has ended.
            for (int i = 0; i < kMainSteps; ++i)
                steps.push_back([i](hk::GameObject& _holder) {
                    _holder.GetRuntime().CreateObject("main part " + std::to_string(i), &_holder);
                });
            return steps;
        });
        rt.Scenes().Load(LoadingScene::kName);
        bar = rt.FindObject(LoadingScene::kLoadingBarName)->GetComponent<hk::Image>();
    }

    hk::test::TestRuntime rt;
    // Turns false once the image is destroyed with the loading scene, so it must be tested before
    // each use.
    hk::Ref<hk::Image> bar;
};

TEST_F(Loading, TheBarShowsTheProgressThenStaysFullForAMomentBeforeTheMainScene) {
    struct Reading {
        double time;
        float fill;
    };
    std::vector<Reading> readings;
    // The limit of five seconds ends the loop if the main scene never comes; the assertion after
    // it then fails.
    while (rt.Scenes().ActiveScene() != Preloader::kMainScene && rt.GetTime().time < 5.0) {
        rt.RunFrames(1);
        if (bar) readings.push_back({rt.GetTime().time, bar->fillAmount});
    }
    ASSERT_EQ(rt.Scenes().ActiveScene(), Preloader::kMainScene);
    const double mainShown = rt.GetTime().time;

    // Only changes of fill are kept, so the check does not depend on how many frames each level
    // lasted.
    std::vector<float> fills;
    for (const Reading& r : readings)
        if (fills.empty() || fills.back() != r.fill) fills.push_back(r.fill);
    // The scene's steps fill the bar's first part; the pictures (all done here) the rest.
    constexpr float kStep =
        hk::SceneLoader::Operation::kHeldProgress * Preloader::kPreparingShare / kMainSteps;
    // The third step's own level is missing because the pictures already count as done: the bar
    // goes from two steps straight to 1.
    EXPECT_THAT(fills, testing::Pointwise(testing::FloatNear(1e-5f), {0.0f, kStep, 2 * kStep, 1.0f}));
    // Nothing is loaded for the first half second.
    for (const Reading& r : readings) {
        if (r.time < Preloader::kLoadDelaySeconds) {
            EXPECT_EQ(r.fill, 0.0f) << r.time;
        }
    }

    const auto full =
        std::find_if(readings.begin(), readings.end(), [](const Reading& r) { return r.fill == 1.0f; });
    ASSERT_NE(full, readings.end());
    // The small allowance absorbs rounding in the subtraction of the two times.
    EXPECT_GE(mainShown - full->time, Preloader::kFullBarSeconds - 1e-9);

    EXPECT_FALSE(bar);
    EXPECT_EQ(rt.FindObject(LoadingScene::kCanvasName), nullptr);
    EXPECT_EQ(rt.FindObject(LoadingScene::kPreloaderName), nullptr);
    // The steps are numbered from 0, so part 2 is the last of the three.
    EXPECT_NE(rt.FindObject("main part 2"), nullptr);
}

TEST_F(Loading, TheBarAndTheMainSceneWaitForThePicturesPaintedAhead) {
    // A window's front end paints the pictures while the loading screen shows: half of them done.
    rt.Pictures().SetPaintedAhead(0.5f);
    rt.RunFrames(120);
    ASSERT_EQ(rt.Scenes().ActiveScene(), LoadingScene::kName);
    ASSERT_TRUE(bar);
    // The scene's part is complete and half of the pictures' part is added; a preparing share of
    // 0.5, for example, would give 0.75 of the held progress.
    const float half = hk::SceneLoader::Operation::kHeldProgress *
                       (Preloader::kPreparingShare + (1.0f - Preloader::kPreparingShare) * 0.5f);
    EXPECT_FLOAT_EQ(bar->fillAmount, half);
    // More pictures registered lower the share painted; the bar does not go back.
    rt.Pictures().SetPaintedAhead(0.25f);
    rt.RunFrames(2);
    EXPECT_FLOAT_EQ(bar->fillAmount, half);
    rt.Pictures().SetPaintedAhead(1.0f);
    rt.RunFrames(30);
    EXPECT_EQ(rt.Scenes().ActiveScene(), Preloader::kMainScene);
}

TEST(Preloader, WarmsUpOneAFrameFromTheSecondAndTheMainSceneWaitsForTheLast) {
    hk::test::TestRuntime rt;
    // More warm-ups than frames the screen waits before it loads.
    constexpr size_t kWarmUps = 45;
    int frame = 0;
    std::vector<int> ranAt;
    // All copies of the warm-up capture by reference, so they write to the same list.
    rt.Scenes().Register(LoadingScene::kName, LoadingScene::Builder(std::vector<std::function<void()>>(
                                                  kWarmUps, [&] { ranAt.push_back(frame); })));
    rt.Scenes().Register(Preloader::kMainScene, [] {
        return std::vector<hk::SceneLoader::Step>{
            [](hk::GameObject& _holder) { _holder.GetRuntime().CreateObject("main part", &_holder); }};
    });
    rt.Scenes().Load(LoadingScene::kName);
    hk::Ref<hk::Image> bar = rt.FindObject(LoadingScene::kLoadingBarName)->GetComponent<hk::Image>();
    while (rt.Scenes().ActiveScene() != Preloader::kMainScene && frame < 300) {
        // Advanced before the frame runs, so a warm-up records the number of the frame it runs in,
        // counted from 1.
        ++frame;
        rt.RunFrames(1);
        if (ranAt.size() < kWarmUps) {
            ASSERT_TRUE(bar);
            EXPECT_LT(bar->fillAmount, 1.0f) << frame;
        }
    }
    ASSERT_EQ(ranAt.size(), kWarmUps);
    // The first warm-up runs in frame 2 and the last, index 44, in frame 46, with no gap and no
    // two in one frame.
    for (size_t i = 0; i < kWarmUps; ++i) EXPECT_EQ(ranAt[i], static_cast<int>(i) + 2);
    EXPECT_EQ(rt.Scenes().ActiveScene(), Preloader::kMainScene);
    EXPECT_GT(frame, ranAt.back());
}

TEST(CanvasHelper, ThePanelIsAnchoredToTheSafeArea) {
    struct Case {
        hk::Vec2 screen;
        hk::Rect safe;  // in device pixels from the top left
        hk::Vec2 min, max;
    };
    // Device pixels count down from the top while anchors count up from the bottom. In the last
    // case the safe area spans 120 to 2280 of 2340, which leaves 60 below it and puts its top at
    // 2340 - 120 = 2220.
    const std::vector<Case> cases{
        {{1920, 1080}, {0, 0, 1920, 1080}, {0, 0}, {1, 1}},
        {{2340, 1080}, {90, 0, 2160, 1080}, {90.0f / 2340, 0}, {2250.0f / 2340, 1}},
        {{1080, 2340}, {0, 120, 1080, 2160}, {0, 60.0f / 2340}, {1, 2220.0f / 2340}},
    };
    for (const Case& c : cases) {
        hk::test::TestRuntime rt;
        rt.Platform().Device().screenSize = c.screen;
        rt.Platform().Device().safeArea = c.safe;
        auto& canvasObject = rt.CreateObject("Canvas");
        // Kept inactive until the helper has its canvas and panel, because activation is what
        // triggers the fitting.
        canvasObject.SetActive(false);
        auto& canvas = canvasObject.AddComponent<hk::Canvas>();
        auto& panel = hk::RectTransform::On(rt.CreateObject("SafeArea", &canvasObject));
        auto& helper = canvasObject.AddComponent<CanvasHelper>();
        helper.canvas = canvas;
        helper.safeAreaTransform = panel;
        canvasObject.SetActive(true);  // created: fitted before anything starts
        EXPECT_NEAR(panel.AnchorMin().x, c.min.x, 1e-6f) << c.screen.x;
        EXPECT_NEAR(panel.AnchorMin().y, c.min.y, 1e-6f) << c.screen.x;
        EXPECT_NEAR(panel.AnchorMax().x, c.max.x, 1e-6f) << c.screen.x;
        EXPECT_NEAR(panel.AnchorMax().y, c.max.y, 1e-6f) << c.screen.x;
    }
}

}  // namespace
}  // namespace herd

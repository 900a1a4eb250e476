#include <gtest/gtest.h>

#include <functional>

#include "tests/support/UiScene.h"

namespace hk {
namespace {

void ExpectNear(Vec2 _actual, Vec2 _expected) {
    EXPECT_NEAR(_actual.x, _expected.x, 1e-2f);
    EXPECT_NEAR(_actual.y, _expected.y, 1e-2f);
}

// A panel inset 20 from the screen edges, a button in its top-right corner and a label at its
// bottom-left, as the menus lay themselves out.
struct Layout : test::UiScene {
    GameObject& panelObject = rt.CreateObject("panel", &canvasObject);
    RectTransform& panel = RectTransform::On(panelObject);
    GameObject& closeObject = rt.CreateObject("close", &panelObject);
    RectTransform& close = RectTransform::On(closeObject);
    GameObject& labelObject = rt.CreateObject("label", &panelObject);
    RectTransform& label = RectTransform::On(labelObject);

    Layout() {
        panel.FillParent();
        panel.SetSizeDelta({-40, -40});
        close.SetAnchors({1, 1}, {1, 1});
        close.SetPivot({1, 1});
        close.SetSizeDelta({100, 50});
        close.SetAnchoredPosition({-10, -10});
        label.SetAnchors({0, 0}, {0, 0});
        label.SetPivot({0, 0});
        label.SetAnchoredPosition({10, 10});
    }
    void Resize(Vec2 _pixels) {
        rt.Platform().Device().screenSize = _pixels;
        rt.RunFrames(1);
    }
};

TEST(UiLayout, AnchoredRectanglesFollowTheScreenWhenItsSizeChanges) {
    struct Case {
        Vec2 pixels;
        Vec2 canvas;  // expand: the reference fits whole, the other side grows
    };
    const Case cases[] = {{{1920, 1080}, {1920, 1080}}, {{2340, 1080}, {2340, 1080}},
                          {{1440, 1080}, {1920, 1440}}, {{1280, 720}, {1920, 1080}},
                          {{1170, 540}, {2340, 1080}},  {{0, 0}, {1920, 1080}}};
    Layout s;  // one scene resized again and again
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixels.x << "x" << c.pixels.y);
        s.Resize(c.pixels);
        const Vec2 half = c.canvas * 0.5f;
        ExpectNear(s.canvas.Size(), c.canvas);
        ExpectNear(s.panel.Size(), c.canvas - Vec2{40, 40});
        // The close button's top-right corner sits 30 in from the screen's.
        ExpectNear(s.closeObject.TransformPoint({0, 0}), half - Vec2{30, 30});
        ExpectNear(s.close.WorldCenter(), half - Vec2{80, 55});
        ExpectNear(s.labelObject.WorldPosition(), -half + Vec2{30, 30});
        ExpectNear(s.close.AnchoredPosition(), {-10, -10});
    }
}

TEST(UiLayout, AnObjectMovedByHandKeepsItsPlaceAgainstItsAnchors) {
    Layout s;
    s.rt.RunFrames(1);
    s.closeObject.SetWorldPosition({800, 400});  // dragged there
    ExpectNear(s.close.AnchoredPosition(), {800 - 940, 400 - 520});
    s.Resize({2340, 1080});
    ExpectNear(s.closeObject.WorldPosition(), {800 + 210, 400});
    // Changing the anchors keeps the anchored position, now measured from the new anchors.
    s.close.SetAnchors({0, 1}, {0, 1});
    s.rt.RunFrames(1);
    ExpectNear(s.closeObject.WorldPosition(), {-1150 - 140, 400});
    // Moving to another parent keeps the world position.
    s.closeObject.SetParent(&s.canvasObject);
    s.rt.RunFrames(1);
    ExpectNear(s.closeObject.WorldPosition(), {-1150 - 140, 400});
}

TEST(UiLayout, ARectangleTreeInsideAnotherOnesObjectsFollowsItInTheSameLayout) {
    test::UiScene s;
    // A coin lying on a plain holder object, made before the canvas whose button it is moved onto.
    GameObject& holder = s.rt.CreateObject("holder");
    GameObject& coin = s.Box("coin", &holder, {0, 0}, {80, 80});
    GameObject& hud = s.rt.CreateObject("Hud");
    hud.AddComponent<Canvas>();
    GameObject& button = s.rt.CreateObject("button", &hud);
    auto& rect = RectTransform::On(button);
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetSizeDelta({100, 50});
    rect.SetAnchoredPosition({-50, -25});
    holder.SetParent(&button, false);
    s.Record(coin);
    s.rt.Platform().Device().screenSize = {2340, 1080};
    s.Tap({1170 - 50, 540 - 25});  // where the button went on the wider screen, in the frame it moved
    EXPECT_EQ(s.log, (std::vector<std::string>{"coin down", "coin up", "coin click"}));
}

TEST(UiLayout, DestroyedRectanglesAndCanvasesLeaveTheRestLaidOut) {
    Layout s;
    GameObject& overlay = s.rt.CreateObject("Overlay");
    overlay.AddComponent<Canvas>().SetSortOrder(1);
    s.Record(s.Box("popup", &overlay, {0, 0}, {200, 200}));
    s.Record(s.Box("base", nullptr, {0, 0}, {100, 100}));
    GameObject& last = s.Box("last", nullptr, {0, 0}, {100, 100});
    s.Record(last);
    s.rt.Destroy(s.labelObject);  // the newest rectangle takes its place among the rectangles
    s.rt.Destroy(overlay);
    s.rt.RunFrames(1);
    s.rt.Destroy(last);
    s.rt.RunFrames(1);
    EXPECT_EQ(s.rt.Ui().Rects().size(), 4u);  // the canvas, the panel, its button and the base
    EXPECT_EQ(s.rt.Ui().Canvases().size(), 1u);
    s.Resize({2340, 1080});
    ExpectNear(s.close.WorldCenter(), Vec2{1170, 540} - Vec2{80, 55});
    s.Tap({0, 0});
    EXPECT_EQ(s.log, (std::vector<std::string>{"base down", "base up", "base click"}));
}

TEST(UiLayout, EveryChangeThatDecidesTheLayoutReachesTheNextTouch) {
    struct Case {
        const char* what;
        std::function<void(Layout&)> change;
        Vec2 closeCenter;  // where the close button is to be found afterwards
    };
    const Case cases[] = {
        {"the panel shrinks",
         [](Layout& _s) {
             _s.panel.SetSizeDelta({-240, -240});
         },
         {960 - 180, 540 - 155}},
        {"the panel is anchored to the left half",
         [](Layout& _s) {
             _s.panel.SetAnchors({0, 0}, {0.5f, 1});
         },
         {-80, 485}},
        {"the button is held by its middle",
         [](Layout& _s) {
             _s.close.SetAnchoredPosition({-200, -200});
             _s.rt.RunFrames(1);
             _s.close.SetPivot({0.5f, 0.5f});
         },
         {770, 335}},  // a corner of it that lay outside it before
        {"the panel shrinks while it is hidden",
         [](Layout& _s) {
             _s.panelObject.SetActive(false);
             _s.rt.RunFrames(1);
             _s.panel.SetSizeDelta({-240, -240});
             _s.panelObject.SetActive(true);
         },
         {960 - 180, 540 - 155}},
        {"the button moves into a box, which then shrinks",
         [](Layout& _s) {
             GameObject& box = _s.rt.CreateObject("box", &_s.canvasObject);
             RectTransform& rect = RectTransform::On(box);
             rect.SetSizeDelta({400, 400});
             _s.rt.RunFrames(1);
             _s.closeObject.SetParent(&box);  // keeps where it is, and keeps its place against the box
             _s.rt.RunFrames(1);
             rect.SetSizeDelta({200, 200});
         },
         {930 - 100 - 50, 510 - 100 - 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Layout s;
        s.closeObject.AddComponent<Image>();
        s.Record(s.closeObject);
        s.rt.RunFrames(1);
        c.change(s);
        s.Tap(c.closeCenter);
        EXPECT_EQ(s.log, (std::vector<std::string>{"close down", "close up", "close click"}));
    }
}

TEST(UiLayout, AnUnchangedInterfaceIsNotLaidOutAgainAndAMovedOneIsTouchedWhereItIs) {
    test::UiScene s;
    GameObject& card = s.Box("card", nullptr, {0, 0}, {200, 200});
    s.Record(card);
    s.rt.RunFrames(1);
    const size_t layouts = s.rt.Ui().Layouts();
    s.rt.RunFrames(30);
    s.Tap({0, 0});
    card.SetWorldPosition({500, 200});  // dragged there
    s.Tap({580, 200});
    EXPECT_EQ(s.rt.Ui().Layouts(), layouts);
    card.GetComponent<RectTransform>()->SetSizeDelta({400, 200});
    s.Tap({680, 200});
    EXPECT_EQ(s.rt.Ui().Layouts(), layouts + 1);
    EXPECT_EQ(s.log, (std::vector<std::string>{"card down", "card up", "card click", "card down", "card up",
                                               "card click", "card down", "card up", "card click"}));
}

TEST(UiLayout, TheScaleRuleMapsBetweenTheDrawListAndDevicePixels) {
    struct Case {
        Vec2 pixels;
        Vec2 screen;
        Vec2 expected;
    };
    const Case cases[] = {{{1280, 720}, {1920, 1080}, {1280, 720}},
                          {{1280, 720}, {960, 540}, {640, 360}},
                          {{2340, 1080}, {-210, 0}, {0, 0}},   // a wide phone shows more at the sides
                          {{1440, 1080}, {0, -180}, {0, 0}}};  // a tablet shows more above and below
    for (const Case& c : cases) {
        ExpectNear(Canvas::ScreenToPixels(c.screen, c.pixels), c.expected);
        ExpectNear(Canvas::PixelsToScreen(c.expected, c.pixels), c.screen);
    }
    EXPECT_FLOAT_EQ(Canvas::ScaleFor({1280, 720}), 2.0f / 3.0f);
}

TEST(UiLayout, AWorldCanvasIsPlacedByItsTransformAndRelatesItsUnitsToSceneUnits) {
    test::UiScene s;
    GameObject& world = s.rt.CreateObject("World");
    auto& canvas = world.AddComponent<Canvas>();
    canvas.renderMode = Canvas::RenderMode::World;
    RectTransform::On(world).SetSizeDelta({8000, 1080});
    world.SetLocalPosition({-1973, 0});
    s.rt.RunFrames(1);
    ExpectNear(canvas.Size(), {8000, 1080});
    ExpectNear(world.WorldPosition(), {-1973, 0});  // not pulled onto the screen
    EXPECT_FLOAT_EQ(canvas.CanvasUnitsPerSceneUnit(), 108.0f);
    world.SetLocalScale({2, 2});
    EXPECT_FLOAT_EQ(canvas.CanvasUnitsPerSceneUnit(), 54.0f);
    EXPECT_FLOAT_EQ(s.canvas.CanvasUnitsPerSceneUnit(), 108.0f);
}

}  // namespace
}  // namespace hk

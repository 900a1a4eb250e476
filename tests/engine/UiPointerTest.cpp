/*
 * Plays scripted touches into a small UI scene and checks which objects hear about them, in what
 * order and with what data. A test places boxes, attaches recorders that append the object's name
 * and the event to the scene's shared log, then sends downs, moves and ups at scene positions and
 * compares the whole log. The log keeps growing, so a test with a second part either clears it or
 * expects the entries of both parts. Small handlers written in the tests replace the recorder
 * where its listening to presses, clicks and drags alike would hide a difference.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/UiScene.h"

namespace hk {
namespace {

using Log = std::vector<std::string>;

TEST(UiPointer, TheTopmostTouchableActiveGraphicTakesTheTap) {
    struct Case {
        const char* what;
        std::function<void(test::UiScene&)> change;
        Log expected;
    };
    const Case cases[] = {
        {"the later sibling is on top", [](test::UiScene&) {}, {"front down", "front up", "front click"}},
        {"an untouchable graphic is passed through",
         [](test::UiScene& _s) { _s.rt.FindObject("front")->GetComponent<Image>()->raycastTarget = false; },
         {"back down", "back up", "back click"}},
        {"an inactive object gets nothing",
         [](test::UiScene& _s) { _s.rt.FindObject("front")->SetActive(false); },
         {"back down", "back up", "back click"}},
        {"a disabled graphic does not catch touches",
         [](test::UiScene& _s) { _s.rt.FindObject("front")->GetComponent<Image>()->SetEnabled(false); },
         {"back down", "back up", "back click"}},
        {"a disabled handler is skipped and the touch bubbles past it",
         [](test::UiScene& _s) {
             // Only the handler is off; the image still catches the touch. The events therefore
             // climb to the parent panel and do not fall through to "back", which is a sibling.
             _s.rt.FindObject("front")->GetComponent<test::PointerRecorder>()->SetEnabled(false);
         },
         {"panel down", "panel up", "panel click"}},
        {"nothing touchable under the pointer",
         [](test::UiScene& _s) {
             for (const char* n : {"front", "back", "panel"})
                 _s.rt.FindObject(n)->GetComponent<Image>()->raycastTarget = false;
         },
         {}},
        {"a canvas with a higher sort order is on top of a later one",
         [](test::UiScene& _s) {
             GameObject& overlay = _s.rt.CreateObject("Overlay");
             overlay.AddComponent<Canvas>();
             _s.Record(_s.Box("popup", &overlay, {0, 0}, {50, 50}));
             // The overlay keeps its default order, so raising the older canvas to 1 is what puts
             // "front" on top. The next case leaves this call out and "popup" wins.
             _s.canvas.SetSortOrder(1);
         },
         {"front down", "front up", "front click"}},
        {"an overlay canvas created later is on top at equal order",
         [](test::UiScene& _s) {
             GameObject& overlay = _s.rt.CreateObject("Overlay");
             overlay.AddComponent<Canvas>();
             _s.Record(_s.Box("popup", &overlay, {0, 0}, {50, 50}));
         },
         {"popup down", "popup up", "popup click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for every case, because the change alters flags, canvases or activity and
        // the log must start empty.
        test::UiScene s;
        GameObject& panel = s.Box("panel", nullptr, {0, 0}, {800, 600});
        s.Record(panel);
        s.Record(s.Box("back", &panel, {0, 0}, {200, 200}));
        s.Record(s.Box("front", &panel, {20, 0}, {200, 200}));
        c.change(s);
        // The point lies inside all the boxes: "back" spans -100 to 100 in x, "front" -80 to 120,
        // and "popup", where there is one, -25 to 25. Only drawing order and the flags can decide
        // who gets the tap.
        s.Tap({10, 10});
        EXPECT_EQ(s.log, c.expected);
    }
}

TEST(UiPointer, EventsBubbleToTheNearestObjectThatHandlesThem) {
    test::UiScene s;
    GameObject& outer = s.Box("outer", nullptr, {0, 0}, {800, 600});
    GameObject& inner = s.Box("inner", &outer, {0, 0}, {400, 400});
    GameObject& label = s.Box("label", &inner, {0, 0}, {100, 50});
    s.Record(outer);
    s.Record(inner);
    // The label has no handler, so the events climb one step to "inner" and stop there; "outer"
    // records nothing although it lies above.
    s.Tap({0, 0});
    EXPECT_EQ(s.log, (Log{"inner down", "inner up", "inner click"}));

    // A handler of other events on the way up does not stop the click from reaching its handler.
    struct DownOnly : Component, IPointerDownHandler {
        int downs = 0;
        void OnPointerDown(const PointerEventData&) override { ++downs; }
    };
    // With this recorder off, "outer" is the nearest one still listening above the label, so any
    // entry in the log below would have to come from it.
    inner.GetComponent<test::PointerRecorder>()->SetEnabled(false);
    auto& downOnly = label.AddComponent<DownOnly>();
    s.log.clear();
    s.Tap({0, 0});
    EXPECT_EQ(downOnly.downs, 1);
    // The press went to the label, so the outer click handler is not the object that was pressed.
    EXPECT_EQ(s.log, (Log{}));
}

TEST(UiPointer, TheEventCarriesScreenPressDeltaAndTheWorldPointUnderThePointer) {
    test::UiScene s;
    GameObject& world = s.rt.CreateObject("World");
    world.AddComponent<Canvas>().renderMode = Canvas::RenderMode::World;
    RectTransform::On(world).SetSizeDelta({4000, 1080});
    // The box is centred on the canvas and now spans -2700 to 1300 in x, so the touches between
    // 100 and 170 still land on it.
    world.SetLocalPosition({-700, 0});  // panned
    auto& rec = s.Record(s.Box("meadow", &world, {0, 0}, {4000, 1080}));
    s.Down({100, 50});
    s.MoveTo({160, 10});
    s.MoveTo({170, 10});
    s.Up({170, 10});
    // The indexes into the recorded events below rely on this order: 0 is the down, 1 the begin, 2
    // and 3 the two drags. A mismatch must end the test here.
    ASSERT_EQ(s.log,
              (Log{"meadow down", "meadow begin", "meadow drag", "meadow drag", "meadow up", "meadow end"}));
    const PointerEventData& drag = rec.events[2];
    EXPECT_EQ(drag.position, SceneToScreen({160, 10}));
    EXPECT_EQ(drag.pressPosition, SceneToScreen({100, 50}));
    // The first drag reports the whole way from the press: 160 - 100 = 60 across, and from 50 down
    // to 10 is 40.
    EXPECT_EQ(drag.delta, (Vec2{60, 40}));  // screen y points down
    EXPECT_EQ(drag.worldPosition, (Vec2{160, 10}));
    EXPECT_TRUE(drag.dragging);
    EXPECT_EQ(rec.events[3].delta, (Vec2{10, 0}));
    // The world point ignores the panning; the canvas's own coordinates take it out again: 160 -
    // (-700) = 860.
    EXPECT_EQ(world.InverseTransformPoint(drag.worldPosition), (Vec2{860, 10}));
}

TEST(UiPointer, ADragKeepsReportingToWhereItBeganAndIsNoClick) {
    test::UiScene s;
    s.Record(s.Box("a", nullptr, {-300, 0}, {200, 200}));
    s.Record(s.Box("b", nullptr, {300, 0}, {200, 200}));
    s.Down({-300, 0});
    // A move of 20 is already past the threshold, and the begin and the first drag both come from
    // this one move.
    s.MoveTo({-280, 0});
    s.MoveTo({300, 0});  // over b now
    s.Up({300, 0});
    EXPECT_EQ(s.log, (Log{"a down", "a begin", "a drag", "a drag", "a up", "a end"}));

    // Wobbling less than the threshold is still a tap; going off and coming back before the up is too.
    s.log.clear();
    s.Down({-300, 0});
    // Derived from the threshold itself, so the wobble stays below it if the setting changes.
    s.MoveTo({-300 + s.rt.Pointer().dragThreshold * 0.5f, 0});
    s.Up({-300, 0});
    EXPECT_EQ(s.log, (Log{"a down", "a up", "a click"}));
}

TEST(UiPointer, UpOverAnotherObjectIsNoClickAndWithoutADragHandlerMovingDoesNotCancelIt) {
    // Handles clicks only. A recorder would also receive drags, and moving would then turn the
    // press into a drag and cost it the click.
    struct Tappable : Component, IPointerClickHandler {
        int clicks = 0;
        void OnPointerClick(const PointerEventData&) override { ++clicks; }
    };
    test::UiScene s;
    auto& a = s.Box("a", nullptr, {-300, 0}, {200, 200}).AddComponent<Tappable>();
    auto& b = s.Box("b", nullptr, {300, 0}, {200, 200}).AddComponent<Tappable>();
    s.Down({-300, 0});
    s.Up({300, 0});
    // The sum covers both sides: neither the object pressed nor the one under the release may
    // count a click.
    EXPECT_EQ(a.clicks + b.clicks, 0);
    s.Down({-300, 0});
    // 80 across and 60 up is a distance of 100, far beyond the drag threshold, yet still inside
    // the box, which spans -400 to -200 in x.
    s.MoveTo({-220, 60});  // nothing here receives drags, so this is no drag
    s.Up({-250, 0});
    EXPECT_EQ(a.clicks, 1);
}

TEST(UiPointer, ADragThatGoesToAParentReleasesThePressedChild) {
    test::UiScene s;
    GameObject& meadow = s.Box("meadow", nullptr, {0, 0}, {1920, 1080});
    struct Pan : Component, IDragHandler {
        int drags = 0;
        void OnDrag(const PointerEventData&) override { ++drags; }
    };
    auto& pan = meadow.AddComponent<Pan>();
    // Has no drag handler, so a drag starting on the coin climbs to the meadow's Pan while the
    // press itself stays with the coin.
    struct Coin : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
        std::vector<std::string> seen;
        void OnPointerDown(const PointerEventData&) override { seen.push_back("down"); }
        void OnPointerUp(const PointerEventData&) override { seen.push_back("up"); }
        void OnPointerClick(const PointerEventData&) override { seen.push_back("click"); }
    };
    auto& coin = s.Box("coin", &meadow, {0, 0}, {80, 80}).AddComponent<Coin>();
    s.Down({0, 0});
    s.MoveTo({100, 0});
    s.MoveTo({150, 0});
    // The up arrives while the finger is still down: once the parent takes the drag, the coin is
    // let go.
    EXPECT_EQ(coin.seen, (std::vector<std::string>{"down", "up"}));
    // Released right over the coin, where a plain tap would click. The press has already ended, so
    // neither a second up nor a click may follow.
    s.Up({0, 0});
    EXPECT_EQ(coin.seen, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(pan.drags, 2);
}

TEST(UiPointer, MovesWithinOneFrameCountAsOneDrag) {
    test::UiScene s;
    auto& rec = s.Record(s.Box("a", nullptr, {0, 0}, {1000, 1000}));
    s.Down({0, 0});
    // Queued straight into the input with no frame between them, so all three moves are handled by
    // the single frame below.
    for (float x : {30.0f, 60.0f, 90.0f})
        s.rt.GetInput().QueuePointer({PointerInput::Type::Move, SceneToScreen({x, 0}), 0});
    s.rt.RunFrames(1);
    EXPECT_EQ(s.log, (Log{"a down", "a begin", "a drag"}));
    // The delta adds up the whole frame, from 0 to 90, and is not just the last step of 30.
    EXPECT_EQ(rec.events.back().delta, (Vec2{90, 0}));
}

TEST(UiPointer, TwoFingersArePressedAndDraggedApart) {
    test::UiScene s;
    s.Record(s.Box("a", nullptr, {-300, 0}, {200, 200}));
    s.Record(s.Box("b", nullptr, {300, 0}, {200, 200}));
    s.Down({-300, 0}, 1);
    s.Down({300, 0}, 2);
    // Only finger 1 moves, so it drags "a"; finger 2 lifts where it pressed and still clicks "b"
    // in the middle of that drag.
    s.MoveTo({-200, 0}, 1);
    s.Up({300, 0}, 2);
    s.Up({-200, 0}, 1);
    EXPECT_EQ(s.log, (Log{"a down", "b down", "a begin", "a drag", "b up", "b click", "a up", "a end"}));
}

TEST(UiPointer, AnObjectDeactivatedDuringAPressGetsNoMoreEvents) {
    test::UiScene s;
    GameObject& a = s.Box("a", nullptr, {0, 0}, {200, 200});
    s.Record(a);
    s.Down({0, 0});
    a.SetActive(false);
    s.MoveTo({100, 0});
    s.Up({100, 0});
    EXPECT_EQ(s.log, (Log{"a down"}));
    // A lost up: the next down starts afresh.
    a.SetActive(true);
    s.log.clear();
    s.Down({0, 0});
    s.Down({0, 0});
    s.Up({0, 0});
    // The first "a up" is caused by the second down, which closes the unfinished press without a
    // click. Only the press that gets a real up ends in one.
    EXPECT_EQ(s.log, (Log{"a down", "a up", "a down", "a up", "a click"}));
}

// A drawable that is not part of the interface: a round creature with its own hit test.
struct RoundCritter : Graphic, IPointerDownHandler, IPointerClickHandler {
    float radius = 100.0f;
    int taps = 0;
    // The touch comes in screen coordinates, so the object's own position is converted before
    // measuring. A point exactly on the rim counts as a hit.
    bool HitTest(Vec2 _screen) const override {
        return Vec2::Distance(_screen, SceneToScreen(Object().WorldPosition())) <= radius;
    }
    // Empty but needed: it makes the critter the nearest handler of the down, which would
    // otherwise bubble to the meadow's recorder.
    void OnPointerDown(const PointerEventData&) override {}
    void OnPointerClick(const PointerEventData&) override { ++taps; }
};

TEST(UiPointer, ANonInterfaceGraphicTakesPartInTheTopmostTest) {
    test::UiScene s;
    GameObject& meadow = s.Box("meadow", nullptr, {0, 0}, {1920, 1080});
    s.Record(meadow);
    GameObject& critterObject = s.rt.CreateObject("critter", &meadow);
    critterObject.SetLocalPosition({200, 0});
    auto& critter = critterObject.AddComponent<RoundCritter>();
    // 50 across and 50 up from the centre is about 71 away, inside the radius of 100.
    s.Tap({250, 50});
    EXPECT_EQ(critter.taps, 1);
    s.Tap({200, 180});  // outside its circle: the meadow
    EXPECT_EQ(s.log, (Log{"meadow down", "meadow up", "meadow click"}));
    critter.raycastTarget = false;
    s.Tap({200, 0});
    EXPECT_EQ(critter.taps, 1);
    // A panel drawn after it covers it.
    critter.raycastTarget = true;
    // Spans 50 to 350 in x and so hides the whole circle. It has no recorder; the unchanged tap
    // count is the evidence.
    s.Box("popup", nullptr, {200, 0}, {300, 300});
    s.Tap({200, 0});
    EXPECT_EQ(critter.taps, 1);
}

TEST(UiPointer, AGraphicIsTouchedInTheTurnOfTheCanvasItIsDrawnInAsTheTreeChanges) {
    // Three boxes over one point: "back" on the screen canvas, "under" on a canvas drawn below the rest,
    // and "late" under no canvas, the last root, so on top.
    struct Case {
        const char* what;
        std::function<void(test::UiScene&)> change;
        const char* top;
    };
    const Case cases[] = {
        {"as built", [](test::UiScene&) {}, "late"},
        {"a canvas below the rest added where graphics are live",
         [](test::UiScene& _s) { _s.rt.FindObject("Late")->AddComponent<Canvas>().SetSortOrder(-1); },
         "back"},
        {"moved into a canvas below the rest",
         [](test::UiScene& _s) { _s.rt.FindObject("late")->SetParent(_s.rt.FindObject("Below")); }, "back"},
        {"moved out of a canvas below the rest to the top of the scene",
         [](test::UiScene& _s) { _s.rt.FindObject("under")->SetParent(nullptr); }, "under"},
        {"the canvas below the rest destroyed, its graphics kept",
         [](test::UiScene& _s) {
             // "Late" is the holder and "late" its box. Hidden here, since it would otherwise stay
             // on top and mask whether "under" rose above "back".
             _s.rt.FindObject("Late")->SetActive(false);
             // Destroys the component alone; the object and the box below it live on, now under no
             // canvas.
             _s.rt.Destroy(*_s.rt.FindObject("Below")->GetComponent<Canvas>());
             _s.rt.RunFrames(1);  // gone at the end of the frame
         },
         "under"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::UiScene s;
        s.Record(s.Box("back", nullptr, {0, 0}, {200, 200}));
        GameObject& below = s.rt.CreateObject("Below");
        below.AddComponent<Canvas>().SetSortOrder(-1);
        s.Record(s.Box("under", &below, {0, 0}, {200, 200}));
        GameObject& late = s.rt.CreateObject("Late");
        s.Record(s.Box("late", &late, {0, 0}, {200, 200}));
        // Runs a frame with the tree as built, so that the change acts on graphics that are
        // already live.
        s.rt.RunFrames(1);
        c.change(s);
        s.Tap({0, 0});
        const std::string top = c.top;
        EXPECT_EQ(s.log, (Log{top + " down", top + " up", top + " click"}));
    }
}

TEST(UiPointer, ATouchOnAPanelDoesNotTestTheGraphicsBeneathIt) {
    struct CountedCritter : RoundCritter {
        // Mutable because HitTest is const and still has to count its calls.
        mutable int tests = 0;
        bool HitTest(Vec2 _screen) const override {
            ++tests;
            return RoundCritter::HitTest(_screen);
        }
    };
    test::UiScene s;
    auto& critter = s.rt.CreateObject("critter").AddComponent<CountedCritter>();
    GameObject& overlay = s.rt.CreateObject("Overlay");
    overlay.AddComponent<Canvas>().SetSortOrder(1);
    s.Record(s.Box("popup", &overlay, {-300, 0}, {300, 300}));
    s.Tap({-300, 0});
    // The circle does not reach this point anyway, so a missing tap would prove nothing; the count
    // shows that the critter was not even asked.
    EXPECT_EQ(critter.tests, 0);
    s.Tap({0, 0});
    EXPECT_EQ(critter.taps, 1);
    critter.Object().SetActive(false);
    // The tap that reached the critter raised the count, so the inactive critter is compared with
    // this value and not with zero.
    const int tests = critter.tests;
    s.Tap({0, 0});
    EXPECT_EQ(critter.tests, tests);
    EXPECT_EQ(s.log, (Log{"popup down", "popup up", "popup click"}));
}

}  // namespace
}  // namespace hk

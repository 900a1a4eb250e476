/*
 * Checks how the world pans: how far a step moves the container, which end events are recorded,
 * and where on the screen a drag counts. The fixture puts the controller on the same container it
 * moves and records analytics in memory, so a test places the container, calls the controller,
 * then reads back the position and the events. Moving Right lowers x and moving Left raises it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/MemoryAnalyticsClient.h"
#include "game/services/AnalyticsManager.h"
#include "game/world/WorldController.h"
#include "tests/support/TestRuntime.h"

namespace herd {
namespace {

using Direction = WorldController::Direction;
using Event = hk::AnalyticsClient::Event;

// Events are matched whole, so an end event that carried any parameters would not equal these.
const Event kRightEnd{"Right_End", {}};
const Event kLeftEnd{"Left_End", {}};

struct Panning : ::testing::Test {
    Panning() {
        auto owned = std::make_unique<hk::MemoryAnalyticsClient>();
        // The platform takes ownership of the client two lines below, so a plain pointer is kept
        // first to read the events through.
        analytics = owned.get();
        rt.Platform().SetAnalytics(std::move(owned));
        rt.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
        controller.world = container;
        // One step is then 30 units, which the expected positions in the tests are worked out
        // from.
        controller.scrollSpeed = 30.0f;
    }
    float X() const { return container.LocalPosition().x; }
    void PlaceAt(float _x) { container.SetLocalPosition({_x, 0.0f}); }
    // A whole swipe's callbacks with the finger ending at _x, having gone down at _pressX (screen
    // positions).
    void Drag(float _x, float _pressX) {
        // The finger travels 600 or 800 sideways in the tests and only 20 in height, so the swipe
        // is nearly level.
        hk::PointerEventData e;
        e.position = {_x, 500.0f};
        e.pressPosition = {_pressX, 520.0f};
        controller.OnBeginDrag(e);
        controller.OnDrag(e);
        controller.OnEndDrag(e);
    }

    hk::test::TestRuntime rt;
    hk::MemoryAnalyticsClient* analytics = nullptr;
    // Members are initialised in the order they are declared, so the container must stay after the
    // runtime that creates it and before the controller added to it.
    hk::GameObject& container = rt.CreateObject("WorldContainer");
    WorldController& controller = container.AddComponent<WorldController>();
};

TEST_F(Panning, TheLimitsAreTestedBeforeTheStepAndRefuseWithTheirEndEvent) {
    struct Case {
        float start;
        Direction direction;
        float after;
        std::vector<Event> events;
    };
    // From 6196.5 a step Left is still allowed, as the limit of 6197 isn't reached, and it ends at
    // 6226.5. The position is not clamped, so it can overshoot by up to one step.
    const std::vector<Case> cases = {
        {-12287.0f, Direction::Right, -12287.0f, {kRightEnd}},  // exactly at the limit
        {-12286.0f, Direction::Right, -12316.0f, {}},           // just inside: ends up beyond it
        {-12316.0f, Direction::Right, -12316.0f, {kRightEnd}},  // and the next step is refused
        {-12287.0f, Direction::Left, -12257.0f, {}},
        {6197.0f, Direction::Left, 6197.0f, {kLeftEnd}},
        {6196.5f, Direction::Left, 6226.5f, {}},
        {6197.0f, Direction::Right, 6167.0f, {}},
    };
    for (const Case& c : cases) {
        analytics->events.clear();
        PlaceAt(c.start);
        controller.MoveWorld(c.direction);
        EXPECT_FLOAT_EQ(X(), c.after) << "from " << c.start;
        EXPECT_EQ(analytics->events, c.events) << "from " << c.start;
    }
}

TEST_F(Panning, TheRunningOffsetFollowsOnlyTheStepsTaken) {
    float offset = 100.0f;
    PlaceAt(0.0f);
    controller.MoveWorld(Direction::Left, offset);
    // 100 + 30 = 130 after the step Left, then two steps Right take off 60 and leave 70. The
    // refused step at the limit must not change it.
    EXPECT_FLOAT_EQ(offset, 130.0f);
    controller.MoveWorld(Direction::Right, offset);
    controller.MoveWorld(Direction::Right, offset);
    EXPECT_FLOAT_EQ(offset, 70.0f);
    PlaceAt(-12287.0f);
    controller.MoveWorld(Direction::Right, offset);
    EXPECT_FLOAT_EQ(offset, 70.0f);
    EXPECT_FLOAT_EQ(X(), -12287.0f);
    EXPECT_EQ(analytics->events, std::vector<Event>{kRightEnd});
}

TEST_F(Panning, WithSwipesSwitchedOffOnlyTheScreenEdgesPan) {
    controller.scrollable = false;
    // At the left end a swipe one way would pan and the other would record the end event. Both
    // ways are tried, so neither may happen.
    PlaceAt(6197.0f);
    Drag(100.0f, 900.0f);
    Drag(1500.0f, 900.0f);
    EXPECT_FLOAT_EQ(X(), 6197.0f);
    EXPECT_TRUE(analytics->events.empty());  // not even the end event
    float offset = 0.0f;
    // MoveWorld itself pays no heed to the scrollable switch, so it still takes its step.
    controller.MoveWorld(Direction::Right, offset);
    EXPECT_FLOAT_EQ(X(), 6167.0f);
    EXPECT_FLOAT_EQ(offset, -30.0f);
}

TEST_F(Panning, TheDraggableAreaLeavesTwoHundredPixelsAtEitherSide) {
    struct Case {
        hk::Vec2 screenPixels;
        float x;  // draw-list position
        bool inside;
    };
    // A 2340 pixel wide phone shows 210 pixels left of the reference canvas.
    const std::vector<Case> cases = {
        {{1920, 1080}, 200.0f, false},  {{1920, 1080}, 201.0f, true},   {{1920, 1080}, 1719.0f, true},
        {{1920, 1080}, 1720.0f, false}, {{2340, 1080}, -10.0f, false},  {{2340, 1080}, -9.0f, true},
        {{2340, 1080}, 1929.0f, true},  {{2340, 1080}, 1930.0f, false},
    };
    for (const Case& c : cases) {
        // At 1920 wide the area lies between 200 and 1720. At 2340 wide the screen runs from -210
        // to 2130, so it lies between -10 and 1930. The borders themselves are outside.
        rt.Platform().Device().screenSize = c.screenPixels;
        hk::PointerEventData e;
        e.position = {c.x, 300.0f};
        EXPECT_EQ(controller.IsInDraggableArea(e), c.inside) << c.screenPixels.x << " wide, at " << c.x;
    }
}

}  // namespace
}  // namespace herd

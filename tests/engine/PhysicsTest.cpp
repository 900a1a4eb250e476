#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerBox.h"
#include "tests/support/TestRuntime.h"

namespace hk {
namespace {

// Writes "<self> <what> <other>" for every contact report its object receives.
struct ContactLog : Component {
    std::vector<std::string>* log = nullptr;
    std::function<void(ContactLog&, TriggerBox&)> onEnter;

    void Note(const char* _what, TriggerBox& _other) {
        if (log) log->push_back(Object().Name() + " " + _what + " " + _other.Object().Name());
    }
    void OnTriggerEnter(TriggerBox& _other) override {
        Note("enter", _other);
        if (onEnter) onEnter(*this, _other);
    }
    void OnTriggerStay(TriggerBox& _other) override { Note("stay", _other); }
    void OnTriggerExit(TriggerBox& _other) override { Note("exit", _other); }
};

GameObject& MakeBox(Runtime& _rt, std::vector<std::string>& _log, const std::string& _name, Vec2 _position,
                    GameObject* _parent = nullptr) {
    GameObject& o = _rt.CreateObject(_name, _parent);
    o.SetLocalPosition(_position);
    o.AddComponent<TriggerBox>(Vec2{100, 100});
    o.AddComponent<ContactLog>().log = &_log;
    return o;
}

TEST(Physics, ReportsReachEveryComponentOfBothSidesLeavesFirstThenEntersThenStays) {
    std::vector<std::string> log;
    test::TestRuntime rt;
    GameObject& a = MakeBox(rt, log, "A", {0, 0});
    GameObject& b = MakeBox(rt, log, "B", {60, 0});
    GameObject& c = MakeBox(rt, log, "C", {1000, 0});
    a.AddComponent<ContactLog>().log = &log;  // a second listener on A hears everything A hears
    rt.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A enter B", "A enter B", "B enter A"}));

    log.clear();
    rt.RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"A stay B", "A stay B", "B stay A", "A stay B", "A stay B",
                                             "B stay A"}));

    log.clear();
    a.SetLocalPosition({-1000, 0});
    c.SetLocalPosition({120, 0});
    rt.RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"A exit B", "A exit B", "B exit A", "B enter C", "C enter B",
                                             "B stay C", "C stay B"}));
    (void)b;
}

TEST(Physics, EdgesThatOnlyTouchDoNotOverlapAndBoxesOfOneObjectNeverPair) {
    std::vector<std::string> log;
    test::TestRuntime rt;
    GameObject& a = MakeBox(rt, log, "A", {0, 0});
    MakeBox(rt, log, "B", {100, 0});           // shares A's right edge
    a.AddComponent<TriggerBox>(Vec2{20, 20});  // inside A's first box
    rt.RunFrames(2);
    EXPECT_TRUE(log.empty());
}

TEST(Physics, BoxFollowsTheWorldPositionAndScaleButNotTheRotation) {
    struct Case {
        Vec2 parentPosition;
        Vec2 parentScale;
        float parentRotation;
        Vec2 localPosition;
        Vec2 size;
        Vec2 offset;
        Aabb expected;
    };
    const Case cases[] = {
        {{0, 0}, {1, 1}, 0, {10, 20}, {100, 50}, {0, 0}, {{-40, -5}, {60, 45}}},
        {{0, 0}, {1, 1}, 0, {0, 0}, {100, 50}, {30, -10}, {{-20, -35}, {80, 15}}},
        {{100, 0}, {2, 3}, 0, {10, 0}, {10, 10}, {1, 1}, {{112, -12}, {132, 18}}},
        // A mirrored object mirrors the offset; the extents stay positive.
        {{0, 0}, {-1, 1}, 0, {0, 0}, {10, 10}, {20, 0}, {{-25, -5}, {-15, 5}}},
        // Turned a quarter: the offset swings round, the box itself does not turn.
        {{0, 0}, {1, 1}, 90, {0, 0}, {40, 10}, {100, 0}, {{-20, 95}, {20, 105}}},
    };
    test::TestRuntime rt;
    for (const Case& c : cases) {
        GameObject& parent = rt.CreateObject("parent");
        parent.SetLocalPosition(c.parentPosition);
        parent.SetLocalScale(c.parentScale);
        parent.SetLocalRotation(c.parentRotation);
        GameObject& child = rt.CreateObject("child", &parent);
        child.SetLocalPosition(c.localPosition);
        const Aabb got = child.AddComponent<TriggerBox>(c.size, c.offset).WorldBounds();
        EXPECT_NEAR(got.min.x, c.expected.min.x, 1e-3f);
        EXPECT_NEAR(got.min.y, c.expected.min.y, 1e-3f);
        EXPECT_NEAR(got.max.x, c.expected.max.x, 1e-3f);
        EXPECT_NEAR(got.max.y, c.expected.max.y, 1e-3f);
        rt.Destroy(parent);
        rt.FlushDestroyed();
    }
}

// How the other side of a contact goes away while it is inside.
enum class Leaving {
    Deactivate = 0,
    DisableBox = 1,
    DestroyObject = 2,
    DestroyBox = 3,
    DeactivateThenDestroy = 4
};

TEST(Physics, ABodyThatGoesAwayWhileInsideIsSeenLeavingOnceAndHearsNothing) {
    // Destruction waits for the end of the frame, so a destroyed body is still inside for one more step.
    const std::vector<std::string> leaves{"A exit B"};
    const std::vector<std::string> staysThenLeaves{"A stay B", "B stay A", "A exit B"};
    const std::pair<Leaving, std::vector<std::string>> cases[] = {
        {Leaving::Deactivate, leaves},
        {Leaving::DisableBox, leaves},
        {Leaving::DestroyObject, staysThenLeaves},
        {Leaving::DestroyBox, staysThenLeaves},
        {Leaving::DeactivateThenDestroy, leaves},
    };
    for (const auto& [how, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(how));
        std::vector<std::string> log;
        test::TestRuntime rt;
        MakeBox(rt, log, "A", {0, 0});
        GameObject& b = MakeBox(rt, log, "B", {50, 0});
        rt.RunFrames(1);
        log.clear();
        switch (how) {
            case Leaving::Deactivate:
                b.SetActive(false);
                break;
            case Leaving::DisableBox:
                b.GetComponent<TriggerBox>()->SetEnabled(false);
                break;
            case Leaving::DestroyObject:
                rt.Destroy(b);
                break;
            case Leaving::DestroyBox:
                rt.Destroy(*b.GetComponent<TriggerBox>());
                break;
            case Leaving::DeactivateThenDestroy:
                b.SetActive(false);
                rt.Destroy(b);
                break;
        }
        rt.RunFrames(3);
        EXPECT_EQ(log, expected);
    }
}

TEST(Physics, ABodyThatComesBackEntersAgain) {
    std::vector<std::string> log;
    test::TestRuntime rt;
    MakeBox(rt, log, "A", {0, 0});
    GameObject& b = MakeBox(rt, log, "B", {50, 0});
    rt.RunFrames(1);
    b.SetActive(false);
    rt.RunFrames(1);
    log.clear();
    b.SetActive(true);
    rt.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A enter B", "B enter A"}));
}

TEST(Physics, ABoxSwitchedOffAndOnBetweenTwoStepsKeepsItsContactsAndOneInAFreedPlaceMeetsAfresh) {
    std::vector<std::string> log;
    test::TestRuntime rt;
    MakeBox(rt, log, "A", {0, 0});
    GameObject& b = MakeBox(rt, log, "B", {50, 0});
    rt.RunFrames(1);
    log.clear();
    b.SetActive(false);
    b.SetActive(true);
    rt.RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"A stay B", "B stay A", "A stay B", "B stay A"}));

    // C comes where B was, once B's place has been given up.
    rt.Destroy(b);
    rt.RunFrames(2);
    log.clear();
    MakeBox(rt, log, "C", {50, 0});
    rt.RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"A enter C", "C enter A", "A stay C", "C stay A"}));
}

// What A's handler does to the scene when it first hears B enter.
enum class Act {
    DestroySelf = 0,
    DestroyOther = 1,
    DeactivateSelf = 2,
    DeactivateOther = 3,
    MoveAway = 4,
    Spawn = 5
};

TEST(Physics, HandlersMayChangeTheSceneWhileReportsGoOut) {
    struct Case {
        Act act;
        std::vector<std::string> expected;  // over two frames
    };
    const Case cases[] = {
        {Act::DestroySelf, {"A enter B", "B enter A", "B exit A"}},
        {Act::DestroyOther, {"A enter B", "B enter A", "A exit B"}},
        {Act::DeactivateSelf, {"A enter B", "B enter A", "B exit A"}},
        {Act::DeactivateOther, {"A enter B", "A exit B"}},
        {Act::MoveAway, {"A enter B", "B enter A", "A exit B", "B exit A"}},
        {Act::Spawn,
         {"A enter B", "B enter A", "A enter C", "C enter A", "B enter C", "C enter B", "A stay B",
          "B stay A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.act));
        std::vector<std::string> log;
        test::TestRuntime rt;
        GameObject& a = MakeBox(rt, log, "A", {0, 0});
        MakeBox(rt, log, "B", {50, 0});
        bool acted = false;
        a.GetComponent<ContactLog>()->onEnter = [&](ContactLog& _self, TriggerBox& _other) {
            if (std::exchange(acted, true)) return;
            switch (c.act) {
                case Act::DestroySelf:
                    rt.Destroy(_self.Object());
                    break;
                case Act::DestroyOther:
                    rt.Destroy(_other.Object());
                    break;
                case Act::DeactivateSelf:
                    _self.Object().SetActive(false);
                    break;
                case Act::DeactivateOther:
                    _other.Object().SetActive(false);
                    break;
                case Act::MoveAway:
                    _self.Object().SetLocalPosition({5000, 0});
                    break;
                case Act::Spawn:
                    MakeBox(rt, log, "C", {25, 0});
                    break;
            }
        };
        rt.RunFrames(2);
        EXPECT_EQ(log, c.expected);
    }
}

// Tears the whole scene down, itself included, from inside a report.
struct SceneClearer : Component {
    void OnTriggerEnter(TriggerBox& /*_other*/) override { GetRuntime().Clear(); }
};

TEST(Physics, AHandlerMayClearTheWholeScene) {
    std::vector<std::string> log;
    test::TestRuntime rt;
    MakeBox(rt, log, "A", {0, 0}).AddComponent<SceneClearer>();
    MakeBox(rt, log, "B", {50, 0});
    MakeBox(rt, log, "C", {-50, 0});
    rt.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"A enter B"}));  // A's own log heard it before the clear
    EXPECT_TRUE(rt.Roots().empty());
}

TEST(Physics, BodiesMoveOncePerFixedStepWhateverTheFrameLengthAndTimeScale) {
    struct Case {
        double frameSeconds;
        float timeScale;
        int frames;
        int steps;
    };
    const Case cases[] = {
        {1.0 / 60, 1.0f, 60, 60}, {1.0 / 120, 1.0f, 60, 30}, {1.0 / 30, 1.0f, 30, 60},
        {1.0 / 60, 0.0f, 60, 0},  {1.0 / 60, 2.0f, 30, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        std::vector<std::string> log;
        test::TestRuntime rt;
        rt.SetTimeScale(c.timeScale);
        GameObject& mover = MakeBox(rt, log, "M", {0, 0});
        auto& body = mover.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetVelocity({60, 0});
        GameObject& still = MakeBox(rt, log, "S", {0, 0});
        still.GetComponent<ContactLog>()->log = nullptr;
        // A wide box, so the mover stays inside it for the whole run.
        still.GetComponent<TriggerBox>()->SetSize({10000, 100});
        for (int i = 0; i < c.frames; ++i) rt.Frame(c.frameSeconds);
        EXPECT_NEAR(mover.LocalPosition().x, 60.0f * rt.GetTime().fixedDeltaTime * c.steps, 1e-3f);
        const auto stays = std::count(log.begin(), log.end(), std::string("M stay S"));
        EXPECT_EQ(stays, std::max(c.steps - 1, 0));  // the first step is the enter
    }
}

TEST(Physics, GravityPullsDownAtNinePointEightSceneUnitsUnlessSwitchedOff) {
    EXPECT_EQ(PhysicsWorld::kDefaultGravity, Vec2(0.0f, -9.8f * kCanvasUnitsPerSceneUnit));
    struct Case {
        bool useGravity;
        bool kinematic;
        bool parented;
        Vec2 velocity;
    };
    const Case cases[] = {
        {true, false, false, {0, 0}},   {true, false, false, {30, 100}}, {false, false, false, {30, 100}},
        {true, true, false, {30, 100}}, {true, false, true, {30, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.useGravity << c.kinematic << c.parented);
        test::TestRuntime rt;
        GameObject* parent = nullptr;
        if (c.parented) {
            parent = &rt.CreateObject("parent");
            parent->SetLocalPosition({500, 500});
            parent->SetLocalScale({2, 2});
        }
        GameObject& o = rt.CreateObject("falling", parent);
        auto& body = o.AddComponent<Rigidbody>();
        body.SetUseGravity(c.useGravity);
        body.SetKinematic(c.kinematic);
        body.SetVelocity(c.velocity);
        const Vec2 start = o.WorldPosition();
        const int n = 60;
        rt.RunFrames(n);
        const float dt = rt.GetTime().fixedDeltaTime;
        const Vec2 g = c.useGravity && !c.kinematic ? rt.Physics().Gravity() : Vec2{};
        // Velocity is taken forward before the position in every step.
        const Vec2 v = c.kinematic ? c.velocity : c.velocity + g * (dt * n);
        const Vec2 moved = c.kinematic ? Vec2{} : c.velocity * (dt * n) + g * (dt * dt * n * (n + 1) / 2.0f);
        EXPECT_NEAR(body.Velocity().x, v.x, 0.05f);
        EXPECT_NEAR(body.Velocity().y, v.y, 0.05f);
        EXPECT_NEAR(o.WorldPosition().x, start.x + moved.x, 0.05f);
        EXPECT_NEAR(o.WorldPosition().y, start.y + moved.y, 0.05f);
    }
}

// Keeps the boxes its object touches from the reports, and checks that they are consistent.
struct Touching : Component {
    std::set<const TriggerBox*> boxes;
    void OnTriggerEnter(TriggerBox& _other) override { EXPECT_TRUE(boxes.insert(&_other).second); }
    void OnTriggerStay(TriggerBox& _other) override { EXPECT_TRUE(boxes.count(&_other)); }
    void OnTriggerExit(TriggerBox& _other) override { EXPECT_EQ(boxes.erase(&_other), 1u); }
};

TEST(Physics, ManyMovingBoxesGiveTheSamePairsAsCheckingEveryPair) {
    test::TestRuntime rt;
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> spot(-2000.0f, 2000.0f);
    std::uniform_real_distribution<float> extent(10.0f, 300.0f);
    std::uniform_real_distribution<float> step(-80.0f, 80.0f);
    std::vector<GameObject*> objects;
    for (int i = 0; i < 300; ++i) {
        // Every tenth box hangs under an earlier object, scaled, to go through the world transform.
        GameObject* parent = i % 10 == 9 ? objects[i / 2] : nullptr;
        GameObject& o = rt.CreateObject("box" + std::to_string(i), parent);
        if (parent) o.SetLocalScale({1.5f, 0.5f});
        o.SetLocalPosition({spot(random), spot(random) * 0.25f});
        o.AddComponent<TriggerBox>(Vec2{extent(random), extent(random)});
        o.AddComponent<Touching>();
        objects.push_back(&o);
    }
    for (int frame = 0; frame < 40; ++frame) {
        for (GameObject* o : objects) {
            if (random() % 3 == 0) o->SetLocalPosition(o->LocalPosition() + Vec2{step(random), step(random)});
            if (random() % 50 == 0) {
                o->SetActive(!o->ActiveSelf());
                // Boxes that went down hear nothing more: what they knew is stale.
                for (auto* t : o->GetComponentsInChildren<Touching>(true)) t->boxes.clear();
            }
        }
        rt.RunFrames(1);
        std::vector<std::pair<const TriggerBox*, Aabb>> live;
        for (GameObject* o : objects)
            if (o->ActiveInHierarchy())
                live.emplace_back(o->GetComponent<TriggerBox>(),
                                  o->GetComponent<TriggerBox>()->WorldBounds());
        for (const auto& [box, bounds] : live) {
            std::set<const TriggerBox*> expected;
            for (const auto& [other, otherBounds] : live)
                if (other != box && bounds.Overlaps(otherBounds)) expected.insert(other);
            ASSERT_EQ(box->Object().GetComponent<Touching>()->boxes, expected) << box->Object().Name();
        }
    }
}

// Hears enters only; every other report goes to the default handlers.
struct EnterOnly : Component {
    int enters = 0;
    void OnTriggerEnter(TriggerBox&) override { ++enters; }
};

TEST(Physics, ComponentsWithoutAHandlerAreSparedThatKindOfReport) {
    test::TestRuntime rt;
    const auto make = [&](const char* _name, Vec2 _position) -> GameObject& {
        GameObject& o = rt.CreateObject(_name);
        o.SetLocalPosition(_position);
        o.AddComponent<TriggerBox>(Vec2{100, 100});
        o.AddComponent<EnterOnly>();
        return o;
    };
    GameObject& a = make("A", {0, 0});
    GameObject& b = make("B", {50, 0});
    PhysicsWorld& physics = rt.Physics();
    // Step one: the enter reaches both components of both sides; step two: the first stay reaches the two
    // that have no stay handler, and that is the last stay anyone is bothered with.
    rt.RunFrames(2);
    EXPECT_EQ(physics.ContactCount(), 1u);
    EXPECT_EQ(physics.ReportsDelivered(), 8u);
    rt.RunFrames(100);
    EXPECT_EQ(physics.ReportsDelivered(), 8u);
    // Leaving is a kind of its own: the first leave is heard once by each of the four.
    b.SetLocalPosition({500, 0});
    rt.RunFrames(1);
    EXPECT_EQ(physics.ContactCount(), 0u);
    EXPECT_EQ(physics.ReportsDelivered(), 12u);
    // A new meeting reaches only the enter handlers.
    b.SetLocalPosition({50, 0});
    rt.RunFrames(3);
    EXPECT_EQ(physics.ReportsDelivered(), 14u);
    EXPECT_EQ(a.GetComponent<EnterOnly>()->enters, 2);
    EXPECT_EQ(b.GetComponent<EnterOnly>()->enters, 2);
    // A component that comes later hears what it handles, though the others no longer are asked.
    std::vector<std::string> log;
    a.AddComponent<ContactLog>().log = &log;
    rt.RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"A stay B", "A stay B"}));
}

TEST(Physics, AComponentWithItsStaysOffHearsNoneUntilItTurnsThemOn) {
    std::vector<std::string> log;
    test::TestRuntime rt;
    GameObject& a = MakeBox(rt, log, "A", {0, 0});
    GameObject& b = MakeBox(rt, log, "B", {50, 0});
    ContactLog& quietOnA = a.AddComponent<ContactLog>();
    quietOnA.log = &log;
    quietOnA.HearStays(false);
    b.GetComponent<ContactLog>()->HearStays(false);
    rt.RunFrames(3);
    // Enters and the other listener on A still come; B and the quiet one on A hear no stays.
    EXPECT_EQ(log, (std::vector<std::string>{"A enter B", "A enter B", "B enter A", "A stay B", "A stay B"}));

    log.clear();
    quietOnA.HearStays(true);
    b.GetComponent<ContactLog>()->HearStays(true);
    rt.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A stay B", "A stay B", "B stay A"}));
}

// An object none of whose components hears stays is passed over at every stay; one that comes to hear them
// in the middle of a step's reports hears the stays of that same step.
TEST(Physics, AnObjectThatComesToHearStaysWhileReportsGoOutHearsThatStepsStays) {
    using Log = std::vector<std::string>;
    struct Way {
        const char* name;
        std::function<void(GameObject&, Log&)> widen;
        Log heard;
    };
    const Way ways[] = {
        {"turns its stays on",
         [](GameObject& _o, Log&) { _o.GetComponent<ContactLog>()->HearStays(true); },
         {"A enter C", "C enter A", "A stay B", "B stay A"}},
        // The new listener is asked for the enter that is going out as well.
        {"gains a listener",
         [](GameObject& _o, Log& _log) { _o.AddComponent<ContactLog>().log = &_log; },
         {"A enter C", "A enter C", "C enter A", "A stay B", "B stay A"}},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Log log;
        test::TestRuntime rt;
        GameObject& a = MakeBox(rt, log, "A", {0, 0});
        MakeBox(rt, log, "B", {50, 0});
        GameObject& c = MakeBox(rt, log, "C", {1000, 0});
        ContactLog& onA = *a.GetComponent<ContactLog>();
        onA.HearStays(false);
        onA.onEnter = [&](ContactLog&, TriggerBox& _other) {
            if (&_other.Object() == &c) way.widen(a, log);
        };
        rt.RunFrames(3);
        log.clear();
        c.SetLocalPosition({-60, 0});
        rt.RunFrames(1);
        EXPECT_EQ(log, way.heard);
    }
}

}  // namespace
}  // namespace hk

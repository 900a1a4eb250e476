#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace hk {
namespace {

TEST(Event, RaisesListenersInOrderUntilTheirSubscriptionIsDropped) {
    Event<int, const std::string&> e;
    std::vector<std::string> seen;
    e.Raise(1, "nobody listens");  // nothing happens
    auto a = e.Add([&](int _n, const std::string& _s) { seen.push_back("a" + std::to_string(_n) + _s); });
    std::optional<Subscription> b =
        e.Add([&](int _n, const std::string& _s) { seen.push_back("b" + std::to_string(_n) + _s); });
    EXPECT_FALSE(e.Add(nullptr).Active());
    EXPECT_EQ(e.Count(), 2u);
    e.Raise(1, "x");
    a = {};  // reassigning unsubscribes
    EXPECT_FALSE(a.Active());
    e.Raise(2, "y");
    b.reset();  // so does dropping
    EXPECT_FALSE(e.HasListeners());
    e.Raise(3, "z");
    EXPECT_EQ(seen, (std::vector<std::string>{"a1x", "b1x", "b2y"}));
}

TEST(Event, MovingASubscriptionKeepsOneListenerAndEitherEndMayGoFirst) {
    int calls = 0;
    Subscription kept;
    {
        auto e = std::make_unique<Event<>>();
        Subscription first = e->Add([&] { ++calls; });
        kept = std::move(first);
        Subscription second(std::move(kept));
        kept = std::move(second);
        EXPECT_FALSE(first.Active());
        EXPECT_EQ(e->Count(), 1u);
        e->Raise();
        EXPECT_EQ(calls, 1);

        // Moving the event takes its listeners along.
        Event<> moved(std::move(*e));
        e.reset();
        moved.Raise();
        EXPECT_EQ(calls, 2);
        EXPECT_TRUE(kept.Active());
    }
    // The event is gone: the subscription reads as inactive and dropping it is harmless.
    EXPECT_FALSE(kept.Active());
    kept.Reset();
    EXPECT_EQ(calls, 2);
}

TEST(Event, ListenersMayChangeTheListWhileItIsRaised) {
    Event<> e;
    std::vector<std::string> seen;
    Subscription self, later, added, stateful;
    self = e.Add([&] {
        seen.push_back("once");
        self = {};  // a one-shot listener
        later = {};
        added = e.Add([&] { seen.push_back("added"); });
    });
    // A listener that owns state it touches after dropping itself must stay alive for the call.
    auto token = std::make_shared<int>(7);
    stateful = e.Add([&, token] {
        stateful = {};
        seen.push_back("dropped " + std::to_string(*token));
    });
    later = e.Add([&] { seen.push_back("later"); });
    token.reset();
    e.Raise();
    EXPECT_EQ(seen, (std::vector<std::string>{"once", "dropped 7"}));
    e.Raise();
    EXPECT_EQ(seen.back(), "added");

    // An event raised again from inside its own listener finishes both raises.
    int depth = 0, calls = 0;
    const Subscription reentrant = e.Add([&] {
        ++calls;
        if (depth++ == 0) e.Raise();
    });
    e.Raise();
    EXPECT_EQ(calls, 2);
}

TEST(Event, AnEventDestroyedByItsOwnListenerCallsNoMoreListeners) {
    auto e = std::make_unique<Event<>>();
    std::vector<std::string> seen;
    const Subscription first = e->Add([&] {
        seen.push_back("first");
        e.reset();
    });
    const Subscription second = e->Add([&] { seen.push_back("second"); });
    // Raise through a local reference: the event itself is destroyed while it runs.
    Event<>& event = *e;
    event.Raise();
    EXPECT_EQ(seen, std::vector<std::string>{"first"});
    EXPECT_FALSE(first.Active());
}

}  // namespace
}  // namespace hk

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace hk {
namespace {

TEST(Event, RaisesListenersInOrderAndForgetsRemovedOnes) {
    Event<int, const std::string&> e;
    std::vector<std::string> seen;
    e.Raise(1, "nobody listens");  // nothing happens
    const auto a =
        e.Add([&](int _n, const std::string& _s) { seen.push_back("a" + std::to_string(_n) + _s); });
    const auto b =
        e.Add([&](int _n, const std::string& _s) { seen.push_back("b" + std::to_string(_n) + _s); });
    EXPECT_EQ(e.Add(nullptr), 0u);
    EXPECT_EQ(e.Count(), 2u);
    e.Raise(1, "x");
    EXPECT_TRUE(e.Remove(a));
    EXPECT_FALSE(e.Remove(a));
    EXPECT_FALSE(e.Remove(0));
    e.Raise(2, "y");
    EXPECT_TRUE(e.Remove(b));
    EXPECT_FALSE(e.HasListeners());
    e.Raise(3, "z");
    EXPECT_EQ(seen, (std::vector<std::string>{"a1x", "b1x", "b2y"}));
}

TEST(Event, ListenersMayChangeTheListWhileItIsRaised) {
    Event<> e;
    std::vector<std::string> seen;
    Event<>::Ticket self = 0, later = 0, added = 0;
    self = e.Add([&] {
        seen.push_back("once");
        e.Remove(self);  // a one-shot listener
        e.Remove(later);
        added = e.Add([&] { seen.push_back("added"); });
    });
    // A listener that owns state it touches after removing itself must stay alive for the call.
    auto token = std::make_shared<int>(7);
    e.Add([&, token] {
        e.Clear();
        seen.push_back("cleared " + std::to_string(*token));
    });
    later = e.Add([&] { seen.push_back("later"); });
    token.reset();
    e.Raise();
    EXPECT_EQ(seen, (std::vector<std::string>{"once", "cleared 7"}));
    EXPECT_FALSE(e.HasListeners());
    EXPECT_FALSE(e.Remove(added));

    // An event raised again from inside its own listener finishes both raises.
    int depth = 0, calls = 0;
    e.Add([&] {
        ++calls;
        if (depth++ == 0) e.Raise();
    });
    e.Raise();
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace hk

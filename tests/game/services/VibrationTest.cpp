/*
 * Follows a vibration request from the game's call to the motor, with a recording motor put into
 * the platform to capture the milliseconds asked for. Separate cases cover the motor that writes
 * its requests to a log, and the curve helper that shares the namespace.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/platform/Vibration.h"
#include "game/services/PWHelpers.h"
#include "game/services/PWVibrator.h"
#include "game/services/Vibrator.h"
#include "tests/support/TestRuntime.h"

namespace Plumwick {
namespace {

struct VibrationCase {
    std::optional<int> allowed;  // the saved "VibrationsAllowed", nullopt when never written
    // With nullopt the test calls Vibrate() without an argument, which checks the default length
    // of 250 ms.
    std::optional<float> seconds;
    std::vector<int64_t> requests;
};

TEST(PWVibrator, AsksForTheRoundedMillisecondsOnlyWhenAllowed) {
    // 0.0625 and 0.1875 are exact in binary, so they give true halves: 62.5 goes down to 62 and
    // 187.5 goes up to 188, which plain rounding down or up would not both match.
    const std::vector<VibrationCase> cases{
        {1, 0.05f, {50}},                              // a granted reward
        {1, std::nullopt, {250}}, {1, 0.0625f, {62}},  // 62.5 ms: halves go to the even neighbour
        {1, 0.1875f, {188}},      {0, 0.05f, {}},     {std::nullopt, std::nullopt, {}},
        {2, 0.05f, {}},  // only exactly 1 allows it
    };
    for (const VibrationCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "allowed " << c.allowed.value_or(-1) << " seconds " << c.seconds.value_or(-1));
        hk::test::TestRuntime rt;
        auto owned = std::make_unique<hk::RecordedVibration>();
        // Taken before the move: the platform then owns the motor, but the object itself stays
        // where it is.
        hk::RecordedVibration& motor = *owned;
        rt.Platform().SetVibration(std::move(owned));
        if (c.allowed) rt.Platform().Store().SetInt("VibrationsAllowed", *c.allowed);
        if (c.seconds)
            PWVibrator::Vibrate(*c.seconds);
        else
            PWVibrator::Vibrate();
        EXPECT_EQ(motor.requests, c.requests);
    }
}

TEST(LoggedVibration, WritesEachRequestToTheLog) {
    hk::Log log;
    hk::LoggedVibration motor(log);
    motor.Vibrate(50);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Vibrate 50 ms"});
}

TEST(PWHelpers, QuadraticCurveBendsTowardTheMiddlePointAndClampsItsParameter) {
    const hk::Vec2 a{0, 0}, b{1, 2}, c{2, 0};
    // At 0.25 the weights of a, b and c are 0.5625, 0.375 and 0.0625, so x is 0.375 + 0.125 = 0.5
    // and y is 0.75. Values outside 0 to 1 give the end points.
    const std::vector<std::pair<float, hk::Vec2>> cases{{0.0f, a}, {0.5f, {1, 1}}, {1.0f, c},
                                                        {1.5f, c}, {-0.5f, a},     {0.25f, {0.5f, 0.75f}}};
    for (const auto& [t, expected] : cases) {
        const hk::Vec2 p = PWHelpers::QuadraticLinearInterpolation(a, b, c, t);
        EXPECT_NEAR(p.x, expected.x, 1e-6) << "t " << t;
        EXPECT_NEAR(p.y, expected.y, 1e-6) << "t " << t;
    }
}

}  // namespace
}  // namespace Plumwick

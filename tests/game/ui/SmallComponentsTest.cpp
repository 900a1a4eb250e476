#include <gtest/gtest.h>

#include <vector>

#include "game/ui/Rotate.h"
#include "game/ui/ShortcutManager.h"
#include "tests/support/TestRuntime.h"

namespace herd {
namespace {

TEST(Rotate, TurnsByItsSpeedInGameTimeOnlyWhileActive) {
    struct Case {
        const char* name;
        bool parentActive;
        float timeScale;
        float expectedDegrees;  // after one second of real time
    };
    for (const Case& c : {Case{"running", true, 1.0f, 90.0f}, Case{"double speed", true, 2.0f, 180.0f},
                          Case{"paused", true, 0.0f, 0.0f}, Case{"inactive", false, 1.0f, 0.0f}}) {
        SCOPED_TRACE(c.name);
        hk::test::TestRuntime rt;
        hk::GameObject& parent = rt.CreateObject("Decoration");
        hk::GameObject& ring = rt.CreateObject("Ring", &parent);
        ring.SetLocalRotation(10.0f);
        ring.AddComponent<Rotate>().rotationSpeed = 90.0f;
        rt.RunFrames(1);  // starts
        const float before = ring.LocalRotation();
        parent.SetActive(c.parentActive);
        rt.SetTimeScale(c.timeScale);
        rt.RunSeconds(1.0);
        EXPECT_NEAR(ring.LocalRotation() - before, c.expectedDegrees, 0.01f);
    }
}

TEST(Rotate, TurnsOnceAroundPerSecondByDefault) {
    hk::test::TestRuntime rt;
    hk::GameObject& ring = rt.CreateObject("Ring");
    ring.AddComponent<Rotate>();
    rt.RunFrames(1);
    const float before = ring.LocalRotation();
    rt.RunSeconds(0.5);
    EXPECT_NEAR(ring.LocalRotation() - before, 180.0f, 0.01f);
}

TEST(ShortcutManager, KeysSetTheTimeScaleInListOrderAndOtherKindsDoNothing) {
    const std::vector<Shortcuts> list = {
        {"half", hk::Key::Num1, ShortcutType::TimeScale, 0.5f},
        {"fast", hk::Key::Num2, ShortcutType::TimeScale, 2.0f},
        {"faster", hk::Key::Num2, ShortcutType::TimeScale, 4.0f},
        {"invincible", hk::Key::Num3, ShortcutType::Invincibility, 8.0f},
        {"die", hk::Key::Num4, ShortcutType::InstaDeath, 8.0f},
    };
    struct Case {
        std::vector<hk::Key> keys;
        float expectedScale;
    };
    for (const Case& c : {Case{{}, 1.0f}, Case{{hk::Key::Num1}, 0.5f}, Case{{hk::Key::Num2}, 4.0f},
                          Case{{hk::Key::Num3}, 1.0f}, Case{{hk::Key::Num4}, 1.0f},
                          Case{{hk::Key::Num2, hk::Key::Num1}, 4.0f}, Case{{hk::Key::Num9}, 1.0f}}) {
        SCOPED_TRACE(c.keys.size() ? static_cast<int>(c.keys[0]) : -1);
        hk::test::TestRuntime rt;
        rt.CreateObject("Shortcuts").AddComponent<ShortcutManager>().shortcuts = list;
        rt.RunFrames(1);
        for (hk::Key k : c.keys) rt.GetInput().QueueKeyDown(k);
        rt.RunFrames(1);
        EXPECT_EQ(rt.GetTime().timeScale, c.expectedScale);
    }
}

}  // namespace
}  // namespace herd

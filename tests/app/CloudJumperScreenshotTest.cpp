// Draws Cloud Jumper as the headless front end draws it, from the real main scene: a run in progress, the
// panel of a won level and the panel of a fall, each kept in build/<preset>/screenshots/ to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/CloudJumperRun.h"
#include "tests/support/HeadlessShot.h"

namespace herd {
namespace {

struct CloudJumperScreenshot : test::CloudJumperRun {
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(canvas.Open(rt)); }
    void Render(const std::string& _file) {
        rt.RunFrames(1);
        canvas.Save(hk::test::ScreenCanvas::ShotsFolder() / _file);
    }
    hk::test::ScreenCanvas canvas;
};

TEST_F(CloudJumperScreenshot, ARunTheWinPanelAndTheFallPanel) {
    OpenCloudJumper();
    Climb(3);
    rt.RunSeconds(0.2);
    Render("cloud_jumper_run.png");
    // The creature stands clear of the jump buttons.
    const hk::Vec2 feet = hk::SceneToScreen(cj->creature->WorldPosition());
    EXPECT_LT(feet.y, hk::test::ScreenOf(play->leftBtn->Object()).y - 150.0f);

    Climb(cj->CurrentLevel().layerAmount - 3);
    rt.RunSeconds(1.0);
    Render("cloud_jumper_won.png");
    Tap(end->homeBtn.Get());

    OpenCloudJumper();
    Climb(4);
    Reshape(cj->step, {0, 0, 0, 0, 0});
    Jump(Column() == 4 ? -1 : 1);
    rt.RunSeconds(1.0);
    Render("cloud_jumper_fall.png");
}

}  // namespace
}  // namespace herd

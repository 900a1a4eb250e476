// Cloud Jumper's gentle setting on the real main scene: on for a young player until a grown-up switches it
// in the grown-ups' corner, it gives a child longer on a crumbling cloud and softly marks the jump
// buttons whose jump lands on a cloud.
#include <gtest/gtest.h>

#include "game/minigames/cloud_jumper/Cloud.h"
#include "game/minigames/cloud_jumper/CloudJumperSaved.h"
#include "game/ui/MenuGrownUps.h"
#include "tests/support/CloudJumperRun.h"
#include "tests/support/HeadlessShot.h"

namespace herd {
namespace {

using Gentle = CloudJumperSaved::Gentle;
using Level = CloudJumper::Level;

const std::vector<Level> kTenRows{{false, 10, Level::RewardsType::None, 0, 0},
                                  {true, 10, Level::RewardsType::None, 0, 0}};

struct CloudJumperGentle : test::CloudJumperRun {
    void SetGentle(Gentle _gentle) {
        rt.Platform().Store().SetInt(GameData::kCloudJumperGentleKey, static_cast<int>(_gentle));
    }
    // Which jump buttons glow: left, right.
    std::pair<bool, bool> Marks() const {
        return {play->leftMark->Object().ActiveInHierarchy(), play->rightMark->Object().ActiveInHierarchy()};
    }
};

TEST_F(CloudJumperGentle, TheButtonsWhoseJumpLandsOnACloudGlowWhileTheCreatureStands) {
    struct Case {
        const char* what;
        std::array<int, 5> row2;  // seen from column 3 of row 1
        std::pair<bool, bool> marks;
    };
    const std::vector<Case> cases = {
        {"a solid cloud on the right only", {0, 0, 0, 0, 1}, {false, true}},
        {"a thin cloud on the left, a broken one on the right", {0, 0, 4, 0, 2}, {false, true}},
        {"clouds on both sides", {0, 0, 3, 0, 1}, {true, true}},
        {"nothing to land on", {0, 0, 4, 0, 0}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetGentle(Gentle::On);
        OpenCloudJumper(kTenRows);
        // Before the first jump both buttons go straight up onto row 0.
        EXPECT_EQ(Marks(), std::make_pair(true, true));
        Reshape(1, {0, 0, 0, 1, 0});
        Reshape(2, c.row2);
        Jump(1);
        EXPECT_EQ(Marks(), std::make_pair(false, true)) << "row 1 has a cloud on the right only";
        Tap(play->rightBtn.Get());
        EXPECT_EQ(Marks(), std::make_pair(false, false)) << "no glow while in the air";
        ASSERT_TRUE(rt.RunUntil([&] { return !cj->jumping; }, 2.0));
        ASSERT_EQ(Column(), 3);
        EXPECT_EQ(Marks(), c.marks);
        rt.RunSeconds(0.8);
        hk::test::HeadlessShot(rt,
                               ("cloud_jumper_gentle_" + std::to_string(&c - cases.data()) + ".png").c_str());
        Tap(play->homeBtn.Get());
    }

    // A fall puts the glows out; an older player's run never shows them.
    SetGentle(Gentle::On);
    OpenCloudJumper(kTenRows);
    Reshape(1, {0, 0, 0, 0, 0});
    Jump(1);
    Jump(1);
    ASSERT_FALSE(cj->alive);
    EXPECT_EQ(Marks(), std::make_pair(false, false));
    Tap(end->homeBtn.Get());
    SetGentle(Gentle::Off);
    OpenCloudJumper(kTenRows);
    Reshape(1, {0, 1, 0, 1, 0});
    EXPECT_EQ(Marks(), std::make_pair(false, false));
    Jump(1);
    EXPECT_EQ(Marks(), std::make_pair(false, false));
}

// The setting follows the saved age (on below seven) until a grown-up switches it; from then on it stays
// as switched whatever the age, and the next run plays by it.
TEST_F(CloudJumperGentle, AGrownUpSwitchesItInTheCornerAndTheNextRunFollows) {
    Save().AgePicked().TourStep(7).Own(0, Creature::Form::Egg).TutorialDone();
    GameData::SetCloudJumperUnlocked(true);
    rt.Platform().Store().SetInt(GameData::kPlayerAgeKey, 6);
    Open();
    MenuGrownUps& corner = *menus->grownUpsMenu;
    const auto openCorner = [&] {
        Tap(menus->mainMenu->grownUpsBtn.Get());
        PassParentalGate();
        ASSERT_TRUE(corner.panel->ActiveInHierarchy());
    };
    ASSERT_NO_FATAL_FAILURE(openCorner());
    EXPECT_EQ(corner.gentleTxt->text, MenuGrownUps::kConsentOn) << "six is under seven";
    Tap(corner.ageUpBtn.Get());
    EXPECT_EQ(corner.gentleTxt->text, MenuGrownUps::kConsentOff) << "seven plays briskly";
    Tap(corner.ageDownBtn.Get());
    hk::test::HeadlessShot(rt, "grown_ups_gentle.png");
    Tap(corner.gentleBtn.Get());
    EXPECT_EQ(corner.gentleTxt->text, MenuGrownUps::kConsentOff);
    EXPECT_EQ(rt.Platform().Store().GetInt(GameData::kCloudJumperGentleKey), static_cast<int>(Gentle::Off));
    Tap(corner.ageDownBtn.Get());
    EXPECT_EQ(corner.gentleTxt->text, MenuGrownUps::kConsentOff) << "a switched setting keeps to the switch";
    Tap(corner.closeBtn.Get());

    Tap(menus->mainMenu->playBtn.Get());
    OpenCloudJumper();
    EXPECT_FALSE(cj->Gentle());
    EXPECT_FALSE(play->leftMark->Object().ActiveInHierarchy());
    Tap(play->homeBtn.Get());
    Tap(menus->worldViewMenu->mainMenuBtn.Get());

    ASSERT_NO_FATAL_FAILURE(openCorner());
    Tap(corner.gentleBtn.Get());
    EXPECT_EQ(corner.gentleTxt->text, MenuGrownUps::kConsentOn);
    for (int i = 0; i < 10; ++i) Tap(corner.ageUpBtn.Get());
    EXPECT_EQ(corner.gentleTxt->text, MenuGrownUps::kConsentOn);
    Tap(corner.closeBtn.Get());
    Tap(menus->mainMenu->playBtn.Get());
    OpenCloudJumper();
    EXPECT_TRUE(cj->Gentle());
    EXPECT_TRUE(play->leftMark->Object().ActiveInHierarchy());
}

}  // namespace
}  // namespace herd

/*
 * Plays whole Cloud Jumper runs through the buttons and checks what the player sees, what is saved
 * and what is paid. A test opens the game on a short level list, climbs, reshapes the row just
 * above the creature so that the next jump has a known outcome, and reads the result card, the
 * store and the sent events. After Climb(n) the creature stands on row n - 1 and step is n, so row
 * n is the next one to shape. Coins, events and log lines add up across the runs of one test,
 * hence the many before and after counts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/ScriptedAdvertNetwork.h"
#include "engine/store/MemoryStore.h"
#include "game/ads/AdManager.h"
#include "game/minigames/cloud_jumper/Cloud.h"
#include "game/minigames/cloud_jumper/CloudJumperEvents.h"
#include "game/minigames/cloud_jumper/CloudJumperModule.h"
#include "game/minigames/cloud_jumper/CloudJumperPictures.h"
#include "game/minigames/cloud_jumper/CloudJumperSaved.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AudioManager.h"
#include "game/ui/MessageBox.h"
#include "game/ui/MessageBoxPictures.h"
#include "game/world/InteractableObject.h"
#include "game/world/TutorialManager.h"
#include "game/world/WorldController.h"
#include "tests/support/CloudJumperRun.h"

namespace herd {
namespace {

using Level = CloudJumper::Level;
using Reward = Level::RewardsType;

// The values follow the field order of Level: endless or not, rows, reward, coin amount, play
// object number. With the defaults a win gives no reward, which keeps coin sums down to what was
// picked up.
Level Finite(int _rows, Reward _reward = Reward::None, int _amount = 0, int _objNo = 0) {
    return {false, _rows, _reward, _amount, _objNo};
}
// Closes the lists built here, since a level list ends with its endless level. With one finite
// level before it, a saved level of 1 selects it.
const Level kEndless{true, 10, Reward::None, 0, 0};

// Adds to CloudJumperRun the counting helpers and a scripted advert network, so that a test
// decides when an advert loads, pays its reward and closes.
struct CloudJumperGame : test::CloudJumperRun {
    size_t LogCount(const std::string& _line) {
        const auto& lines = rt.GetLog().Lines();
        // Counts lines equal to _line as a whole, over the entire log so far, so callers compare
        // two counts instead of expecting a fixed one.
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), _line));
    }
    size_t EventCount(const std::string& _event) const {
        return static_cast<size_t>(
            std::count_if(events->begin(), events->end(), [&](const auto& _e) { return _e.name == _event; }));
    }
    hk::Vec2 Place(const hk::Ref<hk::Button>& _button) const {
        return hk::RectTransform::On(_button->Object()).AnchoredPosition();
    }
    // Opens Cloud Jumper on _levels for a player of eight outside the EEA, with a continue advert loaded.
    void OpenWithAdverts(std::vector<Level> _levels) {
        // The network, HTTP client and adverts are replaced before the game opens, so that it
        // starts its lookup on the scripted ones. Each is moved into the platform, which then owns
        // it; the reference and pointer taken before the move still hold because moving a
        // unique_ptr leaves the object where it is.
        rt.Platform().SetNetwork(std::make_unique<hk::SwitchedNetwork>());
        auto http = std::make_unique<hk::ScriptedHttpClient>(rt.Platform().MainThread());
        hk::ScriptedHttpClient& lookups = *http;
        rt.Platform().SetHttp(std::move(http));
        auto network = std::make_unique<hk::ScriptedAdvertNetwork>();
        adverts = network.get();
        rt.Platform().SetAdverts(std::move(network));
        // Eight is also past the age at which the gentle setting is on by default, so clouds in
        // these runs crumble at the brisk pace unless a test stores the setting.
        rt.Platform().Store().SetInt(GameData::kPlayerAgeKey, 8);
        OpenCloudJumper(std::move(_levels));
        // The steps follow the game's own order: the region answer comes first, then the network
        // finishes initializing, and only then is the continue advert created, which may take some
        // frames.
        ASSERT_TRUE(lookups.Answer(hk::ScriptedHttpClient::Ok(R"({"is_request_in_eea_or_unknown":false})")));
        rt.RunFrames(2);
        ASSERT_TRUE(adverts->FinishInitializing());
        ASSERT_TRUE(rt.RunUntil(
            [] {
                return Plumwick::Ads::AdsInstance().AdsCreated() == Plumwick::Ads::CreationStatus::Created;
            },
            3.0));
        LoadAdvert();
    }
    void LoadAdvert() {
        // Does nothing to an advert that is already loaded, so it can be called before each watch.
        // The frame afterwards gives the game a chance to notice the load.
        if (!adverts->Latest()->loaded) adverts->Latest()->FinishLoading();
        rt.RunFrames(1);
    }
    // Empties row _row, jumps into it and waits for the result card.
    void FallIntoGap(int _row) {
        Reshape(_row, {0, 0, 0, 0, 0});
        // Turns back only from column 4, so the landing column is always between 0 and 4 and the
        // fall comes from the empty row, not from leaving the side. _row has to be the one
        // directly above the creature. A failed ASSERT here leaves this helper only; the calling
        // test carries on.
        Jump(Column() == 4 ? -1 : 1);
        ASSERT_FALSE(cj->alive);
        rt.RunSeconds(1.0);
        ASSERT_TRUE(end->IsPanelShowing());
    }
    // The fall card's continue button, Yes on its question and the advert watched to its end.
    void WatchContinueAdvert() {
        LoadAdvert();
        Tap(end->restartBtn.Get());
        Tap(MessageBox::Instance().yesAdBtn.Get());
        hk::ScriptedAdvertNetwork::Advert& advert = *adverts->Latest();
        // The count belongs to one advert object, so a second continue in the same run passes only
        // if it shows a fresh advert.
        ASSERT_EQ(advert.shows, 1);
        // The reward is raised before the close, as when an advert is watched to its end; the two
        // frames let the game act on both.
        advert.RaiseEarnedReward();
        advert.RaiseClosed();
        rt.RunFrames(2);
    }

    // Not owned: it points at the network held by the platform and stays null until
    // OpenWithAdverts has run.
    hk::ScriptedAdvertNetwork* adverts = nullptr;
};

TEST_F(CloudJumperGame, TheFirstJumpGoesStraightUpOntoRowZeroWhicheverButtonAndASecondTapInTheAirIsIgnored) {
    for (int way : {-1, 1}) {
        SCOPED_TRACE(way);
        OpenCloudJumper();
        EXPECT_EQ(cj->creature->LocalPosition(), (hk::Vec2{0.0f, -300.0f}));
        Tap((way < 0 ? play->leftBtn : play->rightBtn).Get());
        // Counted after the first tap, so that jump's line is already in the number and only the
        // tap in the air can add another. That the second tap moved nothing shows below: one
        // landing, straight above the start, with step at 1.
        const size_t jumps = LogCount(CloudJumper::kJumpLog);
        Tap((way < 0 ? play->rightBtn : play->leftBtn).Get());
        EXPECT_EQ(LogCount(CloudJumper::kJumpLog), jumps + 1) << "the tap in the air is still heard";
        ASSERT_TRUE(rt.RunUntil([&] { return !cj->jumping; }, 2.0));
        EXPECT_EQ(cj->creature->LocalPosition(), (hk::Vec2{0.0f, 0.0f}));
        EXPECT_EQ(cj->step, 1);
        EXPECT_TRUE(cj->alive);
        EXPECT_EQ(play->scoreTxt->text, "1");
        Tap(play->homeBtn.Get());
    }
}

TEST_F(CloudJumperGame,
       ALandingOffTheSideOnAThinCloudOrInAnEmptyColumnFallsAndTheCoinUnderfootIsStillPicked) {
    struct Case {
        const char* what;
        std::array<int, 5> row3;
        int way;
        // Columns stand 320 apart with column 2 at x 0, so column c is at (c - 2) * 320. A jump
        // left from column 0 ends at -960, and one to the right ends in column 1 at -320.
        float landX;
        bool coin;
    };
    // The creature stands on row 2, column 0, after two jumps to the left from the middle.
    const std::vector<Case> cases = {
        {"off the side", {0, 0, 0, 0, 0}, -1, -960.0f, false},
        {"thin", {0, 4, 0, 0, 0}, 1, -320.0f, true},
        {"empty", {0, 0, 0, 0, 0}, 1, -320.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenCloudJumper({Finite(10), kEndless});
        Jump(1);
        // Each row is shaped just before the jump into it, leaving one solid cloud where the
        // creature will land, so the generated clouds have no say in the path to column 0.
        Reshape(1, {0, 1, 0, 0, 0});
        Jump(-1);
        Reshape(2, {1, 0, 0, 0, 0});
        Jump(-1);
        ASSERT_TRUE(cj->alive);
        Reshape(3, c.row3);
        if (c.coin) {
            // The game puts no coins on thin clouds itself, so this one is set by hand, both the
            // flag and the visible object.
            Cloud& thin = *Layer(3)->slots[1].cloud;
            thin.coinActive = true;
            thin.coin->SetActive(true);
        }
        const int coinsBefore = Coins();
        // The climb may already have picked up coins, so the check below looks for one more than
        // this, not for a total of one. Those earlier coins are not in coinsBefore, as a run pays
        // out when it ends.
        const int picked = cj->coinsCollected;
        Jump(c.way);
        EXPECT_FALSE(cj->alive);
        EXPECT_EQ(cj->creature->LocalPosition().x, c.landX);
        EXPECT_EQ(cj->coinsCollected, picked + (c.coin ? 1 : 0));
        // The fall pays what was picked up.
        EXPECT_EQ(Coins(), coinsBefore + cj->coinsCollected);
        EXPECT_TRUE(end->IsPanelShowing());
        EXPECT_EQ(end->titleText->text, MenuCloudJumpEnd::kFallTitle);
        Tap(end->homeBtn.Get());
    }
}

// The brisk timing is what an older player gets; the gentle setting (on for the tests' young player)
// makes the whole collapse three times as long.
TEST_F(CloudJumperGame, DamagedAndBrokenCloudsDropTheirPiecesOnTimeAndACollapseEndsTheRunOnce) {
    struct Case {
        int code;
        CloudJumperSaved::Gentle gentle;
        std::array<float, 3> drops;
        float length;
    };
    using G = CloudJumperSaved::Gentle;
    // Code 3 is the damaged cloud and code 2 the broken one. The gentle rows are the brisk ones
    // times three, such as 0.33 to 0.99 and 0.5 to 1.5; the last row leaves the choice to the age
    // and must come out the same as On.
    const std::vector<Case> cases = {
        {3, G::Off, {0.33f, 0.66f, 0.99f}, 1.0f},
        {2, G::Off, {0.16f, 0.33f, 0.5f}, 0.5f},
        {3, G::On, {0.99f, 1.98f, 2.97f}, 3.0f},
        {2, G::ByAge, {0.48f, 0.99f, 1.5f}, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << ", gentle " << static_cast<int>(c.gentle));
        // Stored before the game opens, so that the run about to start plays by it.
        rt.Platform().Store().SetInt(GameData::kCloudJumperGentleKey, static_cast<int>(c.gentle));
        OpenCloudJumper({Finite(10), kEndless});
        Jump(1);
        // The creature stands in column 2 of row 0, so the jump to the right lands on the cloud
        // under test in column 3.
        Reshape(1, {0, 0, 0, c.code, 0});
        const int coinsBefore = Coins();
        const size_t deaths = EventCount(AnalyticsEvents::kCloudJumperDeath);
        Jump(1);
        Cloud& cloud = *Layer(1)->slots[3].cloud;
        auto& parts = c.code == 3 ? cloud.damagedParts : cloud.brokenParts;
        // -1 means not dropped yet, so only the first frame on which a piece falls is recorded.
        std::array<float, 3> droppedAt{-1, -1, -1};
        float timeAtCollapse = -1.0f;
        // Steps one frame at a time to catch each drop as it happens. At sixty frames a second the
        // limit is 4 seconds, more than the longest collapse of 3, so a cloud that never collapses
        // fails the checks below instead of hanging the test.
        for (int frame = 0; frame < 240 && timeAtCollapse < 0; ++frame) {
            rt.RunFrames(1);
            for (size_t i = 0; i < 3; ++i)
                if (droppedAt[i] < 0 && parts[i]->UseGravity()) droppedAt[i] = cloud._time;
            if (cloud.collapsed) timeAtCollapse = cloud._time;
        }
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_GE(droppedAt[i], c.drops[i]) << "piece " << i;
            // A drop is noticed on the first frame at or past its time, which can be up to one
            // frame late; the extra half frame absorbs rounding. A piece due at 0.33 has to be
            // seen before 0.355.
            EXPECT_LT(droppedAt[i], c.drops[i] + 1.5f / 60.0f) << "piece " << i;
        }
        EXPECT_GE(timeAtCollapse, c.length);
        EXPECT_LT(timeAtCollapse, c.length + 1.5f / 60.0f);
        // The extra time lets the creature fall and would bring out a second result or payment,
        // which the two counts below then catch.
        rt.RunSeconds(2.0);
        EXPECT_FALSE(cj->alive);
        EXPECT_EQ(EventCount(AnalyticsEvents::kCloudJumperDeath), deaths + 1)
            << "the result opened more than once";
        EXPECT_EQ(Coins(), coinsBefore + cj->coinsCollected) << "the coins were paid more than once";
        Tap(end->homeBtn.Get());
    }
}

TEST_F(CloudJumperGame, WinningAThirtyRowLevelTakesThirtyLandingsAndPaysItsRewardOnce) {
    GameData::SetCloudJumperHighScore(12);
    OpenCloudJumper({Finite(30, Reward::Coins, 50), kEndless});
    const int coinsBefore = Coins();
    // Twenty-nine landings end on row 28, one short of the top row 29, so the card must still be
    // hidden. The thirtieth wins.
    Climb(29);
    EXPECT_FALSE(end->IsPanelShowing());
    Climb(1);
    EXPECT_EQ(cj->step, 30);
    EXPECT_TRUE(end->IsPanelShowing());
    EXPECT_EQ(AudioManager::Instance().sfxSource->Clip(), AudioManager::Instance().cloudJumpEnd);
    // Coins are read only after a wait, so a reward paid twice would show. The sum has two parts,
    // the coins picked up on the way and the level's 50.
    rt.RunSeconds(2.0);
    EXPECT_EQ(Coins(), coinsBefore + cj->coinsCollected + 50);
    EXPECT_EQ(GameData::CloudJumperLevel(), 1);
    EXPECT_TRUE(Sent(AnalyticsEvents::CloudJumperLevel(1)));
    // The result: won, the coin prize, home beside "next".
    EXPECT_EQ(end->titleText->text, MenuCloudJumpEnd::kWonTitle);
    EXPECT_EQ(end->scoreText->text, "SCORE: 30");
    // The run's 30 beats the 12 saved above, so the card has to show the new best.
    EXPECT_EQ(end->highscoreText->text, "HIGHSCORE: 30");
    EXPECT_EQ(end->coinsText->text, std::to_string(cj->coinsCollected));
    EXPECT_TRUE(end->coinsPrizeTxt->Object().ActiveSelf());
    EXPECT_EQ(end->coinsPrizeTxt->text, "+50");
    EXPECT_FALSE(end->prizeBtn->Object().ActiveSelf());
    EXPECT_FALSE(end->restartBtn->Object().ActiveSelf());
    EXPECT_FALSE(end->againBtn->Object().ActiveSelf());
    EXPECT_TRUE(end->nextBtn->Object().ActiveSelf());
    EXPECT_EQ(Place(end->homeBtn), MenuCloudJumpEnd::kHomeBesideNext);
}

TEST_F(CloudJumperGame, TenLayersShowATwentyFiveRowLevelMovingUpTenRowsAtATime) {
    OpenCloudJumper({Finite(25), kEndless});
    ASSERT_EQ(cj->layersPool.size(), 10u);
    // Kept as a reference because the same object is reused: its name and height change as it
    // moves up, while its place in layersPool stays 3.
    hk::GameObject& third = *cj->layersPool[3];
    Climb(5);  // standing on row 4: row 3 is still on screen
    EXPECT_EQ(third.Name(), "Cloud Layer 3");
    Climb(1);  // row 5: row 3 dropped off the bottom
    EXPECT_EQ(third.Name(), "Cloud Layer 13");
    EXPECT_EQ(third.LocalPosition().y, 13 * CloudJumper::kRowHeight);
    // Now on row 15, two above row 13, so the layer has moved up ten rows once more.
    Climb(10);
    EXPECT_EQ(third.Name(), "Cloud Layer 23");
    Climb(9);
    EXPECT_EQ(cj->step, 25);
    // Nothing is left above rows 15 to 19 for their layers to show.
    for (size_t i = 5; i < 10; ++i)
        EXPECT_EQ(cj->layersPool[i]->Name(), "Cloud Layer " + std::to_string(10 + i));
    // The layers with no row left to take keep their old rows and stay switched on.
    for (const auto& layer : cj->layersPool) EXPECT_TRUE(layer->ActiveSelf());
}

TEST_F(CloudJumperGame, TheEndlessRingIsRelabelledAsItClimbsAndAFallAfterTenLandingsPaysNoReward) {
    // Level index 1 is the endless one in the list below. The finite level before it carries a 500
    // coin reward so that a payment taken from the wrong level would be seen.
    GameData::SetCloudJumperLevel(1);
    OpenCloudJumper({Finite(10, Reward::Coins, 500), kEndless});
    Climb(1);
    // Row 0 of the ring is relabelled as soon as it has been landed on, because the ring holds ten
    // rows and its next use is as row 10.
    EXPECT_EQ(cj->infiniteLayers[0].canPass, "10");
    Climb(9);
    // The position in the ring wraps from 9 to 0 while infiniteTens takes up the ten, so together
    // they still give row 10.
    EXPECT_EQ(cj->infiniteStep, 0);
    EXPECT_EQ(cj->infiniteTens, 10);
    EXPECT_FALSE(end->IsPanelShowing());
    // Rows 0 to 9 are climbed; the ring row 0 now shows row 10, and its layer is named for it.
    const int coinsBefore = Coins();
    for (const auto& layer : cj->layersPool) {
        // The layer is found by its name, since the name tells which row a pooled layer shows at
        // the moment. Filling it with an empty row makes the gap.
        if (layer->Name() != "Cloud Layer 10") continue;
        layer->GetComponent<CloudLayer>()->InitLayer({}, false);
    }
    // This ends in a fall from any column: over the side from column 0 or 4, otherwise into the
    // emptied row.
    Jump(Column() == 0 ? -1 : 1);
    EXPECT_FALSE(cj->alive);
    EXPECT_EQ(cj->step, 10);
    EXPECT_EQ(Coins(), coinsBefore + cj->coinsCollected);
    // Ten landings would win a ten row level, so the sound and the saved level are checked for
    // signs of a win too.
    EXPECT_NE(AudioManager::Instance().sfxSource->Clip(), AudioManager::Instance().cloudJumpEnd);
    EXPECT_EQ(GameData::CloudJumperLevel(), 1);
}

TEST_F(CloudJumperGame, AContinueAfterAFallStandsOnTheLastLandingWithScoreAndCoinsKept) {
    OpenWithAdverts({Finite(30), kEndless});
    Climb(4);
    const hk::Vec2 landing = cj->creature->LocalPosition();
    FallIntoGap(4);
    // Read after the fall and before the advert, so it is the amount the continued run has to
    // start with.
    const int coins = cj->coinsCollected;
    WatchContinueAdvert();
    EXPECT_TRUE(cj->alive);
    EXPECT_EQ(cj->creature->LocalPosition(), landing);
    EXPECT_EQ(cj->step, 4);
    EXPECT_EQ(cj->coinsCollected, coins);
    // With gravity still on, the creature would drop off the cloud it was put back on.
    EXPECT_FALSE(cj->creatureRB->UseGravity());
    for (const auto& slot : cj->collidedLayer->slots) {
        if (slot.active) {
            // The row it stands on comes back solid, whatever it was before, so that it cannot
            // crumble while the player gets ready.
            EXPECT_EQ(slot.cloud->type, Cloud::Type::Solid);
        }
    }
    // And the run goes on.
    Reshape(4, {1, 1, 1, 1, 1});
    Jump(Column() == 4 ? -1 : 1);
    EXPECT_TRUE(cj->alive);
    EXPECT_EQ(cj->step, 5);
}

TEST_F(CloudJumperGame, TheContinueAdvertWatchedToItsEndCarriesTheRunOnFromItsLastLanding) {
    OpenWithAdverts({Finite(30), kEndless});
    Climb(4);
    const hk::Vec2 landing = cj->creature->LocalPosition();
    FallIntoGap(4);
    WatchContinueAdvert();
    EXPECT_TRUE(cj->alive);
    // The card has to be gone as well as the run restored, or it would cover the jump buttons'
    // menu.
    EXPECT_FALSE(end->IsPanelShowing());
    EXPECT_EQ(cj->creature->LocalPosition(), landing);
    EXPECT_EQ(cj->step, 4);
}

TEST_F(CloudJumperGame, TheBackKeyOnTheContinueQuestionSaysNoAndTheNextOneLeavesTheRun) {
    OpenWithAdverts({Finite(30), kEndless});
    Climb(4);
    FallIntoGap(4);
    Tap(end->restartBtn.Get());
    MessageBox& box = MessageBox::Instance();
    ASSERT_TRUE(box.IsShowingDialog());
    PressBack();
    EXPECT_FALSE(box.IsShowingDialog());
    rt.RunFrames(2);
    EXPECT_EQ(adverts->Latest()->shows, 0) << "the back key watched the advert";
    // Only the question has closed: the result card still lies on the play menu. The next press
    // takes both off and leaves the world view alone.
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{menus->worldViewMenu.Get(), play, end}));
    EXPECT_TRUE(end->IsPanelShowing());
    PressBack();
    EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->worldViewMenu.Get()});
    EXPECT_TRUE(menus->worldViewMenu->IsPanelShowing());
    EXPECT_TRUE(menus->worldViewMenu->minigamesBtn->Object().ActiveInHierarchy());
}

TEST_F(CloudJumperGame, AContinuedRunStandsOnTheRowLastLandedOnPaysEachCoinOnceAndTheBackKeyLeavesIt) {
    OpenWithAdverts({Finite(30), kEndless});
    const int coinsBefore = Coins();
    Climb(2);
    // Row 2 crumbles and every cloud on it holds a coin; row 3 is a gap jumped into at once.
    Reshape(2, {3, 3, 3, 3, 3});
    // Every slot gets a coin, so the landing picks one up whichever column the climb ended in.
    for (auto& slot : Layer(2)->slots) {
        slot.cloud->coinActive = true;
        slot.cloud->coin->SetActive(true);
    }
    Jump(Column() == 4 ? -1 : 1);
    ASSERT_TRUE(cj->alive);
    // Read at once after the landing, while the damaged cloud still holds. The fall that follows
    // must come from the gap in row 3 and not from the crumbling.
    const hk::Vec2 landing = cj->creature->LocalPosition();
    FallIntoGap(3);
    const int picked = cj->coinsCollected;
    // Without a coin in hand the checks for a second payment would pass without testing anything.
    ASSERT_GT(picked, 0);
    EXPECT_EQ(Coins(), coinsBefore + picked);

    WatchContinueAdvert();
    EXPECT_EQ(Stack().back(), menus->cloudJumpMenu.Get()) << "the hidden result card is still on the stack";
    EXPECT_EQ(cj->creature->LocalPosition(), landing);
    // Two seconds is twice what a damaged cloud lasts at the brisk pace, so a crumble that carried
    // on after the continue would have ended the run by now.
    rt.RunSeconds(2.0);
    EXPECT_TRUE(cj->alive) << "the cloud under the creature crumbled again";
    EXPECT_EQ(cj->step, 3);

    FallIntoGap(3);
    EXPECT_EQ(cj->coinsCollected, picked);
    // Nothing new was picked up between the two falls, so the second end has nothing left to pay.
    EXPECT_EQ(Coins(), coinsBefore + picked) << "the coins of the first end were paid again";

    WatchContinueAdvert();
    const size_t exits = EventCount(AnalyticsEvents::kCloudJumperExit);
    PressBack();
    EXPECT_EQ(EventCount(AnalyticsEvents::kCloudJumperExit), exits + 1);
    EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->worldViewMenu.Get()});
    EXPECT_EQ(game->CurrentMiniGame(), std::nullopt);
}

// The rows the creature has climbed past drop under the jump buttons in the bottom corners: their outer
// lanes are cleared, while the row it stands on and those above keep every cloud.
TEST_F(CloudJumperGame, TheOuterLanesOfTheRowsBelowTheCreatureAreClearedUnderTheJumpButtons) {
    OpenCloudJumper({Finite(10), kEndless});
    for (int row = 1; row <= 5; ++row) Reshape(row, {1, 1, 1, 1, 1});
    Climb(5);
    ASSERT_EQ(cj->step, 5);
    for (int row = 1; row <= 5; ++row) {
        SCOPED_TRACE(row);
        const CloudLayer& layer = *Layer(row);
        // Five landings put the creature on row 4, so rows 1 to 3 are below it. The checks use
        // EXPECT_NE because a lane has to be active exactly when its row is not below.
        const bool below = row < 4;
        EXPECT_NE(layer.slots[0].active, below);
        EXPECT_NE(layer.slots[4].active, below);
        EXPECT_NE(layer.slots[4].cloud->Object().ActiveSelf(), below);
        for (size_t middle : {1u, 2u, 3u}) EXPECT_TRUE(layer.slots[middle].active) << middle;
    }
}

TEST_F(CloudJumperGame, NoThinCloudShowsACoinAsTheRowsAreRefilledOnTheWayUp) {
    OpenCloudJumper({Finite(60), kEndless});
    int thinSeen = 0, thinWithCoin = 0;
    while (cj->step < 55) {
        Climb(1);
        for (const auto& layer : cj->layersPool) {
            for (const auto& slot : layer->GetComponent<CloudLayer>()->slots) {
                // Looks at every pooled layer after each landing, so a layer is checked again once
                // it has been refilled for a higher row. The same cloud is counted many times;
                // only zero or not zero matters.
                if (!slot.active || slot.cloud->type != Cloud::Type::Thin) continue;
                ++thinSeen;
                if (slot.cloud->coinActive || slot.cloud->coin->ActiveSelf()) ++thinWithCoin;
            }
        }
    }
    // Guards the check after it, which would hold trivially if no thin cloud had come up.
    EXPECT_GT(thinSeen, 0);
    EXPECT_EQ(thinWithCoin, 0);
}

TEST_F(CloudJumperGame, TheFallPanelKeepsTheBestScoreOffersToContinueAndNoLeavesItAsItWas) {
    struct Case {
        int score, saved, shown;
    };
    // A score of 12 leaves the saved 20 alone, and 21 replaces it. The saved value is set again
    // for each case because the store outlives a run.
    for (const Case& c : {Case{12, 20, 20}, Case{21, 20, 21}}) {
        SCOPED_TRACE(c.score);
        GameData::SetCloudJumperHighScore(c.saved);
        OpenCloudJumper({Finite(40), kEndless});
        Climb(c.score);
        Reshape(c.score, {0, 0, 0, 0, 0});
        Jump(Column() == 4 ? -1 : 1);
        ASSERT_TRUE(end->IsPanelShowing());
        EXPECT_EQ(end->scoreText->text, "SCORE: " + std::to_string(c.score));
        EXPECT_EQ(end->highscoreText->text, "HIGHSCORE: " + std::to_string(c.shown));
        EXPECT_EQ(GameData::CloudJumperHighScore(), c.shown);
        EXPECT_EQ(end->titleText->text, MenuCloudJumpEnd::kFallTitle);
        EXPECT_TRUE(end->restartBtn->Object().ActiveSelf());
        EXPECT_EQ(Place(end->homeBtn), MenuCloudJumpEnd::kHomeBeside);
        EXPECT_EQ(Place(end->restartBtn), MenuCloudJumpEnd::kRestartBeside);
        EXPECT_TRUE(end->againBtn->Object().ActiveSelf());
        EXPECT_FALSE(end->nextBtn->Object().ActiveSelf());
        EXPECT_FALSE(end->prizeBtn->Object().ActiveSelf());
        EXPECT_FALSE(end->coinsPrizeTxt->Object().ActiveSelf());
        EXPECT_TRUE(Sent(AnalyticsEvents::kCloudJumperDeath));
        EXPECT_EQ(GameData::CloudJumperLevel(), 0);
        // The offer reads without words: a film with the game's cloud, on the button and in the box.
        rt.RunFrames(1);
        EXPECT_TRUE(DrewPicture(MessageBoxPictures::kContinueOffer));

        // The whole stack is compared, so a No that closed the card or left an extra menu behind
        // would be noticed.
        const std::vector<IMenu*> before = Stack();
        Tap(end->restartBtn.Get());
        MessageBox& box = MessageBox::Instance();
        ASSERT_TRUE(box.IsShowingDialog());
        EXPECT_EQ(box.meaningPicture->picture, MessageBoxPictures::kContinueOffer);
        Tap(box.exitBtn.Get());
        EXPECT_FALSE(box.IsShowingDialog());
        EXPECT_EQ(Stack(), before);
        EXPECT_TRUE(end->IsPanelShowing());
        EXPECT_FALSE(cj->alive);
        Tap(end->homeBtn.Get());
    }
}

TEST_F(CloudJumperGame, TheProgressLineStandsForTheLevelsRowsAndTheEndlessLevelsThreeHundred) {
    OpenCloudJumper({Finite(10), kEndless});
    // Icon heights are measured against the line's own length, so the test holds if the line is
    // resized. Five of ten rows is half of it.
    const float line = hk::RectTransform::On(play->timeLine->Object()).Size().y;
    const auto height = [](const hk::Ref<hk::Image>& _icon) {
        return hk::RectTransform::On(_icon->Object()).AnchoredPosition().y;
    };
    EXPECT_FLOAT_EQ(height(play->prize), line);
    EXPECT_FLOAT_EQ(height(play->creature), 0.0f);
    Climb(5);
    EXPECT_FLOAT_EQ(height(play->creature), line * 0.5f);

    Tap(play->homeBtn.Get());
    GameData::SetCloudJumperLevel(1);
    OpenCloudJumper();
    ASSERT_TRUE(cj->CurrentLevel().isInfinite);
    EXPECT_FLOAT_EQ(height(play->prize), line);
    Climb(3);
    // The endless level has no top row to measure by, so a fixed number of rows stands for the
    // full line; its layerAmount of 10 would put the creature at 0.3 of it.
    EXPECT_FLOAT_EQ(height(play->creature), line * 3.0f / MenuCloudJump::kTimeLineRows);
}

TEST_F(CloudJumperGame, AgainAfterAFallAndNextAfterAWinStartTheNextRunAtOneTap) {
    OpenCloudJumper({Finite(10), Finite(12), kEndless});
    Climb(3);
    FallIntoGap(3);
    rt.RunFrames(1);
    EXPECT_TRUE(DrewPicture(CloudJumperPictures::kAgain));
    const int fallen = cj->RunNumber();
    Tap(end->againBtn.Get());
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{menus->worldViewMenu.Get(), play}));
    EXPECT_FALSE(end->IsPanelShowing());
    // A higher run number shows that a new run began, where a continue would have carried on the
    // old one with its three landings.
    EXPECT_GT(cj->RunNumber(), fallen);
    EXPECT_TRUE(cj->alive);
    EXPECT_EQ(cj->step, 0);
    EXPECT_EQ(cj->level, 0);
    EXPECT_EQ(AudioManager::Instance().musicSource->Clip(), CloudJumperModule::Get().theme());

    Climb(10);
    ASSERT_TRUE(end->IsPanelShowing());
    rt.RunFrames(1);
    EXPECT_TRUE(DrewPicture(CloudJumperPictures::kNext));
    Tap(end->nextBtn.Get());
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{menus->worldViewMenu.Get(), play}));
    EXPECT_TRUE(cj->alive);
    EXPECT_EQ(cj->level, 1);
    // Twelve rows belong to the second level of the list, so the button moved on and did not
    // replay the level just won.
    EXPECT_EQ(cj->CurrentLevel().layerAmount, 12);
    Climb(2);  // the new run plays
    PressBack();
    EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->worldViewMenu.Get()});
}

TEST_F(CloudJumperGame, OnlyTheFirstLevelsWinFinishesTheTourAndItSavesWhatWasWon) {
    // The empty list leaves the shipped levels in place, and the tour is still open. Leaving by
    // the home button must not finish it, so that only the win further down can.
    OpenCloudJumper({}, /*_tourDone=*/false);
    EXPECT_TRUE(Sent(AnalyticsEvents::kMinigamePressed));
    Climb(2);
    Tap(play->homeBtn.Get());
    EXPECT_TRUE(Sent(AnalyticsEvents::kCloudJumperExit));
    EXPECT_FALSE(GameData::CompleteTutorial()) << "the home button finished the tour";

    OpenCloudJumper();
    const int swing = 2;  // level 0 gives the swing
    ASSERT_EQ(cj->CurrentLevel().rewardType, Reward::InteractableObject);
    ASSERT_EQ(cj->CurrentLevel().interactableObjNo, swing);
    const int coinsBefore = Coins();
    Climb(cj->CurrentLevel().layerAmount);
    ASSERT_TRUE(end->IsPanelShowing());
    EXPECT_TRUE(end->prizeBtn->Object().ActiveSelf());
    EXPECT_FALSE(end->coinsPrizeTxt->Object().ActiveSelf());
    // A game closed now, on the card, keeps the won level with the finished tour: both are in the file.
    const auto held = static_cast<hk::MemoryStore&>(rt.Platform().Store()).Saved();
    const auto Held = [&](const std::string& _key) {
        const auto it =
            std::find_if(held.begin(), held.end(), [&](const auto& _e) { return _e.key == _key; });
        // A key that was never saved reads as 0, so it fails against the expected 1 without a
        // special case.
        return it == held.end() ? hk::PreferenceStore::Value(0LL) : it->value;
    };
    EXPECT_EQ(Held(GameData::kCloudJumperLevelKey), hk::PreferenceStore::Value(1LL));
    EXPECT_EQ(Held(GameData::kCompleteTutorialKey), hk::PreferenceStore::Value(1LL));
    Tap(end->prizeBtn.Get());
    EXPECT_TRUE(GameData::CompleteTutorial());
    EXPECT_EQ(game->worldController->Object().LocalPosition().x, TutorialManager::kMinigameReturnViewX);

    hk::PreferenceStore& store = rt.Platform().Store();
    EXPECT_EQ(store.GetInt(GameData::kCloudJumperLevelKey), 1);
    EXPECT_EQ(store.GetInt(GameData::kCloudJumperHighScoreKey), 10);
    // Level 0 gives a play object, so the coins grow only by what was picked up.
    EXPECT_EQ(store.GetInt(GameData::kCoinsKey), coinsBefore + cj->coinsCollected);
    const std::string name = game->interactableObjects[swing]->Object().Name();
    EXPECT_EQ(name, "Swing");
    // The unlock is saved under the object's scene name, not its number, so the key is built from
    // the name read above.
    EXPECT_EQ(store.GetInt(GameData::InteractableObjectUnlockedKey(name)), 1);
    EXPECT_TRUE(game->interactableObjects[swing]->Object().ActiveSelf());
    EXPECT_TRUE(Sent(AnalyticsEvents::CloudJumperLevel(1)));
}

}  // namespace
}  // namespace herd

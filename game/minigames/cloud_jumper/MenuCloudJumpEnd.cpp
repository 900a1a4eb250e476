/*
 * Fills the result card from the run that has just ended and offers the ways on from it. Going
 * home and starting a new run both pass through LeaveResult, which tells the tutorial about the
 * first level. Carrying on after an advert does not, because the same run goes on. That path waits
 * for an answer and then for a video, so it checks with ContinueOffered before each step that the
 * card and its run are still there.
 */
#include "game/minigames/cloud_jumper/MenuCloudJumpEnd.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "game/ads/VideoRewardHelper.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/minigames/cloud_jumper/CloudJumper.h"
#include "game/minigames/cloud_jumper/CloudJumperEvents.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MessageBox.h"
#include "game/ui/MessageBoxPictures.h"
#include "game/world/TutorialManager.h"

namespace herd {

namespace {

// These helpers pass over an unset reference, so a card lacking one of its parts still shows the
// others.
void ShowObject(const hk::Ref<hk::Button>& _button, bool _shown) {
    if (_button) _button->Object().SetActive(_shown);
}
void ShowObject(const hk::Ref<hk::Text>& _text, bool _shown) {
    if (_text) _text->Object().SetActive(_shown);
}
void Place(const hk::Ref<hk::Button>& _button, hk::Vec2 _at) {
    if (_button) hk::RectTransform::On(_button->Object()).SetAnchoredPosition(_at);
}
void SetText(const hk::Ref<hk::Text>& _text, std::string _value) {
    if (_text) _text->text = std::move(_value);
}

}  // namespace

// The prize is a second way home. Again and next can share a handler because the game, not the
// button, decides which level comes next.
void MenuCloudJumpEnd::Start() {
    Connect(homeBtn, &MenuCloudJumpEnd::BackButtonPressed);
    Connect(prizeBtn, &MenuCloudJumpEnd::BackButtonPressed);
    Connect(restartBtn, &MenuCloudJumpEnd::RestartOnClick);
    Connect(againBtn, &MenuCloudJumpEnd::PlayOnClick);
    Connect(nextBtn, &MenuCloudJumpEnd::PlayOnClick);
}

// The card is reused, so each outcome sets both its own buttons and those of the other; a button
// left out of one branch would linger from the previous result.
void MenuCloudJumpEnd::Show() {
    const CloudJumper* game = GameManager::Instance().cloudJumper.Get();
    // With no run to report, the card comes up as it was last filled.
    if (!game) {
        IMenu::Show();
        return;
    }
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    if (game->alive) {
        SetText(titleText, kWonTitle);
        ShowObject(restartBtn, false);
        ShowObject(againBtn, false);
        ShowObject(nextBtn, true);
        Place(homeBtn, kHomeBesideNext);
        Place(nextBtn, kNextBeside);
        if (creature) creature->State().SetAnimation(0, CloudJumper::kHappyAnimation, true);
        const CloudJumper::Level& level = game->CurrentLevel();
        switch (level.rewardType) {
            case CloudJumper::Level::RewardsType::Coins:
                ShowObject(coinsPrizeTxt, true);
                // A reward of 50 reads "+50".
                SetText(coinsPrizeTxt, kCoinsPrizeText + std::to_string(level.rewardAmount));
                ShowObject(prizeBtn, false);
                break;
            case CloudJumper::Level::RewardsType::InteractableObject:
                ShowObject(prizeBtn, true);
                ShowObject(coinsPrizeTxt, false);
                break;
            case CloudJumper::Level::RewardsType::None:
                // Nothing won but the climb: neither prize is left over from an earlier run.
                ShowObject(prizeBtn, false);
                ShowObject(coinsPrizeTxt, false);
                break;
        }
        // The event carries the level number held in the save at this moment, not the game's own
        // level field.
        analytics.LogEvent(AnalyticsEvents::CloudJumperLevel(GameData::CloudJumperLevel()));
    } else {
        SetText(titleText, kFallTitle);
        AudioManager::Instance().PlayAngry();
        ShowObject(restartBtn, true);
        ShowObject(againBtn, true);
        ShowObject(nextBtn, false);
        if (creature) creature->State().SetAnimation(0, kSleepAnimation, true);
        Place(homeBtn, kHomeBeside);
        Place(againBtn, kAgainBeside);
        Place(restartBtn, kRestartBeside);
        ShowObject(prizeBtn, false);
        ShowObject(coinsPrizeTxt, false);
        analytics.LogEvent(AnalyticsEvents::kCloudJumperDeath);
    }
    // The score is the run's step count, while the best score is whatever the save holds when the
    // card opens.
    SetText(scoreText, kScoreText + std::to_string(game->step));
    SetText(highscoreText, kHighscoreText + std::to_string(GameData::CloudJumperHighScore()));
    SetText(coinsText, std::to_string(game->coinsCollected));
    IMenu::Show();
}

// Reached from the home button, the prize and the back key alike.
void MenuCloudJumpEnd::BackButtonPressed() {
    AudioManager::Instance().PlayButtonClick();
    ReturnToWorld();
}

void MenuCloudJumpEnd::ReturnToWorld() {
    // Comes before the return, while the game's level is still that of the run just shown.
    LeaveResult();
    GameManager::Instance().ReturnToWorld();
}

void MenuCloudJumpEnd::PlayOnClick() {
    AudioManager::Instance().PlayButtonClick();
    CloudJumper* game = GameManager::Instance().cloudJumper.Get();
    // A second quick tap stops here: the first one has already taken the card off the menus, so no
    // second run is started.
    if (!game || !game->RunOver() || MenuManager::Instance().CurrentMenu() != this) return;
    LeaveResult();
    // Off the stack, so the back key goes to the play panel again.
    MenuManager::Instance().PopMenu(true);
    // Must come after LeaveResult, because a new run starts on the saved level, and after a win on
    // level 0 the test for the first level would fail.
    game->RestartGame();
}

// Levels count from 0. A win and a fall both count, so several tries at the first level call
// StepEight several times.
void MenuCloudJumpEnd::LeaveResult() {
    const CloudJumper* game = GameManager::Instance().cloudJumper.Get();
    if (game && game->level == 0) TutorialManager::Instance().StepEight();
}

// _run is the number noted when the question was asked, which lets the game tell that run from a
// later one. The menu test also refuses when another menu has come to lie over the card.
bool MenuCloudJumpEnd::ContinueOffered(int _run) const {
    const CloudJumper* game = GameManager::Instance().cloudJumper.Get();
    return game && game->CanContinue(_run) && IsPanelShowing() &&
           MenuManager::Instance().CurrentMenu() == this;
}

void MenuCloudJumpEnd::RestartOnClick() {
    AudioManager::Instance().PlayButtonClick();
    const CloudJumper* game = GameManager::Instance().cloudJumper.Get();
    if (!game) return;
    // The question stays up whatever happens beneath it: the back key may have left the run meanwhile, and
    // then neither the advert nor its reward may touch the world.
    const int run = game->RunNumber();
    // The callbacks may outlive the card, so they hold this reference and test it before use.
    const hk::Ref<MenuCloudJumpEnd> self(this);
    MessageBox::Instance().Show(
        kWatchAdTitle, kWatchAdMessage, MsgBoxType::YesNoAd,
        [self, run](MsgBoxResponse _answer) {
            // Checked before the video starts, so no advert plays for a run that has already been
            // left.
            if (_answer != MsgBoxResponse::Yes || !self || !self->ContinueOffered(run)) return;
            VideoRewardHelper::Instance().WatchVideo(
                VideoRewardHelper::RewardType::cloudJumpRevive,
                [self, run] {
                    // Reported before the check, so a video watched to the end is counted even if
                    // the offer has lapsed meanwhile.
                    VideoRewardHelper::Instance().OnVideoWatched();
                    // Asked again because the player may have left the run while the video played.
                    if (!self || !self->ContinueOffered(run)) return;
                    // The card leaves the stack, so the back key goes to the play panel again.
                    MenuManager::Instance().PopMenu(false);
                    // ContinueOffered has just found the game, so the reference needs no test of
                    // its own.
                    GameManager::Instance().cloudJumper->ContinueGame();
                },
                [] { VideoRewardHelper::Instance().OnVideoFailed(); });
        },
        MessageBoxPictures::kContinueOffer);
}

}  // namespace herd

// The result of a Cloud Jumper run, laid over its play panel: won or fallen, the score and the best
// score, the coins picked up, the prize (a play object's gift or a heap of coins), and after a fall the
// offer to carry on for an advert. It saves the best score and, on a win, moves on to the next level. One
// tap on "again" after a fall or "next" after a win starts the next run straight away.
#pragma once

#include "engine/anim/SkeletonAnimator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/IMenu.h"

namespace herd {

class MenuCloudJumpEnd : public IMenu {
public:
    static constexpr const char* kWonTitle = "YOU WON!";
    static constexpr const char* kFallTitle = "...WHOOPS";
    static constexpr const char* kScoreText = "SCORE: ";
    static constexpr const char* kHighscoreText = "HIGHSCORE: ";
    static constexpr const char* kCoinsPrizeText = "+";
    static constexpr const char* kWatchAdTitle = "Watch Ad";
    static constexpr const char* kWatchAdMessage = "Do you want to watch an advert to continue?";
    static constexpr const char* kSleepAnimation = "SleepAnimation";
    // Where the buttons sit: home beside "next" after a win; home, "again" in the middle and the advert's
    // continue after a fall.
    static constexpr hk::Vec2 kHomeBesideNext{-190.0f, 0.0f};
    static constexpr hk::Vec2 kNextBeside{190.0f, 0.0f};
    static constexpr hk::Vec2 kHomeBeside{-370.0f, 0.0f};
    static constexpr hk::Vec2 kAgainBeside{0.0f, 0.0f};
    static constexpr hk::Vec2 kRestartBeside{370.0f, 0.0f};

    hk::Ref<hk::Button> homeBtn, restartBtn, prizeBtn, againBtn, nextBtn;
    hk::Ref<hk::Text> titleText, scoreText, highscoreText, coinsText, coinsPrizeTxt;
    hk::Ref<hk::SkeletonAnimator> creature;

    void Show() override;
    void OnBackButtonPressed() override { BackButtonPressed(); }
    void BackButtonPressed();
    void ReturnToWorld();
    // Offers to carry the fallen run on for an advert.
    void RestartOnClick();
    // "Again" and "next": the card goes and a new run starts on the saved level, the same one after a fall
    // and the next one after a win.
    void PlayOnClick();

protected:
    void Start() override;

private:
    // Leaving the first level's result, however, finishes the tour.
    static void LeaveResult();
    // Run _run has fallen, is still on screen and this card is on top of the menus.
    bool ContinueOffered(int _run) const;
};

}  // namespace herd

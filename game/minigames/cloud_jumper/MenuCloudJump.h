// The panel in front of a Cloud Jumper run: two big jump buttons where a child's thumbs rest, the home
// button, the score, the coins picked up and a line on which the creature's icon climbs to the prize. On a
// gentle run a soft glow breathes behind each jump button whose jump lands on a cloud.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/IMenu.h"

namespace herd {

class MenuCloudJump : public IMenu {
public:
    // The progress line's height stands for a finite level's rows, so its prize sits at the top and the
    // creature's icon climbs the whole line on any level; on the endless level it stands for this many.
    static constexpr float kTimeLineRows = 300.0f;

    hk::Ref<hk::Button> leftBtn, rightBtn, homeBtn;
    hk::Ref<hk::Text> scoreTxt, coinsTxt;
    hk::Ref<hk::Image> creature, prize, timeLine;
    // The glows behind the left and right jump buttons.
    hk::Ref<hk::Image> leftMark, rightMark;
    // How long one breath of a glow takes, and its faintest and strongest.
    static constexpr float kMarkBreathSeconds = 1.6f;
    static constexpr float kMarkFaintest = 0.35f;
    static constexpr float kMarkStrongest = 0.8f;

    void Show() override;
    // The back key leaves the run as the home button does.
    void OnBackButtonPressed() override { HomeButtonOnClick(); }
    // The height on the line of row _rows of the current level, never above the line's top.
    float SetTimeLinePos(float _rows) const;
    void RepositionCreatureIcon(float _newPos);
    void AddScore(int _score);
    void UpdateCoins(int _coins);
    // Which jump buttons glow: the sides whose jump lands on a cloud.
    void MarkSides(bool _left, bool _right);
    void JumpLeftOnClick();
    void JumpRightOnClick();
    void HomeButtonOnClick();

protected:
    void Start() override;
    void Update() override;

private:
    float markTime_ = 0.0f;
};

}  // namespace herd

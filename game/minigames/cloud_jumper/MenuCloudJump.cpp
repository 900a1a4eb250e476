/*
 * Shows the state of a run and turns presses into jumps, while the run itself lives in
 * CloudJumper. Score, coins, icon and glows are pushed in through the public methods; only the
 * length of the level is asked of the game. Buttons and keys go through the same click handlers,
 * so both reach the game in the same way.
 */
#include "game/minigames/cloud_jumper/MenuCloudJump.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/minigames/cloud_jumper/CloudJumper.h"
#include "game/minigames/cloud_jumper/CloudJumperEvents.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioManager.h"

namespace herd {

namespace {
// Sets x to 0 as well, which keeps an icon centred on the line whatever its height.
void PlaceOnLine(hk::Image* _icon, float _y) {
    if (_icon) hk::RectTransform::On(_icon->Object()).SetAnchoredPosition({0.0f, _y});
}
// Asked for at each use and possibly null, so callers check it.
CloudJumper* Game() { return GameManager::Instance().cloudJumper.Get(); }
}  // namespace

void MenuCloudJump::Start() {
    Connect(leftBtn, &MenuCloudJump::JumpLeftOnClick);
    Connect(rightBtn, &MenuCloudJump::JumpRightOnClick);
    Connect(homeBtn, &MenuCloudJump::HomeButtonOnClick);
}

// Clears what the last run left on the panel before it is shown again.
void MenuCloudJump::Show() {
    AddScore(0);
    UpdateCoins(0);
    RepositionCreatureIcon(0.0f);
    // The endless level's prize waits at the top of the line.
    if (const CloudJumper* game = Game()) {
        // Either way the fraction comes to 1: a 50-row level gives 50/50, the endless one 300/300.
        const CloudJumper::Level& level = game->CurrentLevel();
        PlaceOnLine(prize.Get(),
                    SetTimeLinePos(level.isInfinite ? kTimeLineRows : static_cast<float>(level.layerAmount)));
    }
    IMenu::Show();
}

// On a 50-row level, row 20 sits at 20/50, or 0.4 of the line's height. On the endless level row
// 150 is half-way, and from row 300 on the icon stays at the top.
float MenuCloudJump::SetTimeLinePos(float _rows) const {
    if (!timeLine) return 0.0f;
    const CloudJumper* game = Game();
    // A level without rows falls back to kTimeLineRows, which keeps the division below away from
    // zero.
    const bool finite = game && !game->CurrentLevel().isInfinite && game->CurrentLevel().layerAmount > 0;
    const float rows = finite ? static_cast<float>(game->CurrentLevel().layerAmount) : kTimeLineRows;
    const float height = hk::RectTransform::On(timeLine->Object()).Size().y;
    return height * std::clamp(_rows / rows, 0.0f, 1.0f);
}

void MenuCloudJump::RepositionCreatureIcon(float _newPos) {
    PlaceOnLine(creature.Get(), SetTimeLinePos(_newPos));
}

void MenuCloudJump::AddScore(int _score) {
    if (scoreTxt) scoreTxt->text = std::to_string(_score);
}

void MenuCloudJump::UpdateCoins(int _coins) {
    if (coinsTxt) coinsTxt->text = std::to_string(_coins);
}

void MenuCloudJump::MarkSides(bool _left, bool _right) {
    if (leftMark) leftMark->Object().SetActive(_left);
    if (rightMark) rightMark->Object().SetActive(_right);
    // Both glows start again from their faintest, in step with each other.
    markTime_ = 0.0f;
}

void MenuCloudJump::JumpLeftOnClick() {
    if (CloudJumper* game = Game()) game->JumpLeft();
}

void MenuCloudJump::JumpRightOnClick() {
    if (CloudJumper* game = Game()) game->JumpRight();
}

// The home button and the back key both end here.
void MenuCloudJump::HomeButtonOnClick() {
    AnalyticsManager::Instance().LogEvent(AnalyticsEvents::kCloudJumperExit);
    AudioManager::Instance().PlayButtonClick();
    // No coins are paid: what was picked up in a run left half-way is lost.
    GameManager::Instance().ReturnToWorld();
}

void MenuCloudJump::Update() {
    // Unscaled time keeps the glows breathing even when game time is slowed or stopped.
    if (!IsPanelShowing()) return;
    // The glows breathe in from faint, slowly, so they invite without flashing.
    markTime_ += GetTime().unscaledDeltaTime;
    // Runs from 0 to 1 and back in one breath: at 0 s alpha is 0.35, at 0.4 s 0.575, at 0.8 s 0.8,
    // and at 1.6 s 0.35 again.
    const float breath =
        0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * markTime_ / kMarkBreathSeconds);
    const float alpha = kMarkFaintest + (kMarkStrongest - kMarkFaintest) * breath;
    for (hk::Image* mark : {leftMark.Get(), rightMark.Get()})
        if (mark) mark->color.a = alpha;
    // A keyboard plays too: the number pad's 4 and 6, or the arrow keys.
    const hk::Input& input = GetRuntime().GetInput();
    // GetKeyDown answers only in the frame of the press, so holding a key gives one jump.
    if (input.GetKeyDown(hk::Key::Num4) || input.GetKeyDown(hk::Key::Left)) JumpLeftOnClick();
    if (input.GetKeyDown(hk::Key::Num6) || input.GetKeyDown(hk::Key::Right)) JumpRightOnClick();
}

}  // namespace herd

/*
 * Builds the widgets of Cloud Jumper's play panel and result card in code and hands them to the
 * two menus by filling their fields, which is how the menus reach them afterwards. Build and
 * BuildEnd write into a menu whose panel must already exist, because both dereference it at once.
 * AddEndCreature is a separate, later step: it finds the card through the title that BuildEnd
 * made, so it does nothing before that. Creation order matters throughout, since later siblings
 * are drawn over earlier ones.
 */
#include "game/minigames/cloud_jumper/CloudJumperLayout.h"

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "game/creatures/PickupPictures.h"
#include "game/minigames/cloud_jumper/CloudJumperPictures.h"
#include "game/minigames/cloud_jumper/MenuCloudJump.h"
#include "game/minigames/cloud_jumper/MenuCloudJumpEnd.h"
#include "game/ui/CreatureTilePictures.h"
#include "game/ui/MenuPictures.h"
#include "game/ui/MenuStyle.h"
#include "game/ui/MessageBoxPictures.h"

namespace herd {

namespace {

using hk::Vec2;
using S = MenuStyle;

// Anchors are fractions of the parent with y growing upwards, so {0, 1} is the top left corner.
// Offsets from a right or top anchor must therefore be negative to stay inside the panel.
constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kTopMiddle{0.5f, 1.0f};
constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr Vec2 kBottomLeft{0.0f, 0.0f};
constexpr Vec2 kBottomRight{1.0f, 0.0f};
constexpr Vec2 kRightMiddle{1.0f, 0.5f};
// Big enough for a small thumb to find without looking, in the corners the thumbs rest on.
constexpr Vec2 kJumpButtonSize{360.0f, 360.0f};
// Measured from the bottom left corner. The right button and its glow use the same inset with x
// negated, which keeps the two sides mirrored.
constexpr Vec2 kJumpButtonInset{200.0f, 200.0f};
// The soft glow behind a jump button that lands on a cloud, on a gentle run.
constexpr Vec2 kMarkSize{460.0f, 460.0f};
constexpr PanelBuilder::Gradient kMarkGlow{hk::Color::Rgb(255, 252, 214), hk::Color::Rgb(255, 226, 120)};
constexpr Vec2 kHomeSize{210.0f, 210.0f};
constexpr Vec2 kTimeLineSize{36.0f, 400.0f};
constexpr Vec2 kIconSize{110.0f, 110.0f};
constexpr Vec2 kCardSize{1400.0f, 860.0f};
constexpr Vec2 kEndButtonSize{260.0f, 180.0f};
constexpr Vec2 kPlayOnButtonSize{320.0f, 220.0f};
// The creature on the result card stands on its left, as big as in the world.
constexpr Vec2 kEndCreatureAt{-430.0f, -170.0f};
constexpr float kEndCreatureScale = 0.15f;
// This name and CreatureData::SkinNames::C1, used for the icon on the progress line, are set
// separately; change both to keep the same creature in both places.
constexpr const char* kEndCreatureSkin = "C1";

// Returns the button it was given, so one expression can build it, pin it and store it in the
// menu. The position passed at creation is left empty because the pin sets it.
MultiImageButton& Pinned(MultiImageButton& _button, Vec2 _anchor, Vec2 _offset) {
    PanelBuilder::Pin(_button.Object(), _anchor, _offset);
    return _button;
}

// An icon that sits on the progress line: its anchor at the line's foot, so its height is its row.
hk::Image& OnLine(hk::GameObject& _line, const char* _name, const std::string& _picture) {
    hk::Image& icon = PanelBuilder::Picture(_line, _name, {}, kIconSize, _picture);
    // Both anchors are the same point, so the icon keeps its own size instead of stretching with
    // the line. The x of 0.5 centres it across the line's width.
    hk::RectTransform::On(icon.Object()).SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    return icon;
}

// Behind a jump button and hidden until the game shows it.
hk::Image& Mark(hk::GameObject& _panel, const char* _name, Vec2 _anchor, Vec2 _offset) {
    // At 460 units against the button's 360, the glow shows as a rim of 50 units on each side when
    // both are pinned at the same spot.
    hk::Image& glow = PanelBuilder::Shape(_panel, _name, {}, kMarkSize, kMarkGlow, kMarkSize.x * 0.3f);
    PanelBuilder::Pin(glow.Object(), _anchor, _offset);
    // The rim reaches past the button, so it must not catch presses meant for something else.
    glow.raycastTarget = false;
    glow.Object().SetActive(false);
    return glow;
}

}  // namespace

void CloudJumperLayout::Build(MenuCloudJump& _menu) {
    hk::GameObject& panel = *_menu.panel;
    // The glows come before the buttons so that they are drawn behind them; built later, they
    // would cover the arrows.
    _menu.leftMark = Mark(panel, "JumpLeftMark", kBottomLeft, kJumpButtonInset);
    _menu.rightMark = Mark(panel, "JumpRightMark", kBottomRight, {-kJumpButtonInset.x, kJumpButtonInset.y});
    _menu.leftBtn = Pinned(PanelBuilder::PictureButton(panel, "JumpLeftButton", {}, kJumpButtonSize,
                                                       S::kBlueButton, CloudJumperPictures::kJumpLeft),
                           kBottomLeft, kJumpButtonInset);
    _menu.rightBtn = Pinned(PanelBuilder::PictureButton(panel, "JumpRightButton", {}, kJumpButtonSize,
                                                        S::kPinkButton, CloudJumperPictures::kJumpRight),
                            kBottomRight, {-kJumpButtonInset.x, kJumpButtonInset.y});
    _menu.homeBtn = Pinned(
        PanelBuilder::PictureButton(panel, "HomeButton", {}, kHomeSize, S::kQuietButton, MenuPictures::kHome),
        kTopLeft, {130.0f, -130.0f});

    // The corner radius of 80 is half the height of 160, which gives the tile fully round ends.
    // The coins tile does the same.
    hk::GameObject& score =
        PanelBuilder::Shape(panel, "Score", {}, {320.0f, 160.0f}, S::kTile, 80.0f).Object();
    PanelBuilder::Pin(score, kTopMiddle, {0.0f, -110.0f});
    _menu.scoreTxt =
        PanelBuilder::Label(score, "Count", {}, {300.0f, 150.0f}, "0", 110.0f, S::kTitleInk, true);

    hk::GameObject& coins =
        PanelBuilder::Shape(panel, "Coins", {}, {360.0f, 160.0f}, S::kGoldButton, 80.0f).Object();
    PanelBuilder::Pin(coins, kTopRight, {-220.0f, -110.0f});
    // Inside the 360 wide tile the coin covers x from -170 to -50 and the count's label from -50
    // to 150, so they meet without overlapping. Widening either one means moving the other.
    PanelBuilder::Picture(coins, "Coin", {-110.0f, 0.0f}, {120.0f, 120.0f}, PickupPictures::kCoin);
    _menu.coinsTxt =
        PanelBuilder::Label(coins, "Count", {50.0f, 0.0f}, {200.0f, 140.0f}, "0", 96.0f, S::kTextInk, true);

    hk::Image& line =
        PanelBuilder::Shape(panel, "TimeLine", {}, kTimeLineSize, S::kBadge, kTimeLineSize.x * 0.5f);
    // Between the coins and the right jump button, out of the thumb's way.
    PanelBuilder::Pin(line.Object(), kRightMiddle, {-90.0f, 130.0f});
    line.raycastTarget = false;
    _menu.timeLine = line;
    // The gift is made before the creature, so the creature is drawn in front when the two meet on
    // the line.
    _menu.prize = OnLine(line.Object(), "Prize", CloudJumperPictures::kGift);
    _menu.creature =
        OnLine(line.Object(), "Creature", CreatureTilePictures::AdultPicture(CreatureData::SkinNames::C1));
}

// Fills the result card with everything any outcome may need, with the texts left empty for the
// menu to write. As in Build, the widgets are stored in the menu's fields, and the menu's panel
// must exist first.
void CloudJumperLayout::BuildEnd(MenuCloudJumpEnd& _menu) {
    hk::GameObject& panel = *_menu.panel;
    // The backdrop goes in first so that it lies behind the card.
    PanelBuilder::Backdrop(panel);
    hk::GameObject& card = PanelBuilder::Card(panel, kCardSize);
    _menu.titleText =
        PanelBuilder::Label(card, "Title", {0.0f, 320.0f}, {1200.0f, 140.0f}, "", 110.0f, S::kTitleInk, true);
    // Centred at 100 and 560 wide, the label covers x from -180 to 380. That leaves the left of
    // the card to the creature and stays clear of the prize, which starts at 400.
    _menu.scoreText =
        PanelBuilder::Label(card, "Score", {100.0f, 170.0f}, {560.0f, 100.0f}, "", 72.0f, S::kTextInk, true);
    _menu.highscoreText = PanelBuilder::Label(card, "Highscore", {100.0f, 70.0f}, {560.0f, 90.0f}, "", 56.0f,
                                              S::kTextInk, false);
    PanelBuilder::Picture(card, "Coin", {0.0f, -40.0f}, {100.0f, 100.0f}, PickupPictures::kCoin);
    _menu.coinsText =
        PanelBuilder::Label(card, "Coins", {140.0f, -40.0f}, {200.0f, 100.0f}, "", 72.0f, S::kTextInk, true);

    // The prize: a play object's gift to press, or the coins the level paid.
    _menu.prizeBtn = PanelBuilder::PictureButton(card, "PrizeButton", {520.0f, 40.0f}, {240.0f, 240.0f},
                                                 S::kGoldButton, CloudJumperPictures::kGift);
    // Shares its centre with the gift button, so the two would overlap if both were shown.
    _menu.coinsPrizeTxt = PanelBuilder::Label(card, "CoinsPrize", {520.0f, 40.0f}, {260.0f, 140.0f}, "",
                                              84.0f, S::kTitleInk, true);

    hk::GameObject& buttons = PanelBuilder::Area(card, "Buttons", {0.0f, -290.0f}, {800.0f, 200.0f});
    // The positions of all four buttons come from MenuCloudJumpEnd, so a button is moved there;
    // only its size and look are chosen here.
    _menu.homeBtn = PanelBuilder::PictureButton(buttons, "HomeButton", MenuCloudJumpEnd::kHomeBesideNext,
                                                kEndButtonSize, S::kQuietButton, MenuPictures::kHome);
    // The next run, bigger than the others: what a child wants most after a fall or a win.
    _menu.againBtn =
        PanelBuilder::PictureButton(buttons, "AgainButton", MenuCloudJumpEnd::kAgainBeside, kPlayOnButtonSize,
                                    S::kPlayButton, CloudJumperPictures::kAgain);
    _menu.nextBtn =
        PanelBuilder::PictureButton(buttons, "NextButton", MenuCloudJumpEnd::kNextBeside, kPlayOnButtonSize,
                                    S::kPlayButton, CloudJumperPictures::kNext);
    _menu.restartBtn =
        PanelBuilder::PictureButton(buttons, "RestartButton", MenuCloudJumpEnd::kRestartBeside,
                                    kEndButtonSize, S::kGreenButton, MessageBoxPictures::kContinueOffer);
}

void CloudJumperLayout::AddEndCreature(MenuCloudJumpEnd& _menu,
                                       std::shared_ptr<const hk::SkeletonData> _adult) {
    // The card itself is not kept in the menu, so it is reached as the title's parent. Moving the
    // title into a nested area would put the creature there too.
    hk::GameObject* card = _menu.titleText ? _menu.titleText->Object().Parent() : nullptr;
    // Without a card or a skeleton the result card simply has no creature, and the menu's creature
    // field stays as it was.
    if (!card || !_adult) return;
    hk::GameObject& o = card->GetRuntime().CreateObject("Creature", card);
    o.SetLocalPosition(kEndCreatureAt);
    o.SetLocalScale({kEndCreatureScale, kEndCreatureScale});
    auto& animator = o.AddComponent<hk::SkeletonAnimator>();
    // The skeleton data goes in before the skin, because a skin is looked up by name in that data.
    animator.SetSkeletonData(std::move(_adult));
    animator.SetSkin(kEndCreatureSkin);
    animator.raycastTarget = false;
    _menu.creature = animator;
}

}  // namespace herd

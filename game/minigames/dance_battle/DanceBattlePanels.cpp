/*
 * Builds the widgets of the three menus under each menu's panel and stores references to them in
 * the menu's own fields. Each Build method needs the panel to be set already, since it
 * dereferences it at once. StarRow serves all three panels, with empty slots behind the stars in
 * play and result and without them on the level buttons. Positions are offsets with y pointing up,
 * except where Pin ties a widget to a corner or edge of the panel.
 */
#include "game/minigames/dance_battle/DanceBattlePanels.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "game/minigames/dance_battle/DanceBattlePictures.h"
#include "game/ui/MenuPictures.h"
#include "game/ui/MenuStyle.h"
#include "game/ui/PanelBuilder.h"

namespace herd {

namespace {

using hk::Vec2;
using S = MenuStyle;

// Pin's anchors are fractions of the panel, with y = 1 at the top.
constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kTop{0.5f, 1.0f};
constexpr Vec2 kCornerButtonSize{210.0f, 210.0f};

// The play panel's lives along the top.
constexpr float kLivesStarSize = 130.0f;
constexpr float kLivesStarsApart = 150.0f;

// The result card.
constexpr Vec2 kResultCardSize{1240.0f, 800.0f};
constexpr float kResultStarSize = 190.0f;
constexpr float kResultStarsApart = 220.0f;
constexpr Vec2 kResultButtonSize{240.0f, 190.0f};
constexpr Vec2 kRestartSpot{-150.0f, 0.0f};

// The select card: four rows of five levels, the home button under them.
constexpr Vec2 kSelectCardSize{1760.0f, 980.0f};
constexpr size_t kColumns = 5;
constexpr Vec2 kLevelSize{290.0f, 170.0f};
// Distance from centre to centre: 290 by 170 buttons leave gaps of 30 across and 10 down.
constexpr Vec2 kLevelsApart{320.0f, 180.0f};
// The rows sit at 350, 170, -10 and -190. The last one ends at -275, which leaves 40 above the
// home button, whose top edge is at -315. A further row or a larger step would run into it.
constexpr float kTopRowY = 350.0f;
constexpr float kLevelStarSize = 58.0f;
constexpr hk::Color kEmptyStarTint{0.35f, 0.3f, 0.5f, 0.35f};

// Three stars in a row. Where stars come and go (lives, a result), each sits on a faint empty star, so a
// missing one still shows as a gap to fill.
std::vector<hk::Ref<hk::GameObject>> StarRow(hk::GameObject& _parent, float _y, float _size, float _apart,
                                             bool _withSlots) {
    // The result holds the gold stars from left to right and never the slots, so hiding a returned
    // star leaves its slot in view.
    std::vector<hk::Ref<hk::GameObject>> stars;
    for (size_t i = 0; i < DanceBattlePanels::kStars; ++i) {
        // Subtracting one centres a row of exactly three: the lives, 150 apart, land at -150, 0
        // and 150. Another kStars would need another offset.
        const float x = (static_cast<float>(i) - 1.0f) * _apart;
        const std::string name = "Star" + std::to_string(i);
        hk::GameObject* holder = &_parent;
        Vec2 at{x, _y};
        if (_withSlots) {
            hk::Image& slot =
                PanelBuilder::Picture(_parent, name + "Slot", at, {_size, _size}, DanceBattlePictures::kStar);
            slot.color = kEmptyStarTint;
            // The star becomes a child of its slot, so its own offset drops to zero; keeping the
            // old one would shift it twice.
            holder = &slot.Object();
            at = {};
        }
        stars.emplace_back(
            PanelBuilder::Picture(*holder, name, at, {_size, _size}, DanceBattlePictures::kStar).Object());
    }
    return stars;
}

// Builds one level's button and returns the parts the select menu works with. Index 7 gives row 1,
// column 2, so it sits at x = 0, y = 170 and is named and labelled with 8.
MenuDanceBattleSelect::BattleBtns LevelButton(hk::GameObject& _card, size_t _index) {
    const size_t row = _index / kColumns, column = _index % kColumns;
    // Subtracting 2 puts the middle one of five columns at x = 0, so this constant belongs to
    // kColumns.
    const Vec2 at{(static_cast<float>(column) - 2.0f) * kLevelsApart.x,
                  kTopRowY - static_cast<float>(row) * kLevelsApart.y};
    const std::string number = std::to_string(_index + 1);
    hk::Image& face = PanelBuilder::Shape(_card, DanceBattlePanels::kLevelButtonPrefix + number, at,
                                          kLevelSize, S::kPinkButton, 46.0f);
    hk::GameObject& o = face.Object();
    MenuDanceBattleSelect::BattleBtns entry;
    entry.btn = o.AddComponent<hk::Button>();
    PanelBuilder::Label(o, "Number", {-30.0f, 26.0f}, {200.0f, 100.0f}, number, 84.0f, S::kWhiteInk, true);
    // This menu keeps the stars' Image components, not their objects, hence the conversion. No
    // slots are made, so an unearned star has nothing behind it.
    for (const auto& star : StarRow(o, -48.0f, kLevelStarSize, 64.0f, false))
        entry.stars.emplace_back(star->GetComponent<hk::Image>());
    entry.medal =
        PanelBuilder::Picture(o, "Medal", {100.0f, 34.0f}, {84.0f, 84.0f}, DanceBattlePictures::kMedal)
            .Object();
    // Shares the medal's spot at the button's right, so the two overlap if both are shown.
    entry.padlock =
        PanelBuilder::Picture(o, "Padlock", {100.0f, 34.0f}, {90.0f, 90.0f}, MenuPictures::kPadlock).Object();
    return entry;
}

}  // namespace

void DanceBattlePanels::BuildPlay(MenuDanceBattle& _menu) {
    hk::GameObject& panel = *_menu.panel;
    MultiImageButton& home = PanelBuilder::PictureButton(panel, "HomeButton", {}, kCornerButtonSize,
                                                         S::kQuietButton, MenuPictures::kHome);
    PanelBuilder::Pin(home.Object(), kTopLeft, {130.0f, -130.0f});
    _menu.homeBtn = home;
    hk::GameObject& lives = PanelBuilder::Area(panel, "Lives", {}, {500.0f, 160.0f});
    PanelBuilder::Pin(lives, kTop, {0.0f, -110.0f});
    // Index 0 is the leftmost life.
    _menu.stars = StarRow(lives, 0.0f, kLivesStarSize, kLivesStarsApart, true);
    // Nothing writes the coin text during a battle; it is there for whoever wants to show coins.
    _menu.coinsTxt = PanelBuilder::Label(panel, "Coins", {}, {300.0f, 120.0f}, "", 80.0f, S::kWhiteInk, true);
    PanelBuilder::Pin(_menu.coinsTxt->Object(), {1.0f, 1.0f}, {-200.0f, -110.0f});
}

void DanceBattlePanels::BuildResult(MenuDanceBattleEnd& _menu) {
    hk::GameObject& panel = *_menu.panel;
    PanelBuilder::Backdrop(panel);
    // At 1.3 times its painted size the confetti is 1820 by 910, wider than the 1240 card, so it
    // shows on both sides of it. It is made before the card, as the backdrop is made before both.
    _menu.confetti =
        PanelBuilder::Picture(panel, "Confetti", {0.0f, 80.0f}, DanceBattlePictures::kConfettiSize * 1.3f,
                              DanceBattlePictures::kConfetti)
            .Object();
    hk::GameObject& card = PanelBuilder::Card(panel, kResultCardSize);
    _menu.winTxt =
        PanelBuilder::Label(card, "Result", {0.0f, 290.0f}, {1160.0f, 140.0f}, "", 80.0f, S::kTitleInk, true);
    _menu.stars = StarRow(card, 100.0f, kResultStarSize, kResultStarsApart, true);
    PanelBuilder::Picture(card, "Coin", {-90.0f, -80.0f}, {120.0f, 120.0f}, MenuPictures::kCoin);
    _menu.coinsTxt =
        PanelBuilder::Label(card, "Coins", {70.0f, -80.0f}, {220.0f, 120.0f}, "0", 96.0f, S::kTextInk, true);
    hk::GameObject& buttons = PanelBuilder::Area(card, "Buttons", {0.0f, -260.0f}, {600.0f, 200.0f});
    _menu.homeBtn = PanelBuilder::PictureButton(buttons, "HomeButton", {}, kResultButtonSize, S::kQuietButton,
                                                MenuPictures::kHome);
    _menu.restartBtn = PanelBuilder::PictureButton(buttons, "RestartButton", kRestartSpot, kResultButtonSize,
                                                   S::kPlayButton, MenuPictures::kPlay);
}

void DanceBattlePanels::BuildSelect(MenuDanceBattleSelect& _menu) {
    hk::GameObject& panel = *_menu.panel;
    PanelBuilder::Backdrop(panel);
    hk::GameObject& card = PanelBuilder::Card(panel, kSelectCardSize);
    // Buttons are appended in level order, so battleBtns[i] stands for level index i. That holds
    // only if the list is empty at the start, so build a menu once.
    for (size_t i = 0; i < DanceBattle::kLevelCount; ++i) _menu.battleBtns.push_back(LevelButton(card, i));
    _menu.homeBtn = PanelBuilder::PictureButton(card, "HomeButton", {0.0f, -390.0f}, {240.0f, 150.0f},
                                                S::kQuietButton, MenuPictures::kHome);
}

}  // namespace herd

#include "game/ui/WorldViewLayout.h"

#include <algorithm>
#include <string>

#include "engine/physics/TriggerBox.h"
#include "engine/ui/RectTransform.h"
#include "game/creatures/CreaturePictures.h"
#include "game/ui/MenuPictures.h"
#include "game/ui/MenuStyle.h"
#include "game/ui/MessageBoxPictures.h"
#include "game/ui/PopupPictures.h"

namespace herd {

namespace {

using hk::Vec2;
using S = MenuStyle;

constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr Vec2 kBottomLeft{0.0f, 0.0f};
constexpr Vec2 kBottomRight{1.0f, 0.0f};
constexpr Vec2 kCornerButtonSize{210.0f, 210.0f};
// The buttons along the bottom stand below the floor line (210 canvas units up from the bottom), so
// none covers a play object standing on it, wherever the world is panned.
constexpr Vec2 kBottomButtonSize{200.0f, 200.0f};
constexpr float kBottomRowY = 102.0f;
constexpr float kFoodRowY = 100.0f;
constexpr Vec2 kFoodSize{190.0f, 190.0f};
// Food hangs from its top right corner, where it goes back to after every drag.
constexpr Vec2 kFoodPivot{1.0f, 1.0f};
constexpr float kFoodPictureShare = 0.8f;
// The minigame select's entries: this big and this far apart, as long as they fit the card's width.
constexpr Vec2 kGameSize{560.0f, 520.0f};
constexpr float kGameApart = 640.0f;
constexpr float kGameGap = 80.0f;
constexpr float kGamesWidth = 1300.0f;
constexpr const char* kGameButtonSuffix = "Button";

// A food item in a soft bubble: what the player drags to a creature. Hidden until someone can eat it.
hk::Ref<Food> AddFood(hk::GameObject& _panel, const char* _name, Vec2 _centre, Food::FoodType _type,
                      const char* _picture) {
    // A corner radius of half the width, 95 of 190, turns the square into a circle.
    hk::Image& bubble = PanelBuilder::Shape(_panel, _name, {}, kFoodSize, S::kBubble, kFoodSize.x * 0.5f);
    hk::GameObject& o = bubble.Object();
    hk::RectTransform& rect = *o.GetComponent<hk::RectTransform>();
    rect.SetPivot(kFoodPivot);
    // Pinning places the pivot, which is the top right corner, so half the size is added to the
    // wanted centre: a centre of 140, 140 pins the corner at 235, 235.
    PanelBuilder::Pin(o, kBottomLeft, _centre + Vec2{kFoodSize.x * 0.5f, kFoodSize.y * 0.5f});
    PanelBuilder::Picture(o, "Picture", {}, kFoodSize * kFoodPictureShare, _picture);
    o.SetTag(Food::kTag);
    // The box is measured from the pivot too, so it is shifted back by half the size to lie over
    // the bubble. Changing the pivot means changing this shift and the pin above.
    o.AddComponent<hk::TriggerBox>(kFoodSize, Vec2{-kFoodSize.x * 0.5f, -kFoodSize.y * 0.5f});
    Food& food = o.AddComponent<Food>();
    food.foodType = _type;
    o.SetActive(false);
    return food;
}

MultiImageButton& CornerButton(hk::GameObject& _panel, const char* _name, Vec2 _anchor, Vec2 _offset,
                               const PanelBuilder::Gradient& _colors, const char* _picture,
                               Vec2 _size = kCornerButtonSize) {
    MultiImageButton& button = PanelBuilder::PictureButton(_panel, _name, {}, _size, _colors, _picture);
    PanelBuilder::Pin(button.Object(), _anchor, _offset);
    return button;
}

// The coin count on a golden pill, with the advert sign that says a tap brings more. The count's box holds
// five digits on one line between the coin and the sign.
void BuildCoins(MenuWorldView& _menu, hk::GameObject& _panel) {
    // The radius of 85 is half the height, which gives the pill fully round ends.
    hk::GameObject& pill =
        PanelBuilder::Shape(_panel, "CoinsButton", {}, {600.0f, 170.0f}, S::kGoldButton, 85.0f).Object();
    PanelBuilder::Pin(pill, kTopRight, {-340.0f, -115.0f});
    hk::Image& coin =
        PanelBuilder::Picture(pill, "Coin", {-215.0f, 0.0f}, {140.0f, 140.0f}, MenuPictures::kCoin);
    // The box reaches from -145 to 145. The coin ends at -145 and the sign begins at 165, so a
    // wider count would run into the coin first.
    hk::Text& count =
        PanelBuilder::Label(pill, "Count", {0.0f, 0.0f}, {290.0f, 140.0f}, "0", 80.0f, S::kTextInk, true);
    hk::Image& advert =
        PanelBuilder::Picture(pill, "More", {220.0f, 0.0f}, {110.0f, 110.0f}, MessageBoxPictures::kAdvert);
    // The coin, count and sign are listed along with the pill, so the button treats all four as
    // its graphics and not just the background.
    pill.AddComponent<MultiImageTargetGraphics>().SetTargetGraphics(
        {pill.GetComponent<hk::Image>(), &coin, &count, &advert});
    _menu.coinsBtn = pill.AddComponent<MultiImageButton>();
    _menu.coinsTxt = count;
}

}  // namespace

void WorldViewLayout::Build(MenuWorldView& _menu) {
    hk::GameObject& panel = *_menu.panel;
    _menu.mainMenuBtn =
        CornerButton(panel, "HomeButton", kTopLeft, {130.0f, -130.0f}, S::kQuietButton, MenuPictures::kHome);
    BuildCoins(_menu, panel);
    _menu.creatureCollectionBtn = CornerButton(panel, "ShopButton", kBottomRight, {-140.0f, kBottomRowY},
                                               S::kPinkButton, MenuPictures::kShop, kBottomButtonSize);
    _menu.minigamesBtn = CornerButton(panel, "GamesButton", kBottomRight, {-380.0f, kBottomRowY},
                                      S::kBlueButton, MenuPictures::kGames, kBottomButtonSize);
    _menu.creatureCollectionBtn->Object().SetActive(false);
    _menu.minigamesBtn->Object().SetActive(false);
    _menu.babyFood =
        AddFood(panel, kBabyFoodName, {140.0f, kFoodRowY}, Food::FoodType::Baby, CreaturePictures::kBottle);
    _menu.adultFood =
        AddFood(panel, kAdultFoodName, {360.0f, kFoodRowY}, Food::FoodType::Adult, PopupPictures::kApple);
}

void WorldViewLayout::BuildMinigameSelect(MenuMinigameSelect& _menu,
                                          std::span<const MinigameMenus* const> _minigames) {
    hk::GameObject& panel = *_menu.panel;
    PanelBuilder::Backdrop(panel);
    hk::GameObject& card = PanelBuilder::Card(panel, {1400.0f, 820.0f});
    // Side by side across the card, each locked until its minigame is unlocked; two fill it, more share it.
    const float count = static_cast<float>(_minigames.size());
    const float apart = std::min(kGameApart, kGamesWidth / count);
    const hk::Vec2 size{std::min(kGameSize.x, apart - kGameGap), kGameSize.y};
    for (size_t i = 0; i < _minigames.size(); ++i) {
        const MinigameMenus& minigame = *_minigames[i];
        const float x = (static_cast<float>(i) - (count - 1.0f) * 0.5f) * apart;
        MultiImageButton& button =
            PanelBuilder::PictureButton(card, std::string(minigame.name) + kGameButtonSuffix, {x, 60.0f},
                                        size, minigame.selectColors, minigame.selectPicture);
        button.SetInteractable(false);
        _menu.games.push_back({button, minigame.unlocked, minigame.open});
    }
    _menu.homeBtn = PanelBuilder::PictureButton(card, "HomeButton", {0.0f, -300.0f}, {240.0f, 170.0f},
                                                S::kQuietButton, MenuPictures::kHome);
}

}  // namespace herd

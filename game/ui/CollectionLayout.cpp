/*
 * Builds the collection's cards and stores references to their controls in the menus that drive
 * them. Both public builders lay a backdrop and card on the menu's panel, which must already be
 * set, then add the tab row and close button. The shop goes on to a grid of tiles indexed like its
 * creatures; the other builder returns its card for the caller to fill. Positions are measured
 * from the middle of the parent, with y upwards.
 */
#include "game/ui/CollectionLayout.h"

#include <algorithm>

#include "game/ui/CreatureTilePictures.h"
#include "game/ui/MenuPictures.h"
#include "game/ui/MenuStyle.h"
#include "game/ui/MessageBoxPictures.h"
#include "game/ui/PopupPictures.h"

namespace herd {

namespace {

using hk::Vec2;
using S = MenuStyle;

constexpr Vec2 kCardSize{1600.0f, 920.0f};
constexpr float kTabsY = 360.0f;
constexpr Vec2 kTabSize{240.0f, 150.0f};
constexpr float kTabsApart = 260.0f;
// Tab centres run -560, -300, -40, 220. A fifth, at 480, would reach x 600 and overlap the close
// button, whose left edge is at 570.
constexpr float kFirstTabX = -560.0f;
constexpr Vec2 kCloseAt{660.0f, 360.0f};
constexpr Vec2 kCloseSize{180.0f, 150.0f};
// The tiles fill the card below the tabs.
constexpr float kTilesTop = 280.0f;
// From 280 this reaches down to -440, 20 above the card's lower edge, and holds two rows of full
// size.
constexpr float kTilesHeight = 720.0f;
constexpr Vec2 kTileSize{270.0f, 320.0f};
constexpr float kTilePitchX = 300.0f;
constexpr float kTilePitchY = 360.0f;

using Tab = CollectionLayout::Tab;

// The row of tabs on a card: the one showing lit and larger, the others buttons; then the close button.
void BuildTabs(MenuCollectionTab& _menu, hk::GameObject& _card, std::span<const Tab> _tabs, size_t _showing) {
    // Entries keep the indexes of _tabs. The lit tab's entry stays null because it gets no button,
    // so code walking the list has to skip it.
    _menu.tabBtns.assign(_tabs.size(), nullptr);
    for (size_t i = 0; i < _tabs.size(); ++i) {
        const Vec2 at{kFirstTabX + kTabsApart * static_cast<float>(i), kTabsY};
        if (i == _showing) {
            hk::GameObject& lit =
                PanelBuilder::Shape(_card, _tabs[i].name, at, kTabSize * 1.1f, S::kTabOn, 50.0f).Object();
            PanelBuilder::Picture(lit, "Picture", {}, {130.0f, 130.0f}, _tabs[i].picture);
            continue;
        }
        _menu.tabBtns[i] =
            PanelBuilder::PictureButton(_card, _tabs[i].name, at, kTabSize, S::kTabOff, _tabs[i].picture);
    }
    _menu.backBtn = PanelBuilder::PictureButton(_card, "CloseButton", kCloseAt, kCloseSize, S::kRedButton,
                                                MessageBoxPictures::kCross);
}

hk::GameObject& PopupCard(IMenu& _menu) {
    PanelBuilder::Backdrop(*_menu.panel);
    return PanelBuilder::Card(*_menu.panel, kCardSize);
}

// One creature's tile: its picture, and the price on a green badge with a coin.
PurchaseCreatures BuildTile(hk::GameObject& _card, size_t _index, Vec2 _centre, float _scale,
                            const CreatureData* _record) {
    PurchaseCreatures tile;
    // A tile past the last creature has no record; its picture names stay as PurchaseCreatures
    // sets them and it is built all the same.
    if (_record) {
        tile.egg = CreatureTilePictures::EggPicture(_record->skinName);
        tile.adult = CreatureTilePictures::AdultPicture(_record->skinName);
    }
    // Everything inside the tile shrinks by the same factor; _centre arrives with the scale
    // already worked in.
    const auto scaled = [_scale](Vec2 _v) { return _v * _scale; };
    hk::Image& face = PanelBuilder::Shape(_card, CollectionLayout::kTilePrefix + std::to_string(_index),
                                          _centre, scaled(kTileSize), S::kTile, 50.0f * _scale);
    hk::GameObject& o = face.Object();
    tile.icon = PanelBuilder::Picture(o, "Icon", scaled({0.0f, 35.0f}), scaled({230.0f, 230.0f}), tile.egg);
    hk::Image& badge = PanelBuilder::Shape(o, "Badge", scaled({0.0f, -115.0f}), scaled({230.0f, 76.0f}),
                                           S::kBadge, 38.0f * _scale);
    hk::Image& coin = PanelBuilder::Picture(badge.Object(), "Coin", scaled({-80.0f, 0.0f}),
                                            scaled({62.0f, 62.0f}), MenuPictures::kCoin);
    tile.greenBtn = badge.Object();
    badge.Object().SetActive(false);
    // The price hangs on the tile, not on the badge, so hiding the badge takes the coin away but
    // leaves the price.
    tile.priceTxt = PanelBuilder::Label(o, "Price", scaled({22.0f, -115.0f}), scaled({150.0f, 70.0f}), "",
                                        56.0f * _scale, S::kTextInk, true);
    // The parents of an egg that only breeding gives, where the price would be: mother + father.
    hk::GameObject& parents =
        PanelBuilder::Area(o, "Parents", scaled({0.0f, -105.0f}), scaled({250.0f, 110.0f}));
    tile.parentA =
        PanelBuilder::Picture(parents, "ParentA", scaled({-72.0f, 0.0f}), scaled({110.0f, 110.0f}), {});
    tile.parentB =
        PanelBuilder::Picture(parents, "ParentB", scaled({72.0f, 0.0f}), scaled({110.0f, 110.0f}), {});
    PanelBuilder::Label(parents, "Plus", {}, scaled({40.0f, 70.0f}), "+", 56.0f * _scale, S::kTextInk, true);
    parents.SetActive(false);
    tile.parents = parents;
    o.AddComponent<MultiImageTargetGraphics>().SetTargetGraphics(
        {&face, tile.icon.Get(), &badge, &coin, tile.priceTxt.Get()});
    tile.creaturePurchaseBtn = o.AddComponent<MultiImageButton>();
    return tile;
}

}  // namespace

// The shop is lit as tab 0, so it must come first in _tabs. Tiles are appended without clearing
// the list, so call this once per menu.
void CollectionLayout::BuildShop(MenuCreatureCollectionPopup& _shop, std::span<const Tab> _tabs,
                                 std::span<const CreatureData> _creatures) {
    hk::GameObject& card = PopupCard(_shop);
    BuildTabs(_shop, card, _tabs, 0);

    const size_t count = std::max(CollectionLayout::kMinTiles, _creatures.size());
    // Rounds up: 10 tiles give 14 / 5 = 2 rows, 11 give 15 / 5 = 3. Two rows need 720 and keep
    // scale 1; three need 1080 and get 0.667.
    const size_t rows = (count + CollectionLayout::kTilesPerRow - 1) / CollectionLayout::kTilesPerRow;
    // More rows than fit shrink every tile alike.
    const float scale = std::min(1.0f, kTilesHeight / (kTilePitchY * static_cast<float>(rows)));
    for (size_t i = 0; i < count; ++i) {
        const size_t column = i % CollectionLayout::kTilesPerRow, row = i / CollectionLayout::kTilesPerRow;
        const float middle = static_cast<float>(CollectionLayout::kTilesPerRow - 1) * 0.5f;
        // Columns stay at -600, -300, 0, 300 and 600 whatever the scale; the row pitch shrinks
        // with it. Two rows sit at y 100 and -260, three at 160, -80 and -320.
        const Vec2 centre{kTilePitchX * (static_cast<float>(column) - middle),
                          kTilesTop - kTilePitchY * scale * (static_cast<float>(row) + 0.5f)};
        _shop.creaturePurchaseBtns.push_back(
            BuildTile(card, i, centre, scale, i < _creatures.size() ? &_creatures[i] : nullptr));
    }
}

hk::GameObject& CollectionLayout::BuildCollection(MenuCollectionTab& _menu, std::span<const Tab> _tabs,
                                                  size_t _showing) {
    hk::GameObject& card = PopupCard(_menu);
    BuildTabs(_menu, card, _tabs, _showing);
    return card;
}

}  // namespace herd

#include "game/ui/CollectionLayout.h"

#include <algorithm>
#include <array>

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
constexpr float kFirstTabX = -560.0f;
constexpr Vec2 kCloseAt{660.0f, 360.0f};
constexpr Vec2 kCloseSize{180.0f, 150.0f};
// The tiles fill the card below the tabs.
constexpr float kTilesTop = 280.0f;
constexpr float kTilesHeight = 720.0f;
constexpr Vec2 kTileSize{270.0f, 320.0f};
constexpr float kTilePitchX = 300.0f;
constexpr float kTilePitchY = 360.0f;

enum class Tab { Creatures = 0, Dance = 1, Formation = 2 };

struct TabButtons {
    hk::Ref<hk::Button> creatures, dance, formation, close;
};

// The row of tabs on a card: the one showing lit and larger, the others buttons.
TabButtons BuildTabs(hk::GameObject& _card, Tab _showing) {
    struct Entry {
        Tab tab;
        const char* name;
        const char* picture;
    };
    const Entry entries[] = {{Tab::Creatures, "CreaturesTab", PopupPictures::kCreaturesTab},
                             {Tab::Dance, "DanceTab", PopupPictures::kDanceTab},
                             {Tab::Formation, "FormationTab", PopupPictures::kFormationTab}};
    TabButtons out;
    for (const Entry& e : entries) {
        const Vec2 at{kFirstTabX + kTabsApart * static_cast<float>(e.tab), kTabsY};
        if (e.tab == _showing) {
            hk::GameObject& lit =
                PanelBuilder::Shape(_card, e.name, at, kTabSize * 1.1f, S::kTabOn, 50.0f).Object();
            PanelBuilder::Picture(lit, "Picture", {}, {130.0f, 130.0f}, e.picture);
            continue;
        }
        hk::Ref<hk::Button> button =
            PanelBuilder::PictureButton(_card, e.name, at, kTabSize, S::kTabOff, e.picture);
        (e.tab == Tab::Creatures ? out.creatures : e.tab == Tab::Dance ? out.dance : out.formation) = button;
    }
    out.close = PanelBuilder::PictureButton(_card, "CloseButton", kCloseAt, kCloseSize, S::kRedButton,
                                            MessageBoxPictures::kCross);
    return out;
}

hk::GameObject& PopupCard(IMenu& _menu) {
    PanelBuilder::Backdrop(*_menu.panel);
    return PanelBuilder::Card(*_menu.panel, kCardSize);
}

// One creature's tile: its picture, and the price on a green badge with a coin.
PurchaseCreatures BuildTile(hk::GameObject& _card, size_t _index, Vec2 _centre, float _scale,
                            const CreatureData* _record) {
    PurchaseCreatures tile;
    if (_record) {
        tile.egg = CreatureTilePictures::EggPicture(_record->skinName);
        tile.adult = CreatureTilePictures::AdultPicture(_record->skinName);
    }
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

void BuildShop(MenuCreatureCollectionPopup& _shop, std::span<const CreatureData> _creatures) {
    hk::GameObject& card = PopupCard(_shop);
    const TabButtons tabs = BuildTabs(card, Tab::Creatures);
    _shop.danceBtn = tabs.dance;
    _shop.formationsBtn = tabs.formation;
    _shop.backBtn = tabs.close;

    const size_t count = std::max(CollectionLayout::kMinTiles, _creatures.size());
    const size_t rows = (count + CollectionLayout::kTilesPerRow - 1) / CollectionLayout::kTilesPerRow;
    // More rows than fit shrink every tile alike.
    const float scale = std::min(1.0f, kTilesHeight / (kTilePitchY * static_cast<float>(rows)));
    for (size_t i = 0; i < count; ++i) {
        const size_t column = i % CollectionLayout::kTilesPerRow, row = i / CollectionLayout::kTilesPerRow;
        const float middle = static_cast<float>(CollectionLayout::kTilesPerRow - 1) * 0.5f;
        const Vec2 centre{kTilePitchX * (static_cast<float>(column) - middle),
                          kTilesTop - kTilePitchY * scale * (static_cast<float>(row) + 0.5f)};
        _shop.creaturePurchaseBtns.push_back(
            BuildTile(card, i, centre, scale, i < _creatures.size() ? &_creatures[i] : nullptr));
    }
}

// Where the three unicorns of each formation tile stand, in tile units: a line, a V, a triangle, a
// column, a slope, a zigzag, an arrow and a ring.
constexpr std::array<std::array<Vec2, 3>, CollectionLayout::kComingTiles> kFormations{{
    {Vec2{-80.0f, 0.0f}, Vec2{0.0f, 0.0f}, Vec2{80.0f, 0.0f}},
    {Vec2{-80.0f, 60.0f}, Vec2{0.0f, -40.0f}, Vec2{80.0f, 60.0f}},
    {Vec2{-70.0f, -50.0f}, Vec2{0.0f, 60.0f}, Vec2{70.0f, -50.0f}},
    {Vec2{0.0f, 90.0f}, Vec2{0.0f, 0.0f}, Vec2{0.0f, -90.0f}},
    {Vec2{-80.0f, -70.0f}, Vec2{0.0f, 0.0f}, Vec2{80.0f, 70.0f}},
    {Vec2{-80.0f, -50.0f}, Vec2{0.0f, 50.0f}, Vec2{80.0f, -50.0f}},
    {Vec2{-60.0f, 70.0f}, Vec2{60.0f, 0.0f}, Vec2{-60.0f, -70.0f}},
    {Vec2{0.0f, 70.0f}, Vec2{-70.0f, -40.0f}, Vec2{70.0f, -40.0f}},
}};
constexpr std::array<CreatureData::SkinNames, CollectionLayout::kComingTiles> kSkins{
    CreatureData::SkinNames::C1, CreatureData::SkinNames::C2, CreatureData::SkinNames::C3,
    CreatureData::SkinNames::C4, CreatureData::SkinNames::C5, CreatureData::SkinNames::C6,
    CreatureData::SkinNames::C7, CreatureData::SkinNames::C8};
constexpr PanelBuilder::Gradient kComingTile{hk::Color::Rgb(236, 234, 242), hk::Color::Rgb(212, 208, 224)};
// What is still to come is drawn faded to grey.
constexpr hk::Color kGreyed = hk::Color::Rgb(150, 148, 170, 150);
constexpr Vec2 kComingTileSize{330.0f, 300.0f};
constexpr Vec2 kComingPitch{360.0f, 330.0f};

// The dance and formation collections show what they will hold, greyed with a padlock: the unicorns that
// will dance, and the shapes a flock will stand in.
template <class M>
void BuildCollection(M& _menu, Tab _tab, hk::Ref<hk::Button>& _otherTab) {
    hk::GameObject& card = PopupCard(_menu);
    const TabButtons tabs = BuildTabs(card, _tab);
    _menu.creaturesBtn = tabs.creatures;
    _otherTab = _tab == Tab::Dance ? tabs.formation : tabs.dance;
    _menu.backBtn = tabs.close;
    constexpr size_t kPerRow = CollectionLayout::kComingTiles / 2;
    for (size_t i = 0; i < CollectionLayout::kComingTiles; ++i) {
        const float column = static_cast<float>(i % kPerRow) - static_cast<float>(kPerRow - 1) * 0.5f;
        const float row = static_cast<float>(i / kPerRow);
        hk::Image& tile = PanelBuilder::Shape(card, CollectionLayout::kComingPrefix + std::to_string(i),
                                              {kComingPitch.x * column, 100.0f - kComingPitch.y * row},
                                              kComingTileSize, kComingTile, 50.0f);
        tile.raycastTarget = false;
        const std::string unicorn = CreatureTilePictures::AdultPicture(kSkins[i]);
        if (_tab == Tab::Dance) {
            PanelBuilder::Picture(tile.Object(), "Dancer", {0.0f, 10.0f}, {230.0f, 230.0f}, unicorn).color =
                kGreyed;
        } else {
            for (const Vec2 at : kFormations[i])
                PanelBuilder::Picture(tile.Object(), "Member", at, {110.0f, 110.0f}, unicorn).color = kGreyed;
        }
        PanelBuilder::Picture(tile.Object(), "Padlock", {120.0f, -105.0f}, {80.0f, 80.0f},
                              MenuPictures::kPadlock);
    }
}

}  // namespace

void CollectionLayout::Build(MenuCreatureCollectionPopup& _shop, MenuDanceCollectionPopup& _dances,
                             MenuFormationCollectionPopup& _formations,
                             std::span<const CreatureData> _creatures) {
    BuildShop(_shop, _creatures);
    BuildCollection(_dances, Tab::Dance, _dances.formationBtn);
    BuildCollection(_formations, Tab::Formation, _formations.danceBtn);
}

}  // namespace herd

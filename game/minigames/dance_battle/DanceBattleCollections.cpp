/*
 * Builds the collection's dances card and formations card and links them with the creature shop's.
 * Build makes each menu, has CollectionLayout lay out its card and lets FillCard put the locked
 * tiles on it; then it records both menus in the MenuManager and ties together the tab buttons of
 * the three rows. After that, the popups' click handlers go through the MenuManager singleton's
 * Display methods to the menu of the chosen tab. The creature collection menu and its tab buttons
 * must exist before Build runs, because Build reads them.
 */
#include "game/minigames/dance_battle/DanceBattleCollections.h"

#include <array>
#include <string>

#include "game/core/CreatureData.h"
#include "game/minigames/dance_battle/MenuDanceCollectionPopup.h"
#include "game/minigames/dance_battle/MenuFormationCollectionPopup.h"
#include "game/ui/CreatureTilePictures.h"
#include "game/ui/MenuCreatureCollectionPopup.h"
#include "game/ui/MenuFactory.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuPictures.h"
#include "game/ui/PanelBuilder.h"

namespace herd {

namespace {

using hk::Vec2;
constexpr size_t kComingTiles = DanceBattleCollections::kComingTiles;

// Where the three unicorns of each formation tile stand, in tile units: a line, a V, a triangle, a
// column, a slope, a zigzag, an arrow and a ring.
constexpr std::array<std::array<Vec2, 3>, kComingTiles> kFormations{{
    {Vec2{-80.0f, 0.0f}, Vec2{0.0f, 0.0f}, Vec2{80.0f, 0.0f}},
    {Vec2{-80.0f, 60.0f}, Vec2{0.0f, -40.0f}, Vec2{80.0f, 60.0f}},
    {Vec2{-70.0f, -50.0f}, Vec2{0.0f, 60.0f}, Vec2{70.0f, -50.0f}},
    {Vec2{0.0f, 90.0f}, Vec2{0.0f, 0.0f}, Vec2{0.0f, -90.0f}},
    {Vec2{-80.0f, -70.0f}, Vec2{0.0f, 0.0f}, Vec2{80.0f, 70.0f}},
    {Vec2{-80.0f, -50.0f}, Vec2{0.0f, 50.0f}, Vec2{80.0f, -50.0f}},
    {Vec2{-60.0f, 70.0f}, Vec2{60.0f, 0.0f}, Vec2{-60.0f, -70.0f}},
    {Vec2{0.0f, 70.0f}, Vec2{-70.0f, -40.0f}, Vec2{70.0f, -40.0f}},
}};
// Shares its index with kFormations: tile i shows this skin as a single dancer on one card and
// three times over in formation i on the other. Both arrays are sized by kComingTiles, so a change
// to that count means changing both.
constexpr std::array<CreatureData::SkinNames, kComingTiles> kSkins{
    CreatureData::SkinNames::C1, CreatureData::SkinNames::C2, CreatureData::SkinNames::C3,
    CreatureData::SkinNames::C4, CreatureData::SkinNames::C5, CreatureData::SkinNames::C6,
    CreatureData::SkinNames::C7, CreatureData::SkinNames::C8};
constexpr PanelBuilder::Gradient kComingTile{hk::Color::Rgb(236, 234, 242), hk::Color::Rgb(212, 208, 224)};
// What is still to come is drawn faded to grey.
constexpr hk::Color kGreyed = hk::Color::Rgb(150, 148, 170, 150);
constexpr Vec2 kComingTileSize{330.0f, 300.0f};
// From tile centre to tile centre. With tiles of 330 by 300 this leaves a gap of 30 both ways.
constexpr Vec2 kComingPitch{360.0f, 330.0f};

enum class Holds { Dances, Formations };

// A tab's card with its greyed tiles, each with a padlock: one dancer a tile, or a flock of three in its
// own shape.
void FillCard(hk::GameObject& _card, Holds _holds) {
    constexpr size_t kPerRow = kComingTiles / 2;
    for (size_t i = 0; i < kComingTiles; ++i) {
        // Centres the four columns on the card: they come out as -1.5, -0.5, 0.5 and 1.5. Tile 5
        // is in column 1 of row 1, so it stands at x = 360 * -0.5 = -180 and y = 100 - 330 = -230.
        const float column = static_cast<float>(i % kPerRow) - static_cast<float>(kPerRow - 1) * 0.5f;
        const float row = static_cast<float>(i / kPerRow);
        hk::Image& tile = PanelBuilder::Shape(
            _card, DanceBattleCollections::kComingPrefix + std::to_string(i),
            {kComingPitch.x * column, 100.0f - kComingPitch.y * row}, kComingTileSize, kComingTile, 50.0f);
        tile.raycastTarget = false;
        const std::string unicorn = CreatureTilePictures::AdultPicture(kSkins[i]);
        if (_holds == Holds::Dances) {
            PanelBuilder::Picture(tile.Object(), "Dancer", {0.0f, 10.0f}, {230.0f, 230.0f}, unicorn).color =
                kGreyed;
        } else {
            for (const Vec2 at : kFormations[i])
                PanelBuilder::Picture(tile.Object(), "Member", at, {110.0f, 110.0f}, unicorn).color = kGreyed;
        }
        // Added after the unicorns and at full colour, near the tile's lower right corner, so it
        // stands out from the greyed pictures.
        PanelBuilder::Picture(tile.Object(), "Padlock", {120.0f, -105.0f}, {80.0f, 80.0f},
                              MenuPictures::kPadlock);
    }
}

}  // namespace

// _tabs must hold the dances at _first and the formations right after, with the shop at 0. The
// shop's own row is expected in the same order, since the same places are used to look up its
// buttons.
void DanceBattleCollections::Build(hk::GameObject& _canvas, MenuManager& _menus,
                                   std::span<const CollectionLayout::Tab> _tabs, size_t _first) {
    auto& dances = MenuFactory::AddMenu<MenuDanceCollectionPopup>(_canvas, "DanceCollection");
    FillCard(CollectionLayout::BuildCollection(dances, _tabs, _first), Holds::Dances);
    auto& formations = MenuFactory::AddMenu<MenuFormationCollectionPopup>(_canvas, "FormationCollection");
    FillCard(CollectionLayout::BuildCollection(formations, _tabs, _first + 1), Holds::Formations);
    _menus.danceCollectionMenu = dances;
    _menus.formationCollectionMenu = formations;
    _menus.collectionMenus.emplace_back(dances);
    _menus.collectionMenus.emplace_back(formations);
    // The shop's tab is the first of every row.
    MenuCreatureCollectionPopup& shop = *_menus.creatureCollectionMenu;
    // The lookups use at(), so a row too short for its tab throws here instead of leaving a button
    // pointing at something else.
    shop.danceBtn = shop.tabBtns.at(_first);
    shop.formationsBtn = shop.tabBtns.at(_first + 1);
    dances.creaturesBtn = dances.tabBtns.at(0);
    dances.formationBtn = dances.tabBtns.at(_first + 1);
    formations.creaturesBtn = formations.tabBtns.at(0);
    formations.danceBtn = formations.tabBtns.at(_first);
}

void MenuManager::DisplayDanceCollection() { DisplayCollection(danceCollectionMenu.Get()); }
void MenuManager::DisplayFormationCollection() { DisplayCollection(formationCollectionMenu.Get()); }

void MenuDanceCollectionPopup::CreatureOnClick() { MenuManager::Instance().DisplayCreatureCollection(); }
void MenuDanceCollectionPopup::FormationOnClick() { MenuManager::Instance().DisplayFormationCollection(); }
void MenuFormationCollectionPopup::CreatureOnClick() { MenuManager::Instance().DisplayCreatureCollection(); }
void MenuFormationCollectionPopup::DanceOnClick() { MenuManager::Instance().DisplayDanceCollection(); }

}  // namespace herd

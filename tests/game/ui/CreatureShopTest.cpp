#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/core/GameManager.h"
#include "game/creatures/EggCreature.h"
#include "game/minigames/dance_battle/DanceBattleCollections.h"
#include "game/minigames/dance_battle/MenuDanceCollectionPopup.h"
#include "game/minigames/dance_battle/MenuFormationCollectionPopup.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/CreatureTilePictures.h"
#include "game/ui/MenuCreatureCollectionPopup.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuPictures.h"
#include "game/ui/MenuWorldView.h"
#include "game/ui/MessageBox.h"
#include "game/world/TapFinger.h"
#include "game/world/TutorialManager.h"
#include "tests/support/HeadlessShot.h"
#include "tests/support/MainSceneRun.h"

namespace herd {
namespace {

// The shipped creatures: 0 is the tutorial's free one, 1 the tutorial's for 15 coins, 5, 7 and 9 are for
// sale, the others are bred.
constexpr int kTutorialEgg = 1;
constexpr int kSaleEgg = 5;

struct CreatureShop : test::MainSceneRun {
    // Takes the player's own route through the main menu and the world view, so the menu stack is
    // the real one. Saved values must be set before this call. A failed ASSERT here leaves only
    // this helper, not the test that called it.
    void OpenShop() {
        Open();
        Tap(menus->mainMenu->playBtn.Get());
        Tap(menus->worldViewMenu->creatureCollectionBtn.Get());
        shop = menus->creatureCollectionMenu.Get();
        ASSERT_TRUE(shop->IsPanelShowing());
    }
    // Tiles and records are both indexed by creature id, so an id must lie within both lists.
    PurchaseCreatures& Tile(int _id) { return shop->creaturePurchaseBtns[static_cast<size_t>(_id)]; }
    const CreatureData& Record(int _id) const {
        return GameManager::Instance().creatures[static_cast<size_t>(_id)];
    }

    MenuCreatureCollectionPopup* shop = nullptr;
};

// The tour's finger for creature 1's tile is drawn over the open shop, pointing into the tile, and shows
// only while the shop is open: never over the world beneath a closed shop.
TEST_F(CreatureShop, TheToursFingerPointsAtCreatureOnesTileOverTheOpenShopOnly) {
    Save().Own(0, Creature::Form::Adult, {300.0f, 0.0f}).TourStep(2).Coins(15);
    Open();
    Tap(menus->mainMenu->playBtn.Get());
    TutorialManager& tutorial = TutorialManager::Instance();
    tutorial.StepThree();  // what opening the bath's gift box does
    // The hand is looked at and not the object that carries it, because the hand is the part that
    // appears and disappears with the shop.
    const hk::GameObject& hand = *tutorial.creatureSelectTapFinger->GetComponent<TapFinger>()->hand;
    rt.RunFrames(1);
    EXPECT_FALSE(hand.ActiveInHierarchy());

    Tap(menus->worldViewMenu->creatureCollectionBtn.Get());
    shop = menus->creatureCollectionMenu.Get();
    ASSERT_TRUE(shop->IsPanelShowing());
    rt.RunFrames(1);
    ASSERT_TRUE(hand.ActiveInHierarchy());
    const hk::RectTransform& finger = hk::RectTransform::On(*tutorial.creatureSelectTapFinger);
    const hk::Rect fingerBox = finger.ScreenPlacement(finger.LocalRect()).box;
    // The fingertip is the middle of the box's edge at its smallest y. A box with x 100 and width
    // 40 puts it at x 120.
    const hk::Vec2 tip{fingerBox.x + fingerBox.w * 0.5f, fingerBox.y};
    EXPECT_TRUE(
        hk::RectTransform::On(Tile(kTutorialEgg).creaturePurchaseBtn->Object()).ContainsScreenPoint(tip))
        << tip.x << "," << tip.y;
    // Drawn after the shop's tiles: on top of them.
    const hk::DrawList& list = rt.GetDrawList();
    const auto commands = list.Commands();
    // Gives the place of the first command that draws the picture, or the number of commands when
    // none does. Commands are painted in order, so the higher place lies on top.
    const auto drawn = [&](const std::string& _picture) {
        return std::find_if(commands.begin(), commands.end(),
                            [&](const auto& _c) { return list.Text(_c) == _picture; }) -
               commands.begin();
    };
    EXPECT_GT(drawn(TapFinger::kPicture), drawn(Tile(kTutorialEgg).icon->picture));
    hk::test::HeadlessShot(rt, "shop_tour_finger.png");

    Tap(shop->backBtn.Get());
    rt.RunFrames(1);
    EXPECT_FALSE(hand.ActiveInHierarchy());
}

TEST_F(CreatureShop, ExactlyThePriceBuysTheEggAndLeavesNothing) {
    GameData::SetCompleteTutorial(true);
    TutorialManager::SetStep(7);
    OpenShop();
    const int price = Record(kSaleEgg).purchasePrice;
    // With a price of zero the purchase would succeed without any coins and prove nothing.
    ASSERT_GT(price, 0);
    // Set after the shop is open, so the purchase has to go by the running count and not by one
    // remembered from the opening.
    GameManager::Instance().coins = price;
    const size_t creaturesBefore = GameManager::Instance().activeCreatures.size();

    Tap(Tile(kSaleEgg).creaturePurchaseBtn.Get());
    EXPECT_EQ(GameManager::Instance().coins, 0);
    // The running count and the saved one must agree, or the coins would come back at the next
    // start.
    EXPECT_EQ(GameData::Coins(), 0);
    EXPECT_TRUE(Record(kSaleEgg).purchased);
    ASSERT_EQ(GameManager::Instance().activeCreatures.size(), creaturesBefore + 1);
    // The new creature is appended, so it is the last in the list.
    EXPECT_EQ(GameManager::Instance().activeCreatures.back()->ID, kSaleEgg);
    EXPECT_TRUE(Sent(AnalyticsEvents::kCharacterUnlock));
    // Its tile now shows it owned: not for sale, still in full colour.
    EXPECT_FALSE(Tile(kSaleEgg).creaturePurchaseBtn->Interactable());
    EXPECT_FALSE(Tile(kSaleEgg).greenBtn->ActiveSelf());
    // The button is disabled once the creature is owned, and a default colour as its disabled tint
    // keeps the picture from being greyed.
    EXPECT_EQ(Tile(kSaleEgg).creaturePurchaseBtn->Colors().disabledColor, hk::Color{});
    EXPECT_EQ(Tile(kSaleEgg).icon->picture, Tile(kSaleEgg).egg);
    EXPECT_FALSE(MessageBox::Instance().IsShowingDialog());
}

TEST_F(CreatureShop, BuyingTheToursEggMovesTheTourOnAndClosesTheShop) {
    // Step 3 is the one in which the tour waits for this purchase, and 15 coins are exactly its
    // price.
    TutorialManager::SetStep(3);
    GameData::SetCoins(15);
    OpenShop();
    Tap(Tile(kTutorialEgg).creaturePurchaseBtn.Get());
    EXPECT_TRUE(Record(kTutorialEgg).purchased);
    EXPECT_EQ(GameManager::Instance().coins, 0);
    EXPECT_EQ(TutorialManager::Step(), 4);
    // The shop must be off the stack as well as hidden; left on it, the next press of back would
    // be spent on a menu that nobody sees.
    EXPECT_EQ(Stack(), std::vector<IMenu*>{menus->worldViewMenu.Get()});
    EXPECT_FALSE(shop->IsPanelShowing());
    // Closing the shop shows the world view again, with what the egg cost taken off.
    EXPECT_EQ(menus->worldViewMenu->coinsTxt->text, "0");
}

TEST_F(CreatureShop, BuyingAnyOtherEggLeavesTheTourAndTheShopAsTheyAre) {
    GameData::SetCompleteTutorial(true);
    TutorialManager::SetStep(3);
    GameData::SetCoins(1000);
    OpenShop();
    Tap(Tile(kSaleEgg).creaturePurchaseBtn.Get());
    EXPECT_TRUE(Record(kSaleEgg).purchased);
    EXPECT_EQ(TutorialManager::Step(), 3);
    EXPECT_TRUE(shop->IsPanelShowing());
    // The world view's count under the shop follows the price at once.
    EXPECT_EQ(menus->worldViewMenu->coinsTxt->text, std::to_string(1000 - Record(kSaleEgg).purchasePrice));
}

TEST_F(CreatureShop, OneCoinShortOnlySaysSo) {
    GameData::SetCompleteTutorial(true);
    TutorialManager::SetStep(7);
    OpenShop();
    // One below the price tests the edge of the comparison: for a price of 60 that is 59, while 60
    // itself must buy.
    GameManager::Instance().coins = Record(kSaleEgg).purchasePrice - 1;
    const size_t creaturesBefore = GameManager::Instance().activeCreatures.size();

    Tap(Tile(kSaleEgg).creaturePurchaseBtn.Get());
    // Gives the message box a frame to come up before it is looked at.
    rt.RunFrames(1);
    ASSERT_TRUE(MessageBox::Instance().IsShowingDialog());
    EXPECT_EQ(MessageBox::Instance().title->text, "CAN'T AFFORD");
    EXPECT_EQ(MessageBox::Instance().description->text, MenuCreatureCollectionPopup::kCantAffordMessage);
    EXPECT_EQ(GameManager::Instance().coins, Record(kSaleEgg).purchasePrice - 1);
    EXPECT_FALSE(Record(kSaleEgg).purchased);
    EXPECT_EQ(GameManager::Instance().activeCreatures.size(), creaturesBefore);
    // The tile stays pressable, so the player can try again after earning the missing coin.
    EXPECT_TRUE(Tile(kSaleEgg).creaturePurchaseBtn->Interactable());
}

TEST_F(CreatureShop, DuringTheTutorialOnlyItsEggIsOfferedAndTheOthersShowTheirPriceGreyedOut) {
    TutorialManager::SetStep(3);
    GameData::SetCoins(15);
    Save().Own(0, Creature::Form::Adult);
    OpenShop();
    struct Expected {
        int id;
        bool pressable, badge;
        const char* price;
    };
    // An empty price marks a tile with nothing to sell: 0 is already owned and 2 is bred. 5, 7 and
    // 9 are for sale but locked for now, so they keep their price while losing the badge and the
    // press. Only 1 has all three.
    for (const Expected e : {Expected{0, false, false, ""}, Expected{1, true, true, "15"},
                             Expected{2, false, false, ""}, Expected{5, false, false, "60"},
                             Expected{7, false, false, "120"}, Expected{9, false, false, "250"}}) {
        PurchaseCreatures& tile = Tile(e.id);
        EXPECT_EQ(tile.creaturePurchaseBtn->Interactable(), e.pressable) << "creature " << e.id;
        EXPECT_EQ(tile.greenBtn->ActiveSelf(), e.badge) << "creature " << e.id;
        EXPECT_EQ(tile.priceTxt->text, e.price) << "creature " << e.id;
    }
    // The owned adult keeps full colour; an egg not yet owned shows itself as an egg.
    EXPECT_EQ(Tile(0).icon->picture, CreatureTilePictures::AdultPicture(Record(0).skinName));
    EXPECT_EQ(Tile(0).creaturePurchaseBtn->Colors().disabledColor, hk::Color{});
    EXPECT_EQ(Tile(2).icon->picture, CreatureTilePictures::EggPicture(Record(2).skinName));
    // Any tint other than the default counts as greyed out; the exact shade is left open.
    EXPECT_NE(Tile(5).creaturePurchaseBtn->Colors().disabledColor, hk::Color{});

    // A greyed-out egg cannot be bought even with the coins for it.
    GameManager::Instance().coins = 1000;
    Tap(Tile(kSaleEgg).creaturePurchaseBtn.Get());
    EXPECT_FALSE(Record(kSaleEgg).purchased);
    EXPECT_EQ(GameManager::Instance().coins, 1000);
}

// The shop opens a step before the tour asks for its egg. Bought then, the tour would wait for ever for
// the purchase that moves it on, so the egg waits for the tour.
TEST_F(CreatureShop, TheToursEggIsForSaleOnlyOnceTheTourAsksForIt) {
    TutorialManager::SetStep(2);
    GameData::SetCoins(15);
    OpenShop();
    EXPECT_FALSE(Tile(kTutorialEgg).creaturePurchaseBtn->Interactable());
    EXPECT_FALSE(Tile(kTutorialEgg).greenBtn->ActiveSelf());
    EXPECT_EQ(Tile(kTutorialEgg).priceTxt->text, "15");
    // The 15 coins would pay for it, so only the disabled button can hold the purchase back.
    Tap(Tile(kTutorialEgg).creaturePurchaseBtn.Get());
    EXPECT_FALSE(Record(kTutorialEgg).purchased);

    // The bath is opened while the shop is closed; next time the egg is offered.
    Tap(shop->backBtn.Get());
    // Moves the tour from step 2 to step 3 while no tile is on show, so the shop has to take up
    // the new step when it opens again.
    TutorialManager::Instance().StepThree();
    Tap(menus->worldViewMenu->creatureCollectionBtn.Get());
    EXPECT_TRUE(Tile(kTutorialEgg).creaturePurchaseBtn->Interactable());
    EXPECT_TRUE(Tile(kTutorialEgg).greenBtn->ActiveSelf());
    Tap(Tile(kTutorialEgg).creaturePurchaseBtn.Get());
    // The purchase now counts for the tour, which goes on from step 3 to step 4.
    EXPECT_EQ(TutorialManager::Step(), 4);
}

TEST_F(CreatureShop, AnOwnedCreatureShowsItsAdultOnlyOnceItHasGrownUp) {
    TutorialManager::SetStep(7);
    GameData::SetCompleteTutorial(true);
    Save().Own(0, Creature::Form::Adult);
    // A baby is owned but not grown, which separates owning a creature from having its adult
    // picture.
    Save().Own(kTutorialEgg, Creature::Form::Baby, {400.0f, 0.0f});
    OpenShop();
    // Owning is enough to take a creature off sale, whatever its form.
    for (int id : {0, kTutorialEgg}) {
        EXPECT_FALSE(Tile(id).creaturePurchaseBtn->Interactable()) << id;
        EXPECT_FALSE(Tile(id).greenBtn->ActiveSelf()) << id;
    }
    // Each tile carries both pictures and the form chooses between them: the adult shows as grown,
    // the baby still as an egg.
    EXPECT_EQ(Tile(0).icon->picture, Tile(0).adult);
    EXPECT_EQ(Tile(kTutorialEgg).icon->picture, Tile(kTutorialEgg).egg);
}

// An egg that only breeding gives shows its two parents where a price would be, drawn in full colour on
// the greyed tile; one already owned, and an egg for coins, show none.
TEST_F(CreatureShop, AnEggOnlyBreedingGivesShowsItsTwoParents) {
    TutorialManager::SetStep(7);
    GameData::SetCompleteTutorial(true);
    Save().Own(0, Creature::Form::Adult).Own(2, Creature::Form::Egg, {-400.0f, 0.0f});
    OpenShop();
    struct Expected {
        int id;
        int parentA, parentB;  // -1: no parents shown
    };
    for (const Expected e : {Expected{2, -1, -1}, Expected{3, 1, 2}, Expected{4, 2, 3}, Expected{6, 3, 4},
                             Expected{8, 5, 6}, Expected{kSaleEgg, -1, -1}}) {
        const PurchaseCreatures& tile = Tile(e.id);
        ASSERT_TRUE(tile.parents) << e.id;
        EXPECT_EQ(tile.parents->ActiveInHierarchy(), e.parentA >= 0) << "creature " << e.id;
        if (e.parentA < 0) continue;
        EXPECT_EQ(tile.parentA->picture, CreatureTilePictures::AdultPicture(Record(e.parentA).skinName))
            << e.id;
        EXPECT_EQ(tile.parentB->picture, CreatureTilePictures::AdultPicture(Record(e.parentB).skinName))
            << e.id;
    }
    rt.RunFrames(1);
    EXPECT_TRUE(DrewPicture(CreatureTilePictures::AdultPicture(Record(5).skinName)));
    hk::test::HeadlessShot(rt, "breed_only_egg_tiles.png");
}

TEST_F(CreatureShop, SwitchingTabsBackAndForthThenBackReturnsToTheWorldInOnePress) {
    TutorialManager::SetStep(7);
    OpenShop();
    MenuDanceCollectionPopup& dances = *menus->danceCollectionMenu;
    MenuFormationCollectionPopup& formations = *menus->formationCollectionMenu;
    MenuWorldView& world = *menus->worldViewMenu;

    // Each card's named tab buttons are the row's own.
    Tap(shop->danceBtn.Get());
    EXPECT_TRUE(dances.IsPanelShowing());
    EXPECT_FALSE(shop->IsPanelShowing());
    Tap(dances.formationBtn.Get());
    EXPECT_TRUE(formations.IsPanelShowing());
    EXPECT_FALSE(dances.IsPanelShowing());
    Tap(formations.creaturesBtn.Get());
    Tap(shop->formationsBtn.Get());
    Tap(formations.danceBtn.Get());
    Tap(dances.creaturesBtn.Get());
    EXPECT_TRUE(shop->IsPanelShowing());
    EXPECT_TRUE(world.IsPanelShowing());
    EXPECT_EQ(Stack().front(), &world);

    PressBack();
    EXPECT_EQ(Stack(), std::vector<IMenu*>{&world});
    EXPECT_TRUE(world.IsPanelShowing());
    for (const IMenu* tab :
         {static_cast<IMenu*>(shop), static_cast<IMenu*>(&dances), static_cast<IMenu*>(&formations)})
        EXPECT_FALSE(tab->IsPanelShowing());

    // The close button of a tab does the same.
    Tap(world.creatureCollectionBtn.Get());
    Tap(TabTo(*shop, &dances));
    Tap(dances.backBtn.Get());
    EXPECT_EQ(Stack(), std::vector<IMenu*>{&world});
    EXPECT_FALSE(dances.IsPanelShowing());
}

// The dance and formation tabs show what they will hold: greyed unicorns, one dancer or a flock of three
// in its own shape a tile, each with a padlock; a tap on a tile does nothing.
TEST_F(CreatureShop, TheDanceAndFormationTabsShowWhatTheyWillHoldGreyedAndLocked) {
    TutorialManager::SetStep(7);
    OpenShop();
    struct Case {
        IMenu* tab;
        const hk::Button* opener;
        size_t unicornsPerTile;
        const char* shot;
    };
    MenuDanceCollectionPopup& dances = *menus->danceCollectionMenu;
    const std::vector<Case> cases = {
        {&dances, TabTo(*shop, &dances), 1, "collection_dances.png"},
        {menus->formationCollectionMenu.Get(), nullptr, 3, "collection_formations.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        Tap(c.opener ? c.opener : TabTo(dances, menus->formationCollectionMenu.Get()));
        ASSERT_TRUE(c.tab->IsPanelShowing());
        rt.RunFrames(1);
        hk::test::HeadlessShot(rt, c.shot);
        std::set<std::vector<std::pair<float, float>>> shapes;
        size_t tiles = 0;
        for (size_t i = 0; i < DanceBattleCollections::kComingTiles; ++i) {
            hk::GameObject* tile =
                c.tab->panel->FindDescendant(DanceBattleCollections::kComingPrefix + std::to_string(i));
            ASSERT_NE(tile, nullptr) << i;
            ASSERT_TRUE(tile->ActiveInHierarchy());
            ++tiles;
            std::vector<std::pair<float, float>> spots;
            bool padlock = false;
            for (const auto& child : tile->Children()) {
                const auto* image = child->GetComponent<hk::Image>();
                if (!image) continue;
                if (image->picture == MenuPictures::kPadlock) {
                    padlock = true;
                    continue;
                }
                EXPECT_LT(image->color.a, 1.0f) << "not greyed";
                const hk::Vec2 at = hk::RectTransform::On(*child).AnchoredPosition();
                spots.emplace_back(at.x, at.y);
            }
            EXPECT_TRUE(padlock) << i;
            EXPECT_EQ(spots.size(), c.unicornsPerTile) << i;
            shapes.insert(spots);
        }
        EXPECT_EQ(tiles, DanceBattleCollections::kComingTiles);
        if (c.unicornsPerTile > 1) {
            EXPECT_EQ(shapes.size(), DanceBattleCollections::kComingTiles)
                << "every formation has its own shape";
        }
        const std::vector<IMenu*> before = Stack();
        finger.Tap(*c.tab->panel->FindDescendant(DanceBattleCollections::kComingPrefix + std::string("5")));
        EXPECT_EQ(Stack(), before);
        EXPECT_TRUE(c.tab->IsPanelShowing());
    }
}

}  // namespace
}  // namespace herd

/*
 * Builds the scene objects of the interface and stores references to them in the menu manager and
 * the message box. Build registers the pictures first, then creates the menus, the message box and
 * the advert objects in turn. Inside BuildMenus the order of creation is also the drawing order,
 * so moving a block there changes what covers what. A minigame joins in through optional
 * callbacks, each tested before it is called. Menus and message box share one pattern: a holder
 * carries the component, and a hidden child panel carries what is seen.
 */
#include "game/ui/MenuFactory.h"

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "game/ads/AdsLayout.h"
#include "game/ads/PWConsentForm.h"
#include "game/ui/CollectionLayout.h"
#include "game/ui/GrownUpsLayout.h"
#include "game/ui/MainMenuLayout.h"
#include "game/ui/MenuCreatureCollectionPopup.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuMinigameSelect.h"
#include "game/ui/MenuPictures.h"
#include "game/ui/MenuStyle.h"
#include "game/ui/MenuWorldView.h"
#include "game/ui/MessageBox.h"
#include "game/ui/MessageBoxPictures.h"
#include "game/ui/PopupPictures.h"
#include "game/ui/WorldViewLayout.h"

namespace herd {

namespace {

using hk::Vec2;

// The dialog, in the middle of the screen. Its buttons are far bigger than a grown-up needs.
constexpr Vec2 kDialogSize{1400.0f, 760.0f};
constexpr Vec2 kDialogButtonSize{320.0f, 220.0f};
constexpr float kDialogButtonsY = -200.0f;
// The distance of a side button from the middle, not between the two: at -230 and 230 they stand
// 460 apart, which leaves a gap of 140 between buttons 320 wide.
constexpr float kDialogButtonsApart = 230.0f;
// The pop-ups still waiting for what they show.
constexpr Vec2 kPopupSize{1500.0f, 860.0f};

template <class M>
M& AddMenu(hk::GameObject& _canvas, const std::string& _name) {
    return MenuFactory::AddMenu<M>(_canvas, _name);
}

// A pop-up menu: the world dimmed behind a card. What the card holds comes with each menu.
template <class M>
M& AddPopup(hk::GameObject& _canvas, const std::string& _name) {
    M& menu = AddMenu<M>(_canvas, _name);
    // The backdrop goes in before the card, so the card is drawn over the dimming and not under
    // it.
    PanelBuilder::Backdrop(*menu.panel);
    PanelBuilder::Card(*menu.panel, kPopupSize);
    return menu;
}

// The collection: the creature shop's tab, then each minigame's, every card with the whole row.
void BuildCollection(hk::GameObject& _canvas, MenuManager& _manager, std::span<const CreatureData> _creatures,
                     std::span<const MinigameMenus* const> _minigames) {
    // The whole row is gathered before any card is built, because even the shop's card needs the
    // tabs of minigames that are built after it.
    std::vector<CollectionLayout::Tab> tabs{CollectionLayout::kShopTab};
    std::vector<size_t> firsts;
    for (const MinigameMenus* minigame : _minigames) {
        // Where this minigame's tabs begin in the row. The shop is at 0, so a first minigame with
        // two tabs starts at 1 and the next one at 3.
        firsts.push_back(tabs.size());
        tabs.insert(tabs.end(), minigame->collectionTabs.begin(), minigame->collectionTabs.end());
    }
    auto& shop = AddMenu<MenuCreatureCollectionPopup>(_canvas, "CreatureCollection");
    CollectionLayout::BuildShop(shop, tabs, _creatures);
    _manager.creatureCollectionMenu = shop;
    // The shop has to be entry 0 here, as it is in tabs, because a tab button finds its menu by
    // index. For the same reason each minigame's callback must append its menus in the order of
    // its tabs.
    _manager.collectionMenus.emplace_back(shop);
    for (size_t i = 0; i < _minigames.size(); ++i)
        if (_minigames[i]->buildCollections)
            _minigames[i]->buildCollections(_canvas, _manager, tabs, firsts[i]);
}

// The manager's Start asserts that the world view, main menu, minigame select, shop, grown-ups and
// consent references are set, so each of them has to be filled in here before it runs.
MenuManager& BuildMenus(hk::Runtime& _runtime, hk::GameObject* _parent,
                        std::span<const CreatureData> _creatures, const Settings& _settings,
                        std::span<const MinigameMenus* const> _minigames) {
    hk::GameObject& canvasObject = _runtime.CreateObject(MenuFactory::kMenuCanvasName, _parent);
    canvasObject.AddComponent<hk::Canvas>().SetSortOrder(MenuFactory::kMenuCanvasOrder);

    MenuManager& manager =
        _runtime.CreateObject(MenuFactory::kMenuManagerName, _parent).AddComponent<MenuManager>();
    // Menus that are open together draw in this order, so an overlay is always in front of what it covers.
    MenuWorldView& world = AddMenu<MenuWorldView>(canvasObject, "WorldView");
    WorldViewLayout::Build(world);
    manager.worldViewMenu = world;
    for (const MinigameMenus* minigame : _minigames)
        if (minigame->buildPlayMenus) minigame->buildPlayMenus(canvasObject, manager);
    MenuMain& main = AddMenu<MenuMain>(canvasObject, "MainMenu");
    MainMenuLayout::Build(main, _settings);
    manager.mainMenu = main;
    MenuMinigameSelect& games = AddMenu<MenuMinigameSelect>(canvasObject, "MinigameSelect");
    WorldViewLayout::BuildMinigameSelect(games, _minigames);
    manager.miniGameSelectMenu = games;
    BuildCollection(canvasObject, manager, _creatures, _minigames);
    // Made after the collection so that they are drawn in front of it, unlike the play menus,
    // which lie just above the world view.
    for (const MinigameMenus* minigame : _minigames)
        if (minigame->buildOverMenus) minigame->buildOverMenus(canvasObject, manager);
    MenuGrownUps& grownUps = AddMenu<MenuGrownUps>(canvasObject, "GrownUps");
    GrownUpsLayout::Build(grownUps);
    manager.grownUpsMenu = grownUps;
    // The last menu made on this canvas, so it is drawn in front of the others. Just its backdrop
    // and card are made here.
    manager.consentMenu = AddPopup<Plumwick::PWConsentForm>(canvasObject, "ConsentForm");
    return manager;
}

// Height and size are the same for each dialog button, so a caller chooses the place along the
// row, the colours and the picture.
MultiImageButton& DialogButton(hk::GameObject& _card, const char* _name, float _x,
                               const PanelBuilder::Gradient& _colors, const char* _picture) {
    return PanelBuilder::PictureButton(_card, _name, {_x, kDialogButtonsY}, kDialogButtonSize, _colors,
                                       _picture);
}

void BuildMessageBox(hk::Runtime& _runtime, hk::GameObject* _parent) {
    hk::GameObject& canvasObject = _runtime.CreateObject(MenuFactory::kMessageBoxCanvasName, _parent);
    canvasObject.AddComponent<hk::Canvas>().SetSortOrder(MenuFactory::kMessageBoxCanvasOrder);
    hk::GameObject& holder = PanelBuilder::Fill(canvasObject, MenuFactory::kMessageBoxName);
    // The component sits on the holder and not on the panel, so hiding the panel does not switch
    // off the message box itself.
    MessageBox& box = holder.AddComponent<MessageBox>();

    hk::GameObject& panel =
        PanelBuilder::Fill(holder, std::string(MenuFactory::kMessageBoxName) + MenuFactory::kPanelSuffix);
    panel.SetActive(false);
    PanelBuilder::Backdrop(panel);
    hk::GameObject& card = PanelBuilder::Card(panel, kDialogSize);
    box.panel = panel;
    box.title = PanelBuilder::Label(card, "Title", {0.0f, 275.0f}, {1300.0f, 130.0f}, "", 90.0f,
                                    MenuStyle::kTitleInk, true);
    box.meaningPicture = PanelBuilder::Picture(card, "MeaningPicture", {0.0f, 122.0f}, {170.0f, 170.0f}, "");
    box.description = PanelBuilder::Label(card, "Description", {0.0f, -18.0f}, {1320.0f, 110.0f}, "", 54.0f,
                                          MenuStyle::kTextInk, false);

    // Yes and the advert button share the left place, No and exit the right one, so two buttons of
    // the same side must not be shown together. OK is 320 wide and just 230 from either side, so
    // it would overlap them and has to stand alone.
    const float left = -kDialogButtonsApart, right = kDialogButtonsApart;
    box.yesBtn = DialogButton(card, "YesButton", left, MenuStyle::kGreenButton, MessageBoxPictures::kTick);
    box.noBtn = DialogButton(card, "NoButton", right, MenuStyle::kRedButton, MessageBoxPictures::kCross);
    box.okayBtn = DialogButton(card, "OkayButton", 0.0f, MenuStyle::kGreenButton, MessageBoxPictures::kTick);
    box.yesAdBtn =
        DialogButton(card, "YesAdButton", left, MenuStyle::kGreenButton, MessageBoxPictures::kAdvert);
    box.exitBtn = DialogButton(card, "ExitButton", right, MenuStyle::kRedButton, MessageBoxPictures::kCross);
}

}  // namespace

hk::GameObject& MenuFactory::Holder(hk::GameObject& _canvas, const std::string& _name) {
    return PanelBuilder::Fill(_canvas, _name);
}

// The name is the menu's with the suffix added: "MainMenu" gives "MainMenuPanel". The panel starts
// inactive, so a menu stays unseen until it is shown.
hk::GameObject& MenuFactory::HiddenPanel(hk::GameObject& _holder, const std::string& _name) {
    hk::GameObject& panel = PanelBuilder::Fill(_holder, _name + kPanelSuffix);
    panel.SetActive(false);
    return panel;
}

// The entries of _minigames are used without a null check, so each pointer must be valid; the
// callbacks inside an entry may be left empty.
MenuManager& MenuFactory::Build(hk::Runtime& _runtime, hk::GameObject* _parent,
                                std::span<const CreatureData> _creatures, const Settings& _settings,
                                std::span<const MinigameMenus* const> _minigames) {
    // The panels built below use these pictures, so registering them comes first.
    MessageBoxPictures::Register(_runtime.Pictures());
    MenuPictures::Register(_runtime.Pictures());
    PopupPictures::Register(_runtime.Pictures());
    for (const MinigameMenus* minigame : _minigames)
        if (minigame->registerPictures) minigame->registerPictures(_runtime.Pictures());
    MenuManager& manager = BuildMenus(_runtime, _parent, _creatures, _settings, _minigames);
    BuildMessageBox(_runtime, _parent);
    // Comes last because it is handed the finished manager, with its menus already in place.
    AdsLayout::Build(_runtime, _parent, _settings, manager);
    return manager;
}

}  // namespace herd

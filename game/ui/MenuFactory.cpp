/*
 * Assembles the interface from the same steps for each menu: AddMenu or AddPopup makes a holder
 * with a hidden panel, a layout class fills the panel where there is one for it, and the menu is
 * stored in the manager. The menus share one canvas, so the order of these blocks is also their
 * drawing order, and moving a block changes what covers what. A menu that is built but not stored
 * in the manager cannot be opened by the manager's Display methods.
 */
#include "game/ui/MenuFactory.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "game/ads/AdsLayout.h"
#include "game/ads/PWConsentForm.h"
#include "game/minigames/cloud_jumper/CloudJumperLayout.h"
#include "game/minigames/cloud_jumper/MenuCloudJump.h"
#include "game/minigames/cloud_jumper/MenuCloudJumpEnd.h"
#include "game/minigames/dance_battle/DanceBattlePanels.h"
#include "game/minigames/dance_battle/MenuDanceBattle.h"
#include "game/minigames/dance_battle/MenuDanceBattleEnd.h"
#include "game/minigames/dance_battle/MenuDanceBattleSelect.h"
#include "game/minigames/dance_battle/MenuDanceCollectionPopup.h"
#include "game/minigames/dance_battle/MenuFormationCollectionPopup.h"
#include "game/ui/CollectionLayout.h"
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
// How far each button of a pair stands from the middle: 320-wide buttons at -230 and 230 have
// inner edges at -70 and 70, a gap of 140 between two big targets.
constexpr float kDialogButtonsApart = 230.0f;
// The pop-ups still waiting for what they show.
constexpr Vec2 kPopupSize{1500.0f, 860.0f};

// Puts the menu component on a holder and gives it a separate child panel. Show and Hide switch
// only the panel, so hiding a menu does not deactivate the object its component lives on. The
// panel is already set on the menu when this returns, which the layouts need since they build into
// it.
template <class M>
M& AddMenu(hk::GameObject& _canvas, const std::string& _name) {
    hk::GameObject& holder = PanelBuilder::Fill(_canvas, _name);
    M& menu = holder.AddComponent<M>();
    hk::GameObject& panel = PanelBuilder::Fill(holder, _name + MenuFactory::kPanelSuffix);
    // Switched off before anything is built in it, so the contents stay out of sight until the
    // manager shows the menu.
    panel.SetActive(false);
    menu.panel = panel;
    return menu;
}

// A pop-up menu: the world dimmed behind a card. What the card holds comes with each menu.
template <class M>
M& AddPopup(hk::GameObject& _canvas, const std::string& _name) {
    M& menu = AddMenu<M>(_canvas, _name);
    PanelBuilder::Backdrop(*menu.panel);
    PanelBuilder::Card(*menu.panel, kPopupSize);
    return menu;
}

MenuManager& BuildMenus(hk::Runtime& _runtime, hk::GameObject* _parent,
                        std::span<const CreatureData> _creatures, const Settings& _settings) {
    hk::GameObject& canvasObject = _runtime.CreateObject(MenuFactory::kMenuCanvasName, _parent);
    canvasObject.AddComponent<hk::Canvas>().SetSortOrder(MenuFactory::kMenuCanvasOrder);

    // The manager's Start opens mainMenu, and a null menu is ignored there, so the references
    // below have to be filled in before Start runs.
    MenuManager& manager =
        _runtime.CreateObject(MenuFactory::kMenuManagerName, _parent).AddComponent<MenuManager>();
    // Menus that are open together draw in this order, so an overlay is always in front of what it covers.
    MenuWorldView& world = AddMenu<MenuWorldView>(canvasObject, "WorldView");
    WorldViewLayout::Build(world);
    manager.worldViewMenu = world;
    // Both minigame menus come after the world view and before the main menu, which therefore
    // covers them when drawn together.
    manager.cloudJumpMenu = AddMenu<MenuCloudJump>(canvasObject, "CloudJump");
    CloudJumperLayout::Build(*manager.cloudJumpMenu);
    MenuDanceBattle& dance = AddMenu<MenuDanceBattle>(canvasObject, "DanceBattle");
    DanceBattlePanels::BuildPlay(dance);
    manager.danceBattleMenu = dance;
    MenuMain& main = AddMenu<MenuMain>(canvasObject, "MainMenu");
    MainMenuLayout::Build(main, _settings);
    manager.mainMenu = main;
    MenuMinigameSelect& games = AddMenu<MenuMinigameSelect>(canvasObject, "MinigameSelect");
    WorldViewLayout::BuildMinigameSelect(games);
    manager.miniGameSelectMenu = games;
    // All three collection menus are created before any is filled, because one layout call builds
    // them together.
    auto& shop = AddMenu<MenuCreatureCollectionPopup>(canvasObject, "CreatureCollection");
    auto& dances = AddMenu<MenuDanceCollectionPopup>(canvasObject, "DanceCollection");
    auto& formations = AddMenu<MenuFormationCollectionPopup>(canvasObject, "FormationCollection");
    CollectionLayout::Build(shop, dances, formations, _creatures);
    manager.creatureCollectionMenu = shop;
    manager.danceCollectionMenu = dances;
    manager.formationCollectionMenu = formations;
    MenuDanceBattleSelect& levels = AddMenu<MenuDanceBattleSelect>(canvasObject, "DanceBattleSelect");
    DanceBattlePanels::BuildSelect(levels);
    manager.danceBattleSelectMenu = levels;
    manager.cloudJumpEndMenu = AddMenu<MenuCloudJumpEnd>(canvasObject, "CloudJumpEnd");
    CloudJumperLayout::BuildEnd(*manager.cloudJumpEndMenu);
    MenuDanceBattleEnd& result = AddMenu<MenuDanceBattleEnd>(canvasObject, "DanceBattleEnd");
    DanceBattlePanels::BuildResult(result);
    manager.danceBattleEndMenu = result;
    // Last on this canvas, so the form lies in front of the other menus. The manager opens it
    // through ShowConsentForm and not by pushing it on the menu stack, which is why it checks the
    // form separately when the back key is pressed.
    manager.consentMenu = AddPopup<Plumwick::PWConsentForm>(canvasObject, "ConsentForm");
    return manager;
}

MultiImageButton& DialogButton(hk::GameObject& _card, const char* _name, float _x,
                               const PanelBuilder::Gradient& _colors, const char* _picture) {
    return PanelBuilder::PictureButton(_card, _name, {_x, kDialogButtonsY}, kDialogButtonSize, _colors,
                                       _picture);
}

// Nothing is returned or given to the menu manager: callers reach the box through
// MessageBox::Instance().
void BuildMessageBox(hk::Runtime& _runtime, hk::GameObject* _parent) {
    hk::GameObject& canvasObject = _runtime.CreateObject(MenuFactory::kMessageBoxCanvasName, _parent);
    canvasObject.AddComponent<hk::Canvas>().SetSortOrder(MenuFactory::kMessageBoxCanvasOrder);
    hk::GameObject& holder = PanelBuilder::Fill(canvasObject, MenuFactory::kMessageBoxName);
    MessageBox& box = holder.AddComponent<MessageBox>();

    hk::GameObject& panel =
        PanelBuilder::Fill(holder, std::string(MenuFactory::kMessageBoxName) + MenuFactory::kPanelSuffix);
    panel.SetActive(false);
    PanelBuilder::Backdrop(panel);
    hk::GameObject& card = PanelBuilder::Card(panel, kDialogSize);
    box.panel = panel;
    // The rows are stacked to fit the 760-high card, whose edges are at 380 and -380. Counted from
    // their centres, the title takes 340 to 210, the picture 207 to 37, the description 37 to -73
    // and the buttons -90 to -310. Making one row taller means moving its neighbours.
    box.title = PanelBuilder::Label(card, "Title", {0.0f, 275.0f}, {1300.0f, 130.0f}, "", 90.0f,
                                    MenuStyle::kTitleInk, true);
    box.meaningPicture = PanelBuilder::Picture(card, "MeaningPicture", {0.0f, 122.0f}, {170.0f, 170.0f}, "");
    box.description = PanelBuilder::Label(card, "Description", {0.0f, -18.0f}, {1320.0f, 110.0f}, "", 54.0f,
                                          MenuStyle::kTextInk, false);

    // Yes and YesAd share the left place, No and Exit the right, and Okay, from -160 to 160,
    // overlaps both. They are alternatives, so a message may show one pair or Okay alone.
    const float left = -kDialogButtonsApart, right = kDialogButtonsApart;
    box.yesBtn = DialogButton(card, "YesButton", left, MenuStyle::kGreenButton, MessageBoxPictures::kTick);
    box.noBtn = DialogButton(card, "NoButton", right, MenuStyle::kRedButton, MessageBoxPictures::kCross);
    box.okayBtn = DialogButton(card, "OkayButton", 0.0f, MenuStyle::kGreenButton, MessageBoxPictures::kTick);
    box.yesAdBtn =
        DialogButton(card, "YesAdButton", left, MenuStyle::kGreenButton, MessageBoxPictures::kAdvert);
    box.exitBtn = DialogButton(card, "ExitButton", right, MenuStyle::kRedButton, MessageBoxPictures::kCross);
}

}  // namespace

MenuManager& MenuFactory::Build(hk::Runtime& _runtime, hk::GameObject* _parent,
                                std::span<const CreatureData> _creatures, const Settings& _settings) {
    // Pictures are registered first, so the names that the layouts put on buttons and images are
    // already known to the runtime.
    MessageBoxPictures::Register(_runtime.Pictures());
    MenuPictures::Register(_runtime.Pictures());
    PopupPictures::Register(_runtime.Pictures());
    MenuManager& manager = BuildMenus(_runtime, _parent, _creatures, _settings);
    BuildMessageBox(_runtime, _parent);
    // Comes last because it is handed the manager, whose menu references, the consent form among
    // them, are set by then.
    AdsLayout::Build(_runtime, _parent, _settings, manager);
    return manager;
}

}  // namespace herd

#include "game/ui/MenuFactory.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "game/ads/PWConsentForm.h"
#include "game/minigames/cloud_jumper/MenuCloudJump.h"
#include "game/minigames/cloud_jumper/MenuCloudJumpEnd.h"
#include "game/minigames/dance_battle/MenuDanceBattle.h"
#include "game/minigames/dance_battle/MenuDanceBattleEnd.h"
#include "game/minigames/dance_battle/MenuDanceBattleSelect.h"
#include "game/minigames/dance_battle/MenuDanceCollectionPopup.h"
#include "game/minigames/dance_battle/MenuFormationCollectionPopup.h"
#include "game/ui/MenuCreatureCollectionPopup.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuMinigameSelect.h"
#include "game/ui/MenuWorldView.h"
#include "game/ui/MessageBox.h"
#include "game/ui/MessageBoxPictures.h"
#include "game/ui/PanelBuilder.h"

namespace herd {

namespace {

using Gradient = PanelBuilder::Gradient;
using hk::Color;
using hk::Vec2;

// The game's name on its first screen.
constexpr const char* kGameTitle = "HERDKEEPER";
constexpr const char* kPlayText = "PLAY";
constexpr const char* kConsentText = "ADVERTS";

const Color kBackdrop = Color::Rgb(28, 16, 52, 140);
const Gradient kSky{Color::Rgb(122, 200, 255), Color::Rgb(196, 240, 190)};
const Gradient kCardRim{Color::Rgb(196, 150, 236), Color::Rgb(150, 104, 206)};
const Gradient kCard{Color::Rgb(255, 251, 238), Color::Rgb(255, 224, 242)};
const Gradient kGreenButton{Color::Rgb(226, 252, 214), Color::Rgb(170, 232, 150)};
const Gradient kRedButton{Color::Rgb(255, 232, 230), Color::Rgb(250, 182, 182)};
const Gradient kPlayButton{Color::Rgb(120, 222, 96), Color::Rgb(52, 170, 72)};
const Gradient kQuietButton{Color::Rgb(255, 255, 255), Color::Rgb(224, 228, 240)};
const Color kTitleInk = Color::Rgb(118, 58, 162);
const Color kTextInk = Color::Rgb(78, 66, 102);
const Color kWhiteInk = Color::Rgb(255, 255, 255);
const Color kTitleShadow = Color::Rgb(40, 90, 160, 150);

// The dialog, in the middle of the screen. Its buttons are far bigger than a grown-up needs.
constexpr Vec2 kDialogSize{1400.0f, 760.0f};
constexpr float kDialogRim = 22.0f;
constexpr float kDialogCorner = 72.0f;
constexpr Vec2 kDialogButtonSize{320.0f, 220.0f};
constexpr float kDialogButtonsY = -200.0f;
constexpr float kDialogButtonsApart = 230.0f;

hk::GameObject& Backdrop(hk::GameObject& _panel) {
    hk::GameObject& o = PanelBuilder::Fill(_panel, "Backdrop");
    // It takes every touch that misses the dialog, so nothing behind it can be pressed.
    o.AddComponent<hk::Image>().color = kBackdrop;
    return o;
}

// A rounded card with a soft rim and gradient; returns the card to lay things on.
hk::GameObject& Card(hk::GameObject& _parent, Vec2 _size) {
    const Vec2 rim{_size.x + 2.0f * kDialogRim, _size.y + 2.0f * kDialogRim};
    PanelBuilder::Shape(_parent, "CardRim", {}, rim, kCardRim, kDialogCorner + kDialogRim);
    return PanelBuilder::Shape(_parent, "Card", {}, _size, kCard, kDialogCorner).Object();
}

template <class M>
M& AddMenu(hk::GameObject& _canvas, const std::string& _name) {
    hk::GameObject& holder = PanelBuilder::Fill(_canvas, _name);
    M& menu = holder.AddComponent<M>();
    hk::GameObject& panel = PanelBuilder::Fill(holder, _name + MenuFactory::kPanelSuffix);
    panel.SetActive(false);
    menu.panel = panel;
    return menu;
}

// A pop-up menu: the world dimmed behind a card. What the card holds comes with each menu.
template <class M>
M& AddPopup(hk::GameObject& _canvas, const std::string& _name) {
    M& menu = AddMenu<M>(_canvas, _name);
    Backdrop(*menu.panel);
    Card(*menu.panel, {1500.0f, 860.0f});
    return menu;
}

void BuildMainMenu(MenuMain& _menu) {
    hk::GameObject& panel = *_menu.panel;
    hk::Image& sky = panel.AddComponent<hk::Image>();
    sky.color = kSky.top;
    sky.bottomColor = kSky.bottom;
    PanelBuilder::Label(panel, "Title", {0.0f, 220.0f}, {1600.0f, 220.0f}, kGameTitle, 180.0f, kWhiteInk,
                        true);
    hk::GameObject& play = PanelBuilder::Shape(panel, MenuFactory::kPlayButtonName, {0.0f, -140.0f},
                                               {520.0f, 240.0f}, kPlayButton, 90.0f)
                               .Object();
    play.AddComponent<hk::Button>();
    PanelBuilder::Label(play, "Label", {}, {480.0f, 200.0f}, kPlayText, 110.0f, kWhiteInk, true);

    hk::GameObject& consent = PanelBuilder::Shape(panel, MenuFactory::kConsentButtonName, {-700.0f, -420.0f},
                                                  {340.0f, 130.0f}, kQuietButton, 50.0f)
                                  .Object();
    _menu.consentBtn = consent.AddComponent<hk::Button>();
    PanelBuilder::Label(consent, "Label", {}, {320.0f, 110.0f}, kConsentText, 48.0f, kTextInk, true);
    consent.SetActive(false);
}

MenuManager& BuildMenus(hk::Runtime& _runtime, hk::GameObject* _parent) {
    hk::GameObject& canvasObject = _runtime.CreateObject(MenuFactory::kMenuCanvasName, _parent);
    canvasObject.AddComponent<hk::Canvas>().sortOrder = MenuFactory::kMenuCanvasOrder;

    MenuManager& manager =
        _runtime.CreateObject(MenuFactory::kMenuManagerName, _parent).AddComponent<MenuManager>();
    // Menus that are open together draw in this order, so an overlay is always in front of what it covers.
    manager.worldViewMenu = AddMenu<MenuWorldView>(canvasObject, "WorldView");
    manager.cloudJumpMenu = AddMenu<MenuCloudJump>(canvasObject, "CloudJump");
    manager.danceBattleMenu = AddMenu<MenuDanceBattle>(canvasObject, "DanceBattle");
    MenuMain& main = AddMenu<MenuMain>(canvasObject, "MainMenu");
    BuildMainMenu(main);
    manager.mainMenu = main;
    manager.miniGameSelectMenu = AddPopup<MenuMinigameSelect>(canvasObject, "MinigameSelect");
    manager.creatureCollectionMenu =
        AddPopup<MenuCreatureCollectionPopup>(canvasObject, "CreatureCollection");
    manager.danceCollectionMenu = AddPopup<MenuDanceCollectionPopup>(canvasObject, "DanceCollection");
    manager.formationCollectionMenu =
        AddPopup<MenuFormationCollectionPopup>(canvasObject, "FormationCollection");
    manager.danceBattleSelectMenu = AddPopup<MenuDanceBattleSelect>(canvasObject, "DanceBattleSelect");
    manager.cloudJumpEndMenu = AddPopup<MenuCloudJumpEnd>(canvasObject, "CloudJumpEnd");
    manager.danceBattleEndMenu = AddPopup<MenuDanceBattleEnd>(canvasObject, "DanceBattleEnd");
    manager.consentMenu = AddPopup<Plumwick::PWConsentForm>(canvasObject, "ConsentForm");
    return manager;
}

MultiImageButton& DialogButton(hk::GameObject& _card, const char* _name, float _x, const Gradient& _colors,
                               const char* _picture) {
    return PanelBuilder::PictureButton(_card, _name, {_x, kDialogButtonsY}, kDialogButtonSize, _colors,
                                       _picture);
}

void BuildMessageBox(hk::Runtime& _runtime, hk::GameObject* _parent) {
    hk::GameObject& canvasObject = _runtime.CreateObject(MenuFactory::kMessageBoxCanvasName, _parent);
    canvasObject.AddComponent<hk::Canvas>().sortOrder = MenuFactory::kMessageBoxCanvasOrder;
    hk::GameObject& holder = PanelBuilder::Fill(canvasObject, MenuFactory::kMessageBoxName);
    MessageBox& box = holder.AddComponent<MessageBox>();

    hk::GameObject& panel =
        PanelBuilder::Fill(holder, std::string(MenuFactory::kMessageBoxName) + MenuFactory::kPanelSuffix);
    panel.SetActive(false);
    Backdrop(panel);
    hk::GameObject& card = Card(panel, kDialogSize);
    box.panel = panel;
    box.title =
        PanelBuilder::Label(card, "Title", {0.0f, 250.0f}, {1300.0f, 130.0f}, "", 90.0f, kTitleInk, true);
    box.description = PanelBuilder::Label(card, "Description", {0.0f, 80.0f}, {1320.0f, 110.0f}, "", 54.0f,
                                          kTextInk, false);

    const float left = -kDialogButtonsApart, right = kDialogButtonsApart;
    box.yesBtn = DialogButton(card, "YesButton", left, kGreenButton, MessageBoxPictures::kTick);
    box.noBtn = DialogButton(card, "NoButton", right, kRedButton, MessageBoxPictures::kCross);
    box.okayBtn = DialogButton(card, "OkayButton", 0.0f, kGreenButton, MessageBoxPictures::kTick);
    box.yesAdBtn = DialogButton(card, "YesAdButton", left, kGreenButton, MessageBoxPictures::kAdvert);
    box.exitBtn = DialogButton(card, "ExitButton", right, kRedButton, MessageBoxPictures::kCross);
}

}  // namespace

MenuManager& MenuFactory::Build(hk::Runtime& _runtime, hk::GameObject* _parent) {
    MessageBoxPictures::Register(_runtime.Pictures());
    MenuManager& manager = BuildMenus(_runtime, _parent);
    BuildMessageBox(_runtime, _parent);
    return manager;
}

}  // namespace herd

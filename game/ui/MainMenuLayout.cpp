/*
 * Builds the main menu straight onto the menu's panel, which must already be set, and stores the
 * controls in the menu's fields. No click handler is connected here. The logo and play button are
 * placed from the panel's middle; the other controls are built at zero and then pinned to a corner
 * or edge, which gives them their final place.
 */
#include "game/ui/MainMenuLayout.h"

#include "engine/core/Runtime.h"
#include "game/ui/MenuFactory.h"
#include "game/ui/MenuPictures.h"
#include "game/ui/MenuStyle.h"
#include "game/ui/PopupPictures.h"

namespace herd {

namespace {

using hk::Vec2;
using S = MenuStyle;

// Anchors are fractions of the panel, x to the right and y upwards, and Pin's offset is counted
// from there. Controls on the right therefore need a negative x.
constexpr Vec2 kBottomLeft{0.0f, 0.0f};
constexpr Vec2 kBottomRight{1.0f, 0.0f};
constexpr Vec2 kSwitchSize{180.0f, 180.0f};
constexpr Vec2 kLinkSize{150.0f, 150.0f};

// A little wobble and a bounce, then still again until the next one.
const std::vector<hk::KeyframeAnimator::Key> kLogoShake{
    {0.0f, 0.0f, {1.0f, 1.0f}},    {0.1f, -6.0f, {1.06f, 1.06f}}, {0.2f, 5.0f, {1.08f, 1.08f}},
    {0.3f, -4.0f, {1.05f, 1.05f}}, {0.4f, 2.0f, {1.02f, 1.02f}},  {0.5f, 0.0f, {1.0f, 1.0f}}};

// The animator sits on the object that holds the rainbow and both titles, so they shake as one.
// The state is stored under MenuMain::kLogoShake, the name it has to be played by.
void BuildLogo(MenuMain& _menu, hk::GameObject& _panel) {
    hk::GameObject& logo = PanelBuilder::Area(_panel, "Logo", {0.0f, 210.0f}, {1300.0f, 560.0f});
    auto& animator = logo.AddComponent<hk::KeyframeAnimator>();
    animator.AddState(MenuMain::kLogoShake, kLogoShake);
    _menu.logoAni = animator;
    PanelBuilder::Picture(logo, "Rainbow", {0.0f, 0.0f}, PopupPictures::kRainbowSize,
                          PopupPictures::kRainbow);
    // The shadow is the same title set 8 to the right and 8 lower, so a change of text size has to
    // be made in both.
    PanelBuilder::Label(logo, "TitleShadow", {8.0f, -118.0f}, {1600.0f, 220.0f}, MainMenuLayout::kTitle,
                        170.0f, S::kTitleShadow, true);
    PanelBuilder::Label(logo, "Title", {0.0f, -110.0f}, {1600.0f, 220.0f}, MainMenuLayout::kTitle, 170.0f,
                        S::kWhiteInk, true);
}

// A switch whose picture the menu changes as it is switched; returns the picture.
hk::Image& Switch(hk::GameObject& _panel, const char* _name, Vec2 _offset, const char* _picture,
                  hk::Ref<hk::Button>& _button) {
    MultiImageButton& button =
        PanelBuilder::PictureButton(_panel, _name, {}, kSwitchSize, S::kQuietButton, _picture);
    PanelBuilder::Pin(button.Object(), kBottomRight, _offset);
    _button = button;
    // Takes the first child as the picture, so it depends on how PictureButton orders its
    // children.
    return *button.Object().Child(0)->GetComponent<hk::Image>();
}

// A grown-up's link: a small picture with its word under it.
hk::Ref<hk::Button> Link(hk::GameObject& _panel, const char* _name, Vec2 _offset, const char* _picture,
                         const char* _word) {
    MultiImageButton& button =
        PanelBuilder::PictureButton(_panel, _name, {}, kLinkSize, S::kQuietButton, _picture);
    PanelBuilder::Pin(button.Object(), kBottomLeft, _offset);
    // The word's box, 50 high, begins at -75, right at the button's lower edge.
    PanelBuilder::Label(button.Object(), "Label", {0.0f, -100.0f}, {220.0f, 50.0f}, _word, 36.0f,
                        S::kWhiteInk, true);
    return button;
}

}  // namespace

void MainMenuLayout::Build(MenuMain& _menu, const Settings& _settings) {
    hk::GameObject& panel = *_menu.panel;
    hk::Image& sky = panel.AddComponent<hk::Image>();
    sky.color = S::kSky.top;
    sky.bottomColor = S::kSky.bottom;
    BuildLogo(_menu, panel);

    _menu.playBtn = PanelBuilder::PictureButton(panel, MenuFactory::kPlayButtonName, {0.0f, -200.0f},
                                                {560.0f, 280.0f}, S::kPlayButton, MenuPictures::kPlay);

    _menu.musicBtnImg =
        Switch(panel, "MusicButton", {-330.0f, 130.0f}, MenuPictures::kMusicOn, _menu.musicBtn);
    _menu.sfxBtnImg = Switch(panel, "SoundButton", {-130.0f, 130.0f}, MenuPictures::kSoundOn, _menu.sfxBtn);
    _menu.musicMuted = MenuPictures::kMusicOff;
    _menu.musicNonMuted = MenuPictures::kMusicOn;
    _menu.sfxMuted = MenuPictures::kSoundOff;
    _menu.sfxNonMuted = MenuPictures::kSoundOn;

    _menu.tosBtn = Link(panel, "TermsButton", {110.0f, 150.0f}, MenuPictures::kPage, kTermsText);
    _menu.privacyBtn = Link(panel, "PrivacyButton", {290.0f, 150.0f}, MenuPictures::kPadlock, kPrivacyText);
    // The links' targets are just handed on to the menu; nothing is opened here.
    _menu.tosUrl = _settings.termsOfServiceUrl;
    _menu.privacyUrl = _settings.privacyPolicyUrl;

    hk::GameObject& consent = PanelBuilder::Shape(panel, MenuFactory::kConsentButtonName, {},
                                                  {300.0f, 130.0f}, S::kQuietButton, 50.0f)
                                  .Object();
    PanelBuilder::Pin(consent, kBottomLeft, {540.0f, 150.0f});
    _menu.consentBtn = consent.AddComponent<hk::Button>();
    PanelBuilder::Label(consent, "Label", {}, {280.0f, 110.0f}, kConsentText, 48.0f, S::kTextInk, true);
    // Starts hidden, yet consentBtn already refers to it, so the menu can show it when it is
    // wanted.
    consent.SetActive(false);

    hk::GameObject& grownUps =
        PanelBuilder::Shape(panel, kGrownUpsButtonName, {}, {400.0f, 110.0f}, S::kQuietButton, 44.0f)
            .Object();
    // Pinned to the top left, where a negative y leads down into the panel.
    PanelBuilder::Pin(grownUps, {0.0f, 1.0f}, {235.0f, -90.0f});
    _menu.grownUpsBtn = grownUps.AddComponent<hk::Button>();
    PanelBuilder::Label(grownUps, "Label", {}, {380.0f, 90.0f}, kGrownUpsText, 40.0f, S::kTextInk, true);

    hk::Text& version =
        PanelBuilder::Label(panel, "Version", {}, {300.0f, 50.0f}, "", 34.0f, S::kWhiteInk, false);
    PanelBuilder::Pin(version.Object(), {0.5f, 0.0f}, {0.0f, 36.0f});
    // The text is built empty, to be written through this reference.
    _menu.versionNoTxt = version;
}

}  // namespace herd

/*
 * Builds the grown-ups' card on the menu's panel, which must already be set, and fills in the
 * menu's references to buttons, texts and pictures. It connects no handlers: what a press does and
 * what the age and switch texts say is left to the menu. Rows run downwards 155 apart, with the
 * label on the left and the controls centred on kControlX.
 */
#include "game/ui/GrownUpsLayout.h"

#include "game/ui/MenuPictures.h"
#include "game/ui/MenuStyle.h"
#include "game/ui/MessageBoxPictures.h"
#include "game/ui/PanelBuilder.h"

namespace herd {

namespace {

using hk::Vec2;
using S = MenuStyle;

constexpr Vec2 kCardSize{1500.0f, 940.0f};
// A label 640 wide centred here spans -650 to -10, clear of the age row's controls, which start at
// 65.
constexpr float kLabelX = -330.0f;
constexpr float kControlX = 330.0f;
constexpr Vec2 kStepSize{150.0f, 130.0f};
constexpr Vec2 kSwitchSize{300.0f, 130.0f};
constexpr Vec2 kSoundSize{150.0f, 150.0f};

// The button sits on the face and its word is a child. Pass _text where the menu has to change the
// word later; the age steps leave it null.
hk::Ref<hk::Button> WordButton(hk::GameObject& _card, const char* _name, Vec2 _at, Vec2 _size,
                               const char* _word, hk::Ref<hk::Text>* _text = nullptr) {
    hk::Image& face = PanelBuilder::Shape(_card, _name, _at, _size, S::kTile, 36.0f);
    hk::Text& text = PanelBuilder::Label(face.Object(), "Label", {}, _size, _word, 64.0f, S::kTextInk, true);
    if (_text) *_text = text;
    return face.Object().AddComponent<hk::Button>();
}

void RowLabel(hk::GameObject& _card, const char* _name, float _y, const char* _text) {
    PanelBuilder::Label(_card, _name, {kLabelX, _y}, {640.0f, 80.0f}, _text, 56.0f, S::kTextInk, true);
}

// A sound switch whose picture the menu changes; returns the picture.
hk::Image& SoundSwitch(hk::GameObject& _card, const char* _name, float _x, float _y, const char* _picture,
                       hk::Ref<hk::Button>& _button) {
    MultiImageButton& button =
        PanelBuilder::PictureButton(_card, _name, {_x, _y}, kSoundSize, S::kQuietButton, _picture);
    _button = button;
    // Counts on PictureButton putting the picture's Image on its first child; a change there has
    // to be matched here.
    return *button.Object().Child(0)->GetComponent<hk::Image>();
}

}  // namespace

void GrownUpsLayout::Build(MenuGrownUps& _menu) {
    hk::GameObject& panel = *_menu.panel;
    PanelBuilder::Backdrop(panel);
    hk::GameObject& card = PanelBuilder::Card(panel, kCardSize);
    PanelBuilder::Label(card, "Title", {0.0f, 370.0f}, {1100.0f, 120.0f}, kTitle, 84.0f, S::kTitleInk, true);
    _menu.closeBtn = PanelBuilder::PictureButton(card, "CloseButton", {630.0f, 360.0f}, {150.0f, 150.0f},
                                                 S::kRedButton, MessageBoxPictures::kCross);

    constexpr float kAgeY = 225.0f;
    RowLabel(card, "AgeLabel", kAgeY, kAgeLabel);
    _menu.ageDownBtn = WordButton(card, "AgeDown", {kControlX - 190.0f, kAgeY}, kStepSize, kDownText);
    hk::Image& bubble =
        PanelBuilder::Shape(card, "AgeBubble", {kControlX, kAgeY}, {190.0f, 150.0f}, S::kPinkButton, 60.0f);
    // The bubble just shows the age, so it must not catch taps.
    bubble.raycastTarget = false;
    _menu.ageTxt =
        PanelBuilder::Label(bubble.Object(), "Age", {}, {190.0f, 150.0f}, "", 80.0f, S::kWhiteInk, true);
    _menu.ageUpBtn = WordButton(card, "AgeUp", {kControlX + 190.0f, kAgeY}, kStepSize, kUpText);

    constexpr float kConsentY = 70.0f;
    RowLabel(card, "ConsentLabel", kConsentY, kConsentLabel);
    _menu.consentBtn =
        WordButton(card, "ConsentSwitch", {kControlX, kConsentY}, kSwitchSize, "", &_menu.consentTxt);
    _menu.consentSwitch = _menu.consentBtn->Object();
    // The note takes the same spot as the switch, so showing both would overlap them; the menu
    // gets both objects to pick from.
    _menu.childNote = PanelBuilder::Label(card, "ChildNote", {kControlX, kConsentY}, {560.0f, 80.0f},
                                          kChildNote, 52.0f, S::kTextInk, false)
                          .Object();

    constexpr float kSoundY = -85.0f;
    RowLabel(card, "SoundLabel", kSoundY, kSoundLabel);
    _menu.musicBtnImg =
        SoundSwitch(card, "MusicButton", kControlX - 100.0f, kSoundY, MenuPictures::kMusicOn, _menu.musicBtn);
    _menu.sfxBtnImg =
        SoundSwitch(card, "SoundButton", kControlX + 100.0f, kSoundY, MenuPictures::kSoundOn, _menu.sfxBtn);
    // Both switches are built with their "on" pictures; the menu gets the two names for each so it
    // can swap them.
    _menu.musicMuted = MenuPictures::kMusicOff;
    _menu.musicNonMuted = MenuPictures::kMusicOn;
    _menu.sfxMuted = MenuPictures::kSoundOff;
    _menu.sfxNonMuted = MenuPictures::kSoundOn;

    constexpr float kGentleY = -240.0f;
    RowLabel(card, "GentleLabel", kGentleY, kGentleLabel);
    // Built without a word, like the consent switch; the menu reaches the text through gentleTxt.
    _menu.gentleBtn =
        WordButton(card, "GentleSwitch", {kControlX, kGentleY}, kSwitchSize, "", &_menu.gentleTxt);

    PanelBuilder::Label(card, "Kept", {0.0f, -375.0f}, {1300.0f, 70.0f}, kKeptText, 44.0f, S::kTextInk,
                        false);
}

}  // namespace herd

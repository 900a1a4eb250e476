/*
 * Builds the scene objects that adverts and consent need, and links them to components made
 * elsewhere. Build makes the holder of the ad settings, the loading screen and the parental gate,
 * then fills in the consent form. The video helper receives the loading screen, and the form
 * receives its lookup settings and buttons, so both should exist before Build runs; a missing one
 * is passed over without an error.
 */
#include "game/ads/AdsLayout.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/ads/Ads.h"
#include "game/ads/PWConsentForm.h"
#include "game/ads/ParentalGate.h"
#include "game/ads/RegionAnswer.h"
#include "game/ads/VideoRewardHelper.h"
#include "game/ui/CreatureTilePictures.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuPictures.h"
#include "game/ui/MenuStyle.h"
#include "game/ui/MessageBoxPictures.h"
#include "game/ui/PanelBuilder.h"
#include "game/ui/Rotate.h"
#include "game/ui/WebLink.h"

namespace herd {

namespace {

using hk::Vec2;
using S = MenuStyle;

constexpr Vec2 kAnswerSize{440.0f, 180.0f};
constexpr Vec2 kLinkSize{140.0f, 140.0f};
constexpr float kSpinnerSize = 260.0f;
constexpr hk::Color kSpinnerBack = hk::Color::Rgb(255, 255, 255, 90);
constexpr hk::Color kSpinner = hk::Color::Rgb(255, 255, 255);

void BuildLoadingScreen(hk::Runtime& _runtime, hk::GameObject* _parent) {
    hk::Runtime& rt = _runtime;
    hk::GameObject& canvasObject = rt.CreateObject(AdsLayout::kLoadingScreenName, _parent);
    canvasObject.AddComponent<hk::Canvas>().SetSortOrder(AdsLayout::kLoadingCanvasOrder);
    PanelBuilder::Backdrop(canvasObject);
    hk::Image& back = PanelBuilder::Shape(canvasObject, "Ring", {}, {kSpinnerSize, kSpinnerSize},
                                          {kSpinnerBack, kSpinnerBack}, kSpinnerSize * 0.5f);
    // Ring and arc are only for show, so neither takes part in hit testing.
    back.raycastTarget = false;
    // A quarter of a ring going round: something is on its way.
    hk::Image& arc = PanelBuilder::Shape(back.Object(), "Spinner", {}, {kSpinnerSize, kSpinnerSize},
                                         {kSpinner, kSpinner}, kSpinnerSize * 0.5f);
    arc.fillMethod = hk::Image::FillMethod::Radial;
    arc.fillAmount = 0.25f;
    arc.raycastTarget = false;
    arc.Object().AddComponent<Rotate>().rotationSpeed = -240.0f;
    // Starts hidden; the helper gets a reference to the object below, with which it can be shown.
    canvasObject.SetActive(false);
    // A scene being built is not awake yet: the helper is found among the objects built so far.
    VideoRewardHelper* helper = _parent ? _parent->GetComponentInChildren<VideoRewardHelper>(true)
                                        : rt.FindObjectOfType<VideoRewardHelper>();
    if (helper) helper->videoLoadingScreen = canvasObject;
}

// Both answers look alike: the same plain button with its word, neither one pushed forward.
hk::Ref<hk::Button> Answer(hk::GameObject& _card, const char* _name, float _x, const char* _word) {
    // The label is a child of the face and as large as it, which keeps the word on the button. The
    // button component sits on the face's own object, and the reference returned is what the form
    // stores.
    hk::Image& face = PanelBuilder::Shape(_card, _name, {_x, -10.0f}, kAnswerSize, S::kTile, 50.0f);
    PanelBuilder::Label(face.Object(), "Label", {}, kAnswerSize, _word, 72.0f, S::kTextInk, true);
    return face.Object().AddComponent<hk::Button>();
}

// Fills a form whose panel was built earlier, adding the contents from the title at 310 down to
// the privacy link at -300.
void BuildConsentForm(Plumwick::PWConsentForm& _form, const Settings& _settings) {
    // Set before the card is looked for, so the lookup is configured even when there is nothing to
    // draw on. The size limit is the answer parser's own constant, while the other values come
    // from the settings.
    _form.lookup = {_settings.consentConfigUrl, _settings.consentCaFile, _settings.consentConnectTimeoutMs,
                    _settings.consentTimeoutMs, Plumwick::RegionAnswer::kMaxBodyBytes};
    hk::GameObject* card = _form.panel ? _form.panel->FindDescendant("Card") : nullptr;
    if (!card) return;
    PanelBuilder::Label(*card, "Title", {0.0f, 310.0f}, {1400.0f, 130.0f}, AdsLayout::kConsentTitle, 90.0f,
                        S::kTitleInk, true);
    PanelBuilder::Label(*card, "Question", {0.0f, 175.0f}, {1400.0f, 100.0f}, AdsLayout::kConsentText, 54.0f,
                        S::kTextInk, false);
    // The two answers lie 520 apart and are 440 wide, which leaves a gap of 80 between them.
    _form.yesButton = Answer(*card, "YesButton", -260.0f, AdsLayout::kYesText);
    _form.noButton = Answer(*card, "NoButton", 260.0f, AdsLayout::kNoText);
    PanelBuilder::Label(*card, "Later", {0.0f, -180.0f}, {1400.0f, 70.0f}, AdsLayout::kChangeLaterText, 44.0f,
                        S::kTextInk, false);
    // The privacy policy, behind the gate as every web link.
    MultiImageButton& privacy =
        PanelBuilder::PictureButton(*card, AdsLayout::kPrivacyButtonName, {0.0f, -300.0f}, kLinkSize,
                                    S::kQuietButton, MenuPictures::kPadlock);
    // Measured between centres, the caption is 95 below the picture. Half its height is 25, so its
    // top edge lies 70 down, just where the 140-high picture ends.
    PanelBuilder::Label(privacy.Object(), "Label", {0.0f, -95.0f}, {260.0f, 50.0f}, AdsLayout::kPrivacyText,
                        38.0f, S::kTextInk, true);
    privacy.Object().AddComponent<WebLinkButton>().url = _settings.privacyPolicyUrl;
}

}  // namespace

// Heading, line and picture are fixed here, so this advert depends on none of the settings.
hk::HouseAdvertScreen::Creative AdsLayout::HouseAdvert() {
    return {"HERDKEEPER", "Hatch, feed and play with your own herd of unicorns!",
            CreatureTilePictures::AdultPicture(CreatureData::SkinNames::C3)};
}

void AdsLayout::Build(hk::Runtime& _runtime, hk::GameObject* _parent, const Settings& _settings,
                      MenuManager& _menus) {
    hk::Runtime& rt = _runtime;
    // The holder gets its settings as soon as it is made, because AdManager's Awake copies the ids
    // from there and later changes would not reach an existing manager.
    rt.CreateObject(kAdsName, _parent).AddComponent<Plumwick::Ads>().settings = _settings;
    BuildLoadingScreen(rt, _parent);
    ParentalGate::Build(rt, _parent, kGateCanvasOrder, _settings.parentalGate);
    // Menus without a consent form still get everything above.
    if (_menus.consentMenu) BuildConsentForm(*_menus.consentMenu, _settings);
}

}  // namespace herd

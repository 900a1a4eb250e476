#include "game/ads/SliderAgePage.h"

#include <cassert>
#include <cmath>

#include "engine/core/Runtime.h"
#include "game/ads/PWConsentForm.h"
#include "game/ads/ParentalGate.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/WebLink.h"

namespace herd {

namespace {

int WholeAge(const hk::Slider& _slider) { return static_cast<int>(std::lround(_slider.Value())); }

}  // namespace

void SliderAgePage::Start() {
    assert(Parent && "the age page needs its Parent");
    assert(AgeSlider && AgeText && "the age page needs its AgeSlider and AgeText");
    assert(OkayButton && tosButton && privacyButton &&
           "the age page needs its OkayButton, tosButton and privacyButton");
    Connect(tosButton, &SliderAgePage::TOSOnClick);
    Connect(privacyButton, &SliderAgePage::PrivacyOnClick);
    Connect(OkayButton, &SliderAgePage::OkayButtonOnClick);
    OkayButton->SetInteractable(false);
    sliderChanged_ = AgeSlider->onValueChanged.Add([this](float) { OnSliderChange(); });
}

void SliderAgePage::Connect(const hk::Ref<hk::Button>& _button, void (SliderAgePage::*_handler)()) {
    connections_.push_back(_button->onClick.Add([this, _handler] { (this->*_handler)(); }));
}

void SliderAgePage::OnSliderChange() {
    AgeSlider->SetMinValue(1.0f);
    const int age = WholeAge(*AgeSlider);
    AgeText->text = age == kTopAge ? kTopAgeText : std::to_string(age);
}

// The slider starts below its first age, so OK waits for a grown-up to move it.
void SliderAgePage::Update() {
    if (AgeSlider->MinValue() > 0.0f) OkayButton->SetInteractable(true);
}

void SliderAgePage::OkayButtonOnClick() {
    AudioManager::Instance().PlayButtonClick();
    const int age = WholeAge(*AgeSlider);
    // A child's age needs nobody's word; an older one is a grown-up's, and until one passes the gate the
    // page stays and nothing is saved.
    if (age < Plumwick::PWConsentForm::kConsentAge) return SaveAge(age);
    const hk::Ref<SliderAgePage> self(this);
    ParentalGate::Then([self, age] {
        if (self) self->SaveAge(age);
    });
}

void SliderAgePage::SaveAge(int _age) {
    GameData::SetHasPickedAge(true);
    GameData::SetPlayerAge(_age);
    GameManager::Instance().playerAge = GameData::PlayerAge();
    AnalyticsManager::Instance().LogEvent(AnalyticsEvents::kAgeSelectInput, AnalyticsEvents::kAgeParameter,
                                          _age);
    ClosePopup();
}

void SliderAgePage::ClosePopup() {
    Parent->SetActive(false);
    // The form opens only where the region lookup said the question must be asked, and never for a
    // child: below the consent age adverts are never personalised, whatever the form would be told.
    Plumwick::PWConsentForm* form = MenuManager::Instance().consentMenu.Get();
    if (form && GameData::PlayerAge() >= Plumwick::PWConsentForm::kConsentAge) form->ShowConsentForm();
}

void SliderAgePage::TOSOnClick() {
    AudioManager::Instance().PlayButtonClick();
    WebLink::Open(tosUrl);
}

void SliderAgePage::PrivacyOnClick() {
    AudioManager::Instance().PlayButtonClick();
    WebLink::Open(privacyUrl);
}

}  // namespace herd

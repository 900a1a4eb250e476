// The age question a grown-up answers before any advert is set up: a big slider from 1 to "65+", an OK
// that can be pressed only once the slider was moved, and the links to the terms of service and the
// privacy policy, which a grown-up opens through the parental gate. The saved age decides the adverts' rating
// and whether consent is ever asked; an age of 13 or more is saved only once a grown-up passed the gate.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace herd {

class SliderAgePage : public hk::Component {
public:
    // The slider's top end stands for every age from there up.
    static constexpr int kTopAge = 65;
    static constexpr const char* kTopAgeText = "65+";

    // Set on the scene.
    hk::Ref<hk::GameObject> Parent;
    hk::Ref<hk::Slider> AgeSlider;
    hk::Ref<hk::Text> AgeText;
    hk::Ref<hk::Button> OkayButton, tosButton, privacyButton;
    // The web pages of the settings file.
    std::string tosUrl, privacyUrl;

    // The slider's value changed: from now on it never goes below 1, and the age shows.
    void OnSliderChange();
    void OkayButtonOnClick();
    // Saves the age, tells the analytics and closes the page.
    void SaveAge(int _age);
    void ClosePopup();
    void TOSOnClick();
    void PrivacyOnClick();

protected:
    void Start() override;
    void Update() override;

private:
    void Connect(const hk::Ref<hk::Button>& _button, void (SliderAgePage::*_handler)());

    std::vector<hk::Subscription> connections_;
    hk::Subscription sliderChanged_;
};

}  // namespace herd

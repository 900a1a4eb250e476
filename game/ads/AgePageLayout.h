// Builds the age pages on canvases of their own: the slider page the game asks with (over the menus,
// under the parental gate and the message box), and the year page, built hidden.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/ads/AgePage.h"
#include "game/ads/SliderAgePage.h"
#include "game/core/Settings.h"

namespace herd {

class AgePageLayout {
public:
    static constexpr const char* kSliderPageName = "SliderAgePage";
    static constexpr const char* kTitle = "How old is the player?";
    static constexpr const char* kHint = "Grown-ups: slide the unicorn to the age";
    static constexpr const char* kNoAgeYet = "?";
    static constexpr const char* kTermsText = "Terms";
    static constexpr const char* kPrivacyText = "Privacy";
    static constexpr int kCanvasOrder = 16;
    static constexpr const char* kYearPageName = "YearAgePage";
    static constexpr const char* kYearTitle = "When was the player born?";
    static constexpr const char* kYearError = "Pick a year first";
    static constexpr const char* kMonthHeading = "Month";
    static constexpr const char* kYearHeading = "Year";
    static constexpr const char* kUpText = "\u25B2";
    static constexpr const char* kDownText = "\u25BC";

    // The slider page under _parent, hidden; its links open the web pages of _settings.
    static SliderAgePage& BuildSliderPage(hk::Runtime& _runtime, hk::GameObject* _parent,
                                          const Settings& _settings);
    // The year page under _parent, hidden until shown.
    static AgePage& BuildYearPage(hk::Runtime& _runtime, hk::GameObject* _parent);
};

}  // namespace herd

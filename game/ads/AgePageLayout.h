// Builds the age pages on canvases of their own: the slider page the game asks with (over the menus,
// under the parental gate and the message box), and the year page, built hidden.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/ads/SliderAgePage.h"
#include "game/content/Settings.h"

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

    // The slider page under _parent, hidden; its links open the web pages of _settings.
    static SliderAgePage& BuildSliderPage(hk::Runtime& _runtime, hk::GameObject* _parent,
                                          const Settings& _settings);
};

}  // namespace herd

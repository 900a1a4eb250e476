// The pictures on the message box's buttons, painted in code: a green tick for yes and okay, a red cross
// for no, and a film with a play sign for watching an advert. Big, bold shapes a small child reads at
// a glance without reading the words. Beside them, the pictures of what a message means: a coin with a
// cross for too few coins, a film with a cross for no video, a film with its reward for an offer (coins,
// a clock for a shorter wait, Cloud Jumper's cloud for carrying on a run), and a web page with a cross
// for a page no browser could open.
#pragma once

#include "engine/core/PictureLibrary.h"

namespace herd {

class MessageBoxPictures {
public:
    static constexpr const char* kTick = "MsgBoxTick";
    static constexpr const char* kCross = "MsgBoxCross";
    static constexpr const char* kAdvert = "MsgBoxAdvert";
    static constexpr const char* kCantAfford = "MsgBoxCantAfford";
    static constexpr const char* kNoVideo = "MsgBoxNoVideo";
    static constexpr const char* kCoinsOffer = "MsgBoxCoinsOffer";
    static constexpr const char* kTimeOffer = "MsgBoxTimeOffer";
    static constexpr const char* kNoBrowser = "MsgBoxNoBrowser";
    static constexpr const char* kContinueOffer = "MsgBoxContinueOffer";
    static constexpr hk::Vec2 kSize{160.0f, 160.0f};

    static void Register(hk::PictureLibrary& _pictures);
};

}  // namespace herd

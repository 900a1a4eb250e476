// The pictures on the message box's buttons, painted in code: a green tick for yes and okay, a red cross
// for no, and a film with a play sign for watching an advert. Big, bold shapes a small child reads at
// a glance without reading the words.
#pragma once

#include "engine/core/PictureLibrary.h"

namespace herd {

class MessageBoxPictures {
public:
    static constexpr const char* kTick = "MsgBoxTick";
    static constexpr const char* kCross = "MsgBoxCross";
    static constexpr const char* kAdvert = "MsgBoxAdvert";
    static constexpr hk::Vec2 kSize{160.0f, 160.0f};

    static void Register(hk::PictureLibrary& _pictures);
};

}  // namespace herd

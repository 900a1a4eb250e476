/*
 * Sends an address through the parental gate to the system's opener and reports a failure in a
 * message box.
 */
#include "game/ui/WebLink.h"

#include "engine/core/Runtime.h"
#include "engine/platform/UrlOpener.h"
#include "game/ads/ParentalGate.h"
#include "game/ui/MessageBox.h"
#include "game/ui/MessageBoxPictures.h"

namespace herd {

void WebLink::Open(const std::string& _url) {
    if (_url.empty()) return;
    // The address is captured by value because the gate's answer may come after the caller's
    // string is gone.
    ParentalGate::Then([_url] {
        hk::Runtime::Current().Platform().Urls().Open(_url, [](bool _opened) {
            // The answer may come frames later, when the scene is gone.
            auto* box = hk::Runtime::Current().Managers().Find<MessageBox>();
            if (!_opened && box)
                box->Show(kNoBrowserTitle, kNoBrowserMessage, MsgBoxType::Okay, {},
                          MessageBoxPictures::kNoBrowser);
        });
    });
}

}  // namespace herd

/*
 * Opens a web address once the parental gate lets the player through, and shows a message box if
 * the browser did not open. WebLinkButton connects a button's click to that path.
 */
#include "game/ui/WebLink.h"

#include <cassert>

#include "engine/core/Runtime.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "game/ads/ParentalGate.h"
#include "game/services/AudioManager.h"
#include "game/ui/MessageBox.h"
#include "game/ui/MessageBoxPictures.h"

namespace herd {

void WebLink::Open(const std::string& _url) {
    if (_url.empty()) return;
    // The address is captured by value, since the gate may call back after Open has returned and
    // the caller's string is gone.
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

void WebLinkButton::Start() {
    auto* button = Object().GetComponent<hk::Button>();
    assert(button);
    if (!button) return;
    // The url is read at the click, so it may be set or changed after Start.
    clicked_ = button->onClick.Add([this] {
        AudioManager::Instance().PlayButtonClick();
        WebLink::Open(url);
    });
}

}  // namespace herd

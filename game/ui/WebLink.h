// The parents' links to a web page (the terms of service, the privacy policy), wherever they are shown:
// a grown-up passes the parental gate first, then the page opens in the system browser. Where no browser
// can open it, a message with a picture says so, so a tap never does nothing.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace herd {

class WebLink {
public:
    static constexpr const char* kNoBrowserTitle = "Web Page";
    static constexpr const char* kNoBrowserMessage = "No web browser could open the page.";

    // Opens _url, an address of the settings file, after the gate of the current runtime; nothing for an
    // empty address.
    static void Open(const std::string& _url);
};

// A button of its object that opens url through WebLink::Open, the click heard first.
class WebLinkButton : public hk::Component {
public:
    std::string url;

protected:
    void Start() override;

private:
    hk::Subscription clicked_;
};

}  // namespace herd

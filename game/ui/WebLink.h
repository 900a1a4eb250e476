// The parents' links to a web page (the terms of service, the privacy policy), wherever they are shown:
// a grown-up passes the parental gate first, then the page opens in the system browser. Where no browser
// can open it, a message with a picture says so, so a tap never does nothing.
#pragma once

#include <string>

namespace herd {

class WebLink {
public:
    static constexpr const char* kNoBrowserTitle = "Web Page";
    static constexpr const char* kNoBrowserMessage = "No web browser could open the page.";

    // Opens _url, an address of the settings file, after the gate of the current runtime; nothing for an
    // empty address.
    static void Open(const std::string& _url);
};

}  // namespace herd

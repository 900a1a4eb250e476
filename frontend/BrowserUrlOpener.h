// Opens web pages from the browser build in a new tab (window.open). The parental gate asks for the tap
// that comes before, and the browser lets a page open a tab only shortly after a tap: an opening it
// blocks means no browser took the page, written to the log.
#pragma once

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"

namespace hk {

class BrowserUrlOpener : public UrlOpener {
public:
    static constexpr const char* kCannotOpen = "Cannot open the web page ";

    explicit BrowserUrlOpener(Log& _log) : log_(_log) {}
    // Only web addresses are handed on; the new tab gets no hold on the game's page.
    void Open(const std::string& _url, Done _done) override;

private:
    Log& log_;
};

}  // namespace hk

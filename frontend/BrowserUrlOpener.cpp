/*
 * Hands a web address to the page's script and tells the callback, before Open returns, whether a
 * tab came up.
 */
#include "frontend/BrowserUrlOpener.h"

#include <emscripten.h>

namespace hk {

namespace {

// clang-format off
EM_JS(int, OpenInNewTab, (const char* _url), {
    var tab = window.open(UTF8ToString(_url), '_blank');
    if (!tab) return 0;
    tab.opener = null;
    return 1;
});
// clang-format on

}  // namespace

void BrowserUrlOpener::Open(const std::string& _url, Done _done) {
    const bool web = _url.starts_with("https://") || _url.starts_with("http://");
    const bool opened = web && OpenInNewTab(_url.c_str()) != 0;
    if (!opened)
        log_.Warning(kCannotOpen + _url + (web ? ": the browser blocked it" : ": not a web address"));
    if (_done) _done(opened);
}

}  // namespace hk

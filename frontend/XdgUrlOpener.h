// Opens web pages in the desktop's browser through its opener program, xdg-open, started straight from
// the PATH with the address as its one argument: no shell reads the address. The program is not waited
// for (it may run as long as the browser it started); each frame's Poll collects the ones that ended,
// and one that could not start or ended in failure means no browser took the page, written to the log.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"

namespace hk {

class XdgUrlOpener : public UrlOpener {
public:
    static constexpr const char* kProgram = "xdg-open";
    static constexpr const char* kCannotOpen = "Cannot open the web page ";

    explicit XdgUrlOpener(Log& _log) : log_(_log) {}
    // Only web addresses are handed on: anything else (an address the program could take for one of its
    // options, say) is refused.
    void Open(const std::string& _url, Done _done) override;
    void Poll() override;

private:
    struct Opening {
        pid_t pid;
        std::string url;
        Done done;
    };
    void Finish(const std::string& _url, const Done& _done, bool _opened, const std::string& _why);

    Log& log_;
    std::vector<Opening> openings_;
};

}  // namespace hk

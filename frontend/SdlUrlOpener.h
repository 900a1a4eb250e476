// Opens web pages in the desktop's browser through SDL. A page that cannot be opened is written to the
// log: the player stays in the game either way.
#pragma once

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"

namespace hk {

class SdlUrlOpener : public UrlOpener {
public:
    static constexpr const char* kCannotOpen = "Cannot open the web page ";

    explicit SdlUrlOpener(Log& _log) : log_(_log) {}
    bool Open(const std::string& _url) override;

private:
    Log& log_;
};

}  // namespace hk

// Opening a web page in the system browser (the terms of service, the privacy policy). The front end
// installs the real one; tests keep the default RecordedUrlOpener.
#pragma once

#include <string>
#include <vector>

namespace hk {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the address could not be handed to a browser.
    virtual bool Open(const std::string& _url) = 0;
};

// Keeps every address asked for, for tests; opens nothing. With `hasBrowser` off it answers as a device
// without a browser does.
class RecordedUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& _url) override {
        opened.push_back(_url);
        return hasBrowser;
    }
    std::vector<std::string> opened;
    bool hasBrowser = true;
};

}  // namespace hk

// Opening a web page in the system browser (the terms of service, the privacy policy). The front end
// installs the real one; tests keep the default RecordedUrlOpener.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace hk {

class UrlOpener {
public:
    // Whether a browser took the page, told on the main thread: at once, or from a later Poll.
    using Done = std::function<void(bool _opened)>;

    virtual ~UrlOpener() = default;
    // Hands _url to a browser without waiting for it; _done hears whether it was opened.
    virtual void Open(const std::string& _url, Done _done) = 0;
    // Once a frame on the main thread: tells the answers that have arrived since.
    virtual void Poll() {}
};

// Keeps every address asked for, for tests; opens nothing and answers at once. With `hasBrowser` off it
// answers as a device without a browser does.
class RecordedUrlOpener : public UrlOpener {
public:
    void Open(const std::string& _url, Done _done) override {
        opened.push_back(_url);
        if (_done) _done(hasBrowser);
    }
    std::vector<std::string> opened;
    bool hasBrowser = true;
};

}  // namespace hk

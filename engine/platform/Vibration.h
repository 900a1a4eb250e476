// The device's vibration motor. Desktops have none: the front end installs LoggedVibration (or a haptics
// device where there is one); tests keep the default RecordedVibration.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace hk {

class Vibration {
public:
    virtual ~Vibration() = default;
    virtual void Vibrate(int64_t _milliseconds) = 0;
};

// Keeps every request, for tests.
class RecordedVibration : public Vibration {
public:
    void Vibrate(int64_t _milliseconds) override { requests.push_back(_milliseconds); }
    std::vector<int64_t> requests;
};

// Writes each request to the log, so a desktop run shows where the phone would have buzzed.
class LoggedVibration : public Vibration {
public:
    static constexpr const char* kLinePrefix = "Vibrate ";
    static constexpr const char* kLineSuffix = " ms";

    explicit LoggedVibration(Log& _log) : log_(_log) {}
    void Vibrate(int64_t _milliseconds) override {
        log_.Write(kLinePrefix + std::to_string(_milliseconds) + kLineSuffix);
    }

private:
    Log& log_;
};

}  // namespace hk

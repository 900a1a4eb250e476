// The analytics service: takes named events with at most a few parameters and, once at start-up, checks
// in the background that it has what it needs to deliver them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace hk {

class AnalyticsClient {
public:
    using Value = std::variant<int, int64_t, double, std::string>;
    struct Parameter {
        std::string name;
        Value value;
        bool operator==(const Parameter&) const = default;
    };
    struct Event {
        std::string name;
        std::vector<Parameter> parameters;
        bool operator==(const Event&) const = default;
    };
    struct CheckResult {
        bool available = false;
        std::string status;  // a short description, "Available" when nothing is missing
    };
    // Runs on the thread that did the check, never on the main thread.
    using CheckDone = std::function<void(const CheckResult&)>;

    virtual ~AnalyticsClient() = default;

    // Main thread only.
    virtual void LogEvent(const Event& _event) = 0;
    // Starts the check on a background thread and returns at once; _done is called from that thread.
    virtual void CheckDependencies(CheckDone _done) = 0;
};

}  // namespace hk

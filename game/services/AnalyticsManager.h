// The game's one door to the analytics service. Events go out at once, whether or not the start-up check
// has finished; the two flags only tell whether that check is done and whether it passed.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/AnalyticsClient.h"
#include "game/core/Singleton.h"

namespace herd {

class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    using Parameter = hk::AnalyticsClient::Parameter;

    // Written by the start-up check's completion on its own thread; read on the main thread.
    struct CheckFlags {
        std::atomic<bool> readyToUse{false};
        std::atomic<bool> safeToUse{false};
        std::string status;  // written before readyToUse is set, read only after it is seen set
    };

    void LogEvent(const std::string& _name);
    void LogEvent(const std::string& _name, const std::string& _paramName, int _paramVal);
    void LogEvent(const std::string& _name, const std::string& _paramName, const std::string& _paramVal);
    void LogEvent(const std::string& _name, const std::string& _paramName, int64_t _paramVal);
    void LogEvent(const std::string& _name, const std::string& _paramName, double _paramVal);
    void LogEvent(const std::string& _name, const std::vector<Parameter>& _parameters);

    bool ReadyToUse() const { return flags_->readyToUse.load(std::memory_order_acquire); }
    bool SafeToUse() const { return flags_->safeToUse.load(std::memory_order_acquire); }
    const std::shared_ptr<CheckFlags>& Flags() const { return flags_; }

protected:
    // In the main scene it reports what the game manager's events tell.
    void Start() override;

private:
    void Send(hk::AnalyticsClient::Event _event);

    std::vector<hk::Subscription> heard_;
    std::shared_ptr<CheckFlags> flags_ = std::make_shared<CheckFlags>();
};

}  // namespace herd

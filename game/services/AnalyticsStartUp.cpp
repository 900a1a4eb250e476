#include "game/services/AnalyticsStartUp.h"

#include "engine/core/Runtime.h"

namespace herd {

void AnalyticsStartUp::Start() {
    flags_ = AnalyticsManager::Instance().Flags();
    // The completion keeps the flags alive by itself: it may finish after this component is gone.
    GetRuntime().Platform().Analytics().CheckDependencies(
        [flags = flags_](const hk::AnalyticsClient::CheckResult& _r) {
            flags->status = _r.status;
            flags->safeToUse.store(_r.available, std::memory_order_release);
            flags->readyToUse.store(true, std::memory_order_release);
        });
}

void AnalyticsStartUp::Update() {
    if (reported_ || !flags_ || !flags_->readyToUse.load(std::memory_order_acquire)) return;
    reported_ = true;
    if (!flags_->safeToUse.load(std::memory_order_acquire)) GetLog().Error(kCheckFailedLine + flags_->status);
}

}  // namespace herd

#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace hk {

Runtime& Component::GetRuntime() const { return object_->GetRuntime(); }
const Time& Component::GetTime() const { return object_->GetRuntime().GetTime(); }
Log& Component::GetLog() const { return object_->GetRuntime().GetLog(); }
Random& Component::GetRandom() const { return object_->GetRuntime().GetRandom(); }

bool Component::IsActiveAndEnabled() const { return live_; }

void Component::SetEnabled(bool _enabled) {
    if (enabled_ == _enabled) return;
    enabled_ = _enabled;
    if (!object_ || !object_->ActiveInHierarchy()) return;
    if (_enabled)
        GetRuntime().EnableComponent(*this);
    else
        GetRuntime().DisableComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine _routine) {
    if (!live_) {
        if (object_) GetLog().Warning("Routine not started: " + object_->Name() + " is inactive");
        return {};
    }
    Runtime& rt = GetRuntime();
    const auto phase = rt.CurrentPhase() == Runtime::Phase::EndOfFrame ? RoutineScheduler::Phase::EndOfFrame
                                                                       : RoutineScheduler::Phase::Frame;
    RoutineHandle h = rt.Routines().Adopt(this, std::move(_routine), phase);
    if (h.Running()) {
        std::erase_if(routines_, [](const RoutineHandle& r) { return !r.Running(); });
        routines_.push_back(h);
    }
    return h;
}

void Component::StopRoutine(RoutineHandle& _handle) {
    RoutineScheduler::Stop(_handle);
    _handle.Reset();
}

void Component::StopAllRoutines() {
    auto all = std::move(routines_);
    routines_.clear();
    for (auto& h : all) RoutineScheduler::Stop(h);
}

}  // namespace hk

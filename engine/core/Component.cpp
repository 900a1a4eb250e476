/*
 * Links a component to its object and the runtime's services. The default Draw, Update and contact
 * callbacks act as signals: reaching one marks the component as having no handler of that kind.
 * Routines belong to the runtime's scheduler, and the component keeps weak pointers so it can stop
 * them together.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

namespace hk {

// Needs object_ to be set; SetEnabled and HearStays test it because they may run without one.
Runtime& Component::GetRuntime() const { return object_->GetRuntime(); }

void Component::Unhandled(int _kind) {
    contactReports_ &= static_cast<uint8_t>(~ContactBit(_kind));
    object_->contactListenersStale_ = true;
}

void Component::HearStays(bool _hear) {
    // The flag holds the opposite of _hear, so equal values mean a real change.
    if (staysMuted_ != _hear) return;
    staysMuted_ = !_hear;
    if (object_) object_->ContactListenersChanged(_hear);
}

void Component::Draw(DrawList& /*_list*/) {
    drawsNothing_ = true;
    GetRuntime().Order().Changed();
}

void Component::Update() { GetRuntime().StopUpdating(*this); }

const Time& Component::GetTime() const { return object_->GetRuntime().GetTime(); }
Log& Component::GetLog() const { return object_->GetRuntime().GetLog(); }
Random& Component::GetRandom() const { return object_->GetRuntime().GetRandom(); }

void Component::SetEnabled(bool _enabled) {
    if (enabled_ == _enabled) return;
    enabled_ = _enabled;
    // On an inactive object only the flag changes; the runtime is not told.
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
    std::shared_ptr<RoutineState> state = rt.Routines().Adopt(this, std::move(_routine), phase);
    if (!state) return {};
    // Drops finished routines at each start, so the list does not keep growing.
    std::erase_if(routines_, [](const std::weak_ptr<RoutineState>& r) {
        auto s = r.lock();
        return !s || s->Finished();
    });
    routines_.push_back(state);
    return RoutineHandle(state);
}

void Component::StopAllRoutines() {
    auto all = std::move(routines_);
    routines_.clear();
    for (auto& r : all)
        if (auto s = r.lock()) s->Stop();
}

}  // namespace hk

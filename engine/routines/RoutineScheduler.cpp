#include "engine/routines/RoutineScheduler.h"

#include <algorithm>

namespace hk {

namespace {
// Accumulated fixed steps are not exact in binary; a wait of 4 s must end on frame 240, not 241.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

bool RoutineHandle::Running() const {
    auto s = state_.lock();
    return s && !s->Finished();
}

RoutineState::~RoutineState() { DestroyFrame(); }

void RoutineState::DestroyFrame() {
    if (coroutine) {
        auto h = coroutine;
        coroutine = {};
        h.destroy();
    }
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

void RoutineScheduler::StopAll() {
    auto all = std::move(routines_);
    routines_.clear();
    for (auto& s : all) {
        s->stopped = true;
        if (!s->running) s->DestroyFrame();
    }
}

void RoutineScheduler::Stamp(RoutineState& _s, Phase _phaseNow) const {
    const WaitRequest& w = _s.coroutine.promise().wait;
    _s.stampFrame = time_.frameCount;
    _s.stampedAtEndOfFrame = _phaseNow == Phase::EndOfFrame;
    if (w.kind == WaitRequest::Kind::Seconds) _s.deadline = time_.time + w.seconds;
    if (w.kind == WaitRequest::Kind::RealSeconds) _s.deadline = time_.unscaledTime + w.seconds;
}

RoutineHandle RoutineScheduler::Adopt(Component* _owner, Routine _routine, Phase _phaseNow) {
    if (_routine.Done()) return {};
    auto s = std::make_shared<RoutineState>();
    s->coroutine = _routine.Release();
    s->owner = _owner;
    Stamp(*s, _phaseNow);
    routines_.push_back(s);
    return RoutineHandle(s);
}

void RoutineScheduler::Stop(const RoutineHandle& _handle) {
    auto s = _handle.State().lock();
    if (!s) return;
    s->stopped = true;
    // A routine that stops itself keeps running up to its next wait; its frame is freed then.
    if (!s->running) s->DestroyFrame();
}

bool RoutineScheduler::Ready(const RoutineState& _s, Phase _phase) const {
    const WaitRequest& w = _s.coroutine.promise().wait;
    if (_phase == Phase::EndOfFrame) {
        return w.kind == WaitRequest::Kind::EndOfFrame &&
               (_s.stampFrame < time_.frameCount || !_s.stampedAtEndOfFrame);
    }
    switch (w.kind) {
        case WaitRequest::Kind::Seconds:
            return time_.time + kTimeEpsilon >= _s.deadline && _s.stampFrame < time_.frameCount;
        case WaitRequest::Kind::RealSeconds:
            return time_.unscaledTime + kTimeEpsilon >= _s.deadline && _s.stampFrame < time_.frameCount;
        case WaitRequest::Kind::NextFrame:
        case WaitRequest::Kind::None:
            return _s.stampFrame < time_.frameCount;
        case WaitRequest::Kind::Until:
            return _s.stampFrame < time_.frameCount && (!w.condition || w.condition());
        case WaitRequest::Kind::EndOfFrame:
            return false;
    }
    return false;
}

void RoutineScheduler::Run(Phase _phase) {
    // Routines started during this pass are not resumed by it: iterate over the count at the start.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineState> s = routines_[i];
        if (s->Finished() || !Ready(*s, _phase)) continue;
        s->running = true;
        s->coroutine.resume();
        s->running = false;
        if (s->Finished()) {
            s->DestroyFrame();
        } else {
            Stamp(*s, _phase);
        }
    }
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) {
        if (!s->Finished()) return false;
        if (!s->running) s->DestroyFrame();
        return !s->running;
    });
}

}  // namespace hk

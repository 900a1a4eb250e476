#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <utility>

namespace hk {

namespace {
// Accumulated fixed steps are not exact in binary; a wait of 4 s must end on frame 240, not 241.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

bool RoutineHandle::Running() const {
    auto s = state_.lock();
    return s && !s->Finished();
}

void RoutineHandle::Stop() {
    if (auto s = state_.lock()) s->Stop();
    state_.reset();
}

RoutineState::~RoutineState() { DestroyFrames(); }

void RoutineState::Stop() {
    stopped = true;
    // A routine that stops itself keeps running up to its next wait; its frames are freed then.
    if (!running) DestroyFrames();
}

void RoutineState::DestroyFrames() {
    auto all = std::move(frames);
    frames.clear();
    for (auto it = all.rbegin(); it != all.rend(); ++it) it->destroy();
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

void RoutineScheduler::StopAll() {
    auto all = std::move(routines_);
    routines_.clear();
    for (auto& s : all) s->Stop();
}

void RoutineScheduler::Settle(RoutineState& _s) {
    while (!_s.stopped && !_s.frames.empty()) {
        Routine::Handle innermost = _s.frames.back();
        if (Routine::Handle child = std::exchange(innermost.promise().child, {})) {
            _s.frames.push_back(child);
            continue;
        }
        if (!innermost.done()) return;
        _s.frames.pop_back();
        innermost.destroy();
        // The awaiting routine goes on in the same frame as the one it awaited ended.
        if (!_s.frames.empty()) _s.frames.back().resume();
    }
}

void RoutineScheduler::Stamp(RoutineState& _s, Phase _phaseNow) {
    const WaitRequest& w = _s.Wait();
    _s.waitKind = w.kind;
    _s.stampFrame = time_.frameCount;
    _s.stampedAtEndOfFrame = _phaseNow == Phase::EndOfFrame;
    if (w.kind == WaitRequest::Kind::Seconds) _s.deadline = time_.time + w.seconds;
    if (w.kind == WaitRequest::Kind::RealSeconds) _s.deadline = time_.unscaledTime + w.seconds;
    if (w.kind == WaitRequest::Kind::EndOfFrame) ++endOfFrameWaits_;
}

std::shared_ptr<RoutineState> RoutineScheduler::Adopt(Component* _owner, Routine _routine, Phase _phaseNow) {
    if (_routine.Done()) return nullptr;
    auto s = std::make_shared<RoutineState>();
    s->frames.push_back(_routine.Release());
    s->owner = _owner;
    Settle(*s);
    Stamp(*s, _phaseNow);
    routines_.push_back(s);
    return s;
}

bool RoutineScheduler::Ready(const RoutineState& _s, Phase _phase) const {
    if (_phase == Phase::EndOfFrame) {
        return _s.waitKind == WaitRequest::Kind::EndOfFrame &&
               (_s.stampFrame < time_.frameCount || !_s.stampedAtEndOfFrame);
    }
    switch (_s.waitKind) {
        case WaitRequest::Kind::Seconds:
            return time_.time + kTimeEpsilon >= _s.deadline && _s.stampFrame < time_.frameCount;
        case WaitRequest::Kind::RealSeconds:
            return time_.unscaledTime + kTimeEpsilon >= _s.deadline && _s.stampFrame < time_.frameCount;
        case WaitRequest::Kind::NextFrame:
        case WaitRequest::Kind::None:
            return _s.stampFrame < time_.frameCount;
        case WaitRequest::Kind::Until: {
            const WaitRequest& w = _s.Wait();
            return _s.stampFrame < time_.frameCount && (!w.condition || w.condition());
        }
        case WaitRequest::Kind::EndOfFrame:
            return false;
    }
    return false;
}

void RoutineScheduler::Run(Phase _phase) {
    if (_phase == Phase::EndOfFrame && std::exchange(endOfFrameWaits_, 0) == 0) return;
    // Routines started during this pass are not resumed by it: iterate over the count at the start.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        // Most routines are still waiting: only one that goes on is held, since what it runs may stop every
        // routine and empty the list.
        if (const RoutineState& waiting = *routines_[i]; waiting.Finished() || !Ready(waiting, _phase))
            continue;
        std::shared_ptr<RoutineState> s = routines_[i];
        s->running = true;
        s->frames.back().resume();
        Settle(*s);
        s->running = false;
        if (s->Finished()) {
            s->DestroyFrames();
        } else {
            Stamp(*s, _phase);
        }
    }
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) {
        if (!s->Finished()) return false;
        if (!s->running) s->DestroyFrames();
        return !s->running;
    });
}

}  // namespace hk

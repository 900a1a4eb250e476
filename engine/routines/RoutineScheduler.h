// Resumes routines once per frame in a stable order (the order they were started) and compacts the ones
// that finished. Routines waiting for the end of the frame are resumed in a phase of their own.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/routines/Routine.h"

namespace hk {

class Component;

struct RoutineState {
    // The routine and the routines it awaits, innermost last: the last one is the one that waits.
    std::vector<Routine::Handle> frames;
    Component* owner = nullptr;
    // What the innermost routine waits for, noted when it began waiting, so that telling whether it is
    // due reads nothing but this.
    WaitRequest::Kind waitKind = WaitRequest::Kind::None;
    double deadline = 0.0;
    uint64_t stampFrame = 0;
    bool stampedAtEndOfFrame = false;
    bool running = false;  // inside a resume right now
    bool stopped = false;

    ~RoutineState();
    bool Finished() const { return stopped || frames.empty(); }
    const WaitRequest& Wait() const { return frames.back().promise().wait; }
    // Marks it stopped; the frames are freed at once unless it is inside a resume.
    void Stop();
    // Innermost first, so an awaited routine's locals go before those of the one awaiting it.
    void DestroyFrames();
};

class RoutineScheduler {
public:
    enum class Phase { Frame = 0, EndOfFrame = 1 };

    explicit RoutineScheduler(const Time& _time) : time_(_time) {}
    ~RoutineScheduler();

    // Takes a routine that has already run its first step; returns nothing if it is already done.
    std::shared_ptr<RoutineState> Adopt(Component* _owner, Routine _routine, Phase _phaseNow);
    void Run(Phase _phase);
    size_t Count() const { return routines_.size(); }
    void StopAll();

private:
    // Takes over the routines the innermost one awaits, and resumes the awaiting ones whose routine ended.
    static void Settle(RoutineState& _s);
    void Stamp(RoutineState& _s, Phase _phaseNow);
    bool Ready(const RoutineState& _s, Phase _phase) const;

    const Time& time_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    // Routines that began waiting for the end of a frame since the end-of-frame pass last began: with
    // none, that pass has nothing to resume.
    size_t endOfFrameWaits_ = 0;
};

}  // namespace hk

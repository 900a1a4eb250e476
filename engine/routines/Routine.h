// Timed routines: C++20 coroutines owned by a component. Starting one runs it at once up to its first wait;
// the runtime resumes it when the wait is over. Destroying a routine runs its locals' destructors.
//
//   hk::Routine Blink() {
//       while (true) { co_await hk::Wait::Seconds(0.5f); Toggle(); }
//   }
//   blinkRoutine = StartRoutine(Blink());
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace hk {

struct WaitRequest {
    enum class Kind { None = 0, Seconds = 1, RealSeconds = 2, NextFrame = 3, EndOfFrame = 4, Until = 5 };
    Kind kind = Kind::None;
    double seconds = 0.0;
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        WaitRequest wait;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Routines must not throw: an escaping exception is a programming error.
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& _o) noexcept : handle_(std::exchange(_o.handle_, {})) {}
    Routine& operator=(Routine&& _o) noexcept {
        if (this != &_o) {
            Reset();
            handle_ = std::exchange(_o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Done() const { return !handle_ || handle_.done(); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle _h) : handle_(_h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle _h) { _h.promise().wait = std::move(request); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// What a routine can wait for.
namespace Wait {
// Seconds of game time: follows the time scale, never ends while it is 0.
inline detail::WaitAwaiter Seconds(double _s) { return {{WaitRequest::Kind::Seconds, _s, {}}}; }
// Seconds of real time: ignores the time scale.
inline detail::WaitAwaiter RealSeconds(double _s) { return {{WaitRequest::Kind::RealSeconds, _s, {}}}; }
inline detail::WaitAwaiter NextFrame() { return {{WaitRequest::Kind::NextFrame, 0.0, {}}}; }
// After every frame update and every other routine of this frame.
inline detail::WaitAwaiter EndOfFrame() { return {{WaitRequest::Kind::EndOfFrame, 0.0, {}}}; }
// Checked once per frame from the next frame on.
inline detail::WaitAwaiter Until(std::function<bool()> _condition) {
    return {{WaitRequest::Kind::Until, 0.0, std::move(_condition)}};
}
}  // namespace Wait

struct RoutineState;

// Refers to a started routine; it reads as not running once the routine finished or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> _s) : state_(std::move(_s)) {}
    bool Running() const;
    explicit operator bool() const { return Running(); }
    const std::weak_ptr<RoutineState>& State() const { return state_; }
    void Reset() { state_.reset(); }

private:
    std::weak_ptr<RoutineState> state_;
};

}  // namespace hk

// Timed routines: C++20 coroutines owned by a component. Starting one runs it at once up to its first wait;
// the runtime resumes it when the wait is over. Destroying a routine runs its locals' destructors.
// The handle StartRoutine returns belongs to whoever started it: dropping or reassigning the handle stops
// the routine. A routine may await another one, which then runs to its end before the first goes on;
// stopping the outer routine stops the inner one too.
//
//   hk::Routine Blink() {
//       while (true) { co_await hk::Wait::Seconds(0.5f); Toggle(); }
//   }
//   hk::Routine Show() { co_await FadeIn(); co_await Blink(); }
//   blinking_ = StartRoutine(Blink());  // stops the blinking started before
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

namespace detail {
struct ChildAwaiter;
}

class Routine {
public:
    struct promise_type {
        WaitRequest wait;
        // A routine this one awaits, until the scheduler takes it over.
        std::coroutine_handle<promise_type> child;

        ~promise_type() {
            if (child) child.destroy();
        }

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
    // Awaiting a routine runs it to its end; one that ended in its first step does not wait at all.
    detail::ChildAwaiter operator co_await() &&;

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

struct ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return child.Done(); }
    void await_suspend(Routine::Handle _parent) { _parent.promise().child = child.Release(); }
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::ChildAwaiter Routine::operator co_await() && { return {std::move(*this)}; }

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

// Owns a started routine: dropping the handle or assigning another routine to it stops the routine. It reads
// as not running once the routine finished or was stopped. A routine that stops itself runs on up to its
// next wait.
class [[nodiscard]] RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> _s) : state_(std::move(_s)) {}
    RoutineHandle(RoutineHandle&& _o) noexcept : state_(std::move(_o.state_)) {}
    RoutineHandle& operator=(RoutineHandle&& _o) noexcept {
        if (this != &_o) {
            Stop();
            state_ = std::move(_o.state_);
        }
        return *this;
    }
    RoutineHandle(const RoutineHandle&) = delete;
    RoutineHandle& operator=(const RoutineHandle&) = delete;
    ~RoutineHandle() { Stop(); }

    bool Running() const;
    explicit operator bool() const { return Running(); }
    void Stop();

private:
    std::weak_ptr<RoutineState> state_;
};

}  // namespace hk

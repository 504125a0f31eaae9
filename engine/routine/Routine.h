#pragma once
// Routines: work that runs over frames, written as C++20 coroutines returning Routine.
//
//     engine::Routine Fade() {
//         co_await engine::WaitForSeconds{0.5f};        // game time: stands still at time scale 0
//         co_await engine::WaitForSecondsRealtime{1};   // real time
//         co_await engine::NextFrame{};
//         co_await OtherRoutine();                      // runs nested, this one continues after it
//     }
//
// A routine is started on a component (Component::StartRoutine), runs at once up to its first
// wait, and is resumed by the world once per frame after the update hooks. It is stopped when its
// component is disabled or destroyed; stopping destroys the coroutine frame, so locals are freed.
#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind { None, NextFrame, Frames, GameSeconds, RealSeconds, Until, Child };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double amount = 0;              // frames or seconds, turned into a deadline by the scheduler
    std::function<bool()> until;    // WaitKind::Until: resume when it returns true
    std::coroutine_handle<> child;  // WaitKind::Child: the nested routine to run first
};

class Routine {
public:
    struct promise_type {
        WaitRequest wait;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool Valid() const { return static_cast<bool>(_handle); }
    // Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle Release() { return std::exchange(_handle, {}); }

    // Awaiting a routine runs it nested; the awaiting routine continues once it has finished.
    bool await_ready() const noexcept { return !_handle; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> outer) {
        outer.promise().wait = {WaitKind::Child, 0, {}, Release()};
    }
    void await_resume() const noexcept {}

private:
    Handle _handle;
};

namespace detail {
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle outer) { outer.promise().wait = std::move(request); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resume on the next frame.
struct NextFrame {
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::NextFrame, 1, {}, {}}}; }
};
// Resume after the given number of frames.
struct WaitFrames {
    int frames;
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::Frames, double(frames), {}, {}}}; }
};
// Resume after seconds of game time (scaled; stands still while the time scale is 0).
struct WaitForSeconds {
    float seconds;
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::GameSeconds, seconds, {}, {}}}; }
};
// Resume after seconds of real time (keeps running at time scale 0).
struct WaitForSecondsRealtime {
    float seconds;
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::RealSeconds, seconds, {}, {}}}; }
};
// Resume on the first frame the condition holds (checked once per frame).
struct WaitUntil {
    std::function<bool()> condition;
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::Until, 0, condition, {}}}; }
};

}  // namespace engine

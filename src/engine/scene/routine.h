#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/ref.h"

/// What a routine waits for; made by the functions below.
struct Wait {
    enum class Phase { PhysicsStep, Frame, EndOfFrame };

    Phase phase = Phase::Frame;
    float seconds = 0;
    bool scaled = true;
    std::function<bool()> condition;
};

Wait NextFrame();
Wait NextPhysicsStep();
Wait EndOfFrame();
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Tested from the next frame on. Keep the lambda's captures to `this`, pointers, references and `Ref`s: GCC 12
/// destroys other captures twice inside a `co_await`.
Wait Until(std::function<bool()> condition);
/// `Seconds`, frame for frame, that counts `*seconds` down as it goes until `*seconds` is down to `until`, so that
/// others can read how long is left. The countdown must outlive the wait.
Wait CountDown(float* seconds, float until = 0);

/// Work that spans ticks: a coroutine that may `co_await` a `Wait` or another routine. Calling it runs nothing;
/// hand it to `Component::StartRoutine`. Take parameters by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool Done() const { return !handle_ || handle_.done(); }
    /// Runs up to the next wait, whether or not the present one is over. False once the routine has ended.
    bool Step();
    /// Runs on if the present wait ends in this phase of this tick.
    void Poll(Wait::Phase phase);

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

struct Routine::promise_type {
    struct Pause : std::suspend_always {
        bool await_ready() const noexcept { return over; }
        bool over = false;
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    /// A fault is logged and ends the routine.
    void unhandled_exception();
    Pause await_transform(Wait next);
    Pause await_transform(Routine routine);

    Wait wait;
    int64_t waitTick = 0;
    Routine inner;
};

struct RunningRoutine;

/// Names one started routine. A stale handle does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> running) : running_(running) {}

    bool IsRunning() const;
    void Stop();

private:
    Ref<RunningRoutine> running_;
};

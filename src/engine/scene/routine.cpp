/*
 * Makes the waits that a routine can `co_await` and decides when a suspended routine runs on.
 * Awaiting a `Wait` stores it in the promise; awaiting a routine stores that as `inner`. `Poll`
 * goes down the chain of inner routines, tests the innermost wait, and resumes each outer routine
 * once its inner one has ended.
 */
#include "engine/scene/routine.h"

#include "engine/core/clock.h"
#include "engine/core/guarded.h"
#include "engine/scene/running_routine.h"

Wait NextFrame() {
    return {};
}
Wait NextPhysicsStep() {
    return {Wait::Phase::PhysicsStep};
}
Wait EndOfFrame() {
    return {Wait::Phase::EndOfFrame};
}
Wait Seconds(float seconds) {
    return {Wait::Phase::Frame, seconds};
}
Wait RealSeconds(float seconds) {
    return {Wait::Phase::Frame, seconds, false};
}
Wait Until(std::function<bool()> condition) {
    return {Wait::Phase::Frame, 0, true, std::move(condition)};
}

// Relies on `Poll` testing the condition once a frame, as each test takes off one delta.
Wait CountDown(float* seconds, float until) {
    return Until([seconds, until] { return (*seconds -= Clock::Delta()) <= until + Clock::kSlackSeconds; });
}

bool Routine::Step() {
    if (Done()) return false;
    if (!handle_.promise().inner.Step()) handle_.resume();
    return !Done();
}

void Routine::Poll(Wait::Phase phase) {
    if (Done()) return;
    promise_type& promise = handle_.promise();
    if (!promise.inner.Done()) {
        promise.inner.Poll(phase);
        if (!promise.inner.Done()) return;
    } else {
        Wait& wait = promise.wait;
        if (wait.phase != phase) return;
        // A wait begun in this tick cannot end in it, except one for the end of the frame, which
        // may still lie ahead.
        if (phase != Wait::Phase::EndOfFrame && promise.waitTick == Clock::Ticks()) return;
        wait.seconds -= wait.scaled ? Clock::Delta() : Clock::UnscaledDelta();
        if (wait.seconds > Clock::kSlackSeconds || (wait.condition && !wait.condition())) return;
    }
    handle_.resume();
}

void Routine::promise_type::unhandled_exception() {
    Guarded("a routine", [] { throw; });
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Wait next) {
    wait = std::move(next);
    waitTick = Clock::Ticks();
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine routine) {
    inner = std::move(routine);
    // The inner routine runs to its first wait here; if it ends without one, the outer goes on
    // without suspending.
    return {{}, !inner.Step()};
}

bool RoutineHandle::IsRunning() const {
    return running_ && running_->IsAlive();
}

void RoutineHandle::Stop() {
    if (running_) running_->stopped = true;
}

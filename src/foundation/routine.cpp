/*
 * Runs coroutines frame by frame on one shared scheduler. Beginning a routine lists its state
 * there, an await records what it waits for, and `Advance` resumes those that are due.
 * `BeginFrame` must come before each `Advance`, since a wait is not due in the frame number it
 * began in. Stopping only sets a flag: `Advance` or `Reset` later destroys the coroutine's frame,
 * whose promise then empties the state.
 */
#include "foundation/routine.h"

namespace Foundation {

class Detail::RoutineState : public Managed {
public:
    bool IsRunning() const { return frame && !stopped && !IsGone(owner) && !IsGone(host); }

    // The stop passes down the chain of awaited routines, not up: a waiter finds its awaited
    // routine no longer running and goes on.
    void Stop() {
        stopped = true;
        if (!awaited.IsNull()) {
            awaited->Stop();
        }
    }

    /// Lets go of everything once the coroutine's frame is gone.
    void Finish() {
        // `waiter` is kept, because `Resume` reads it after the frame is gone.
        frame = nullptr;
        owner = host = nullptr;
        awaited = nullptr;
        wait = {};
    }

    void TraceReferences(Tracer& tracer) override { tracer(owner, host, awaited, waiter, wait.condition); }

    std::coroutine_handle<> frame;
    Ref<Managed> owner;
    Ref<Managed> host;
    Ref<RoutineState> awaited;
    Ref<RoutineState> waiter;
    RoutineWait wait;  // With `seconds` turned into the time at which it ends.
    std::int64_t waitingSince = 0;
    bool stopped = false;

private:
    static bool IsGone(const RefBase& object) { return !object.IsNull() && !object; }
};

namespace {

using Detail::RoutineState;

struct Scheduler {
    List<Ref<RoutineState>> routines;
    std::int64_t frameNumber = 0;
    double time = 0;
    double realTime = 0;

    double Clock(const RoutineWait& wait) const { return wait.realTime ? realTime : time; }
};

Scheduler scheduler;

bool IsDue(RoutineState& routine) {
    if (!routine.IsRunning() || routine.waitingSince == scheduler.frameNumber) {
        return false;
    }
    if (!routine.awaited.IsNull()) {
        return !routine.awaited->IsRunning();
    }
    // Frame times are sums of floats, which may fall a hair short of the round number that a wait asked for.
    constexpr double kSlack = 1e-6;
    // A wait of 2 seconds begun at time 10 holds 12 and is due from 11.999999.
    bool due = scheduler.Clock(routine.wait) + kSlack >= routine.wait.seconds;
    if (due && routine.wait.condition && !Guarded(routine.owner.Get(), [&] { due = routine.wait.condition(); })) {
        routine.Stop();
    }
    // The condition may itself have stopped the routine or destroyed its owner.
    return due && routine.IsRunning();
}

/// Resumes a routine and then, as each one ends, the routine that waited for it.
void Resume(Ref<RoutineState> routine) {
    while (!routine.IsNull() && routine->IsRunning()) {
        routine->awaited = nullptr;
        routine->frame.resume();
        // A frame that still exists means the routine suspended again. Otherwise its waiter goes
        // on at once, without passing `IsDue`.
        routine = routine->frame ? nullptr : std::exchange(routine->waiter, nullptr);
    }
}

void DiscardIfEnded(const Ref<RoutineState>& routine) {
    if (routine->frame && !routine->IsRunning()) {
        // Destroying the frame clears `awaited`, so the stop has to reach the awaited routine
        // first.
        routine->Stop();
        routine->frame.destroy();
    }
}

}  // namespace

RoutineWait NextFrame() {
    return {};
}

RoutineWait Seconds(float seconds) {
    // Negative and NaN lengths become 0, which makes the wait due on the next frame.
    return {seconds > 0 ? seconds : 0, false, {}};
}

RoutineWait RealSeconds(float seconds) {
    return {seconds > 0 ? seconds : 0, true, {}};
}

RoutineWait Until(Callback<bool()> condition) {
    return {0, false, condition};
}

bool Routine::IsRunning() const {
    return !state_.IsNull() && state_->IsRunning();
}

void Routine::Stop() {
    if (!state_.IsNull()) {
        state_->Stop();
    }
}

Routine Routine::TieTo(Ref<Managed> host) {
    if (IsRunning()) {
        state_->host = host;
    }
    return *this;
}

void Routine::promise_type::Begin(Managed* owner) {
    state_ = Make<RoutineState>();
    state_->frame = std::coroutine_handle<promise_type>::from_promise(*this);
    state_->owner = owner;
    // This reference keeps the state alive even when no `Routine` is kept.
    scheduler.routines.Add(state_);
}

Routine::promise_type::~promise_type() {
    state_->Finish();
}

void Routine::promise_type::unhandled_exception() {
    // Once this returns, the coroutine ends as if it had returned normally, so a waiter still
    // continues.
    LogCurrentException(state_->owner.Get());
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(const RoutineWait& wait) {
    state_->wait = wait;
    state_->wait.seconds += scheduler.Clock(wait);
    state_->waitingSince = scheduler.frameNumber;
    return {};
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(const Routine& other) {
    if (!other.IsRunning()) {
        // Nothing is left to wait for, but a routine that was itself stopped must not report
        // ready.
        return {.ready = state_->IsRunning()};
    }
    state_->awaited = other.state_;
    state_->waitingSince = scheduler.frameNumber;
    // There is room for one waiter. A later one replaces it, and the earlier one is resumed
    // through `IsDue` instead.
    other.state_->waiter = state_;
    return {};
}

void Routines::BeginFrame(double time, double realTime) {
    ++scheduler.frameNumber;
    scheduler.time = time;
    scheduler.realTime = realTime;
}

void Routines::Advance() {
    for (auto routine : scheduler.routines) {
        DiscardIfEnded(routine);
        if (IsDue(*routine)) {
            Resume(routine);
        }
    }
    scheduler.routines.RemoveIf([](const Ref<RoutineState>& routine) { return !routine->frame; });
}

void Routines::StopAllOf(const Managed* owner) {
    for (const auto& routine : scheduler.routines.Span()) {
        if (routine->owner == owner || routine->host == owner) {
            routine->Stop();
        }
    }
}

void Routines::Reset() {
    for (auto routine : scheduler.routines) {
        routine->Stop();
        DiscardIfEnded(routine);
    }
    scheduler = {};
}

int Routines::RunningCount() {
    return scheduler.routines.CountIf([](const Ref<RoutineState>& routine) { return routine->IsRunning(); });
}

}  // namespace Foundation

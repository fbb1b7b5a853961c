#pragma once

#include <coroutine>
#include <type_traits>

#include "foundation/callback.h"
#include "foundation/ref.h"

namespace Foundation {

/// What a routine can `co_await`. No wait ends in the frame in which it began.
struct RoutineWait {
    double seconds = 0;
    bool realTime = false;
    Callback<bool()> condition;
};

RoutineWait NextFrame();
/// Game time, which follows the time scale.
RoutineWait Seconds(float seconds);
RoutineWait RealSeconds(float seconds);
/// Asks `condition` once a frame.
RoutineWait Until(Callback<bool()> condition);

namespace Detail {
class RoutineState;
}

/// The result of a member function that waits across frames. It runs at once to its first wait, keeps its object
/// alive, and ends when that object is destroyed. Its parameters are values (the build refuses a reference), and it is
/// never a lambda.
class Routine {
public:
    class promise_type;

    Routine() = default;

    bool IsRunning() const;
    /// The routine is not resumed again. One that is executing right now goes on to its next wait.
    void Stop();
    /// Makes the routine end with `host` too, for one whose own object is not a component.
    Routine TieTo(Ref<Managed> host);

    void Trace(Tracer& tracer) { tracer.Visit(state_); }

private:
    explicit Routine(Ref<Detail::RoutineState> state) : state_(state) {}

    Ref<Detail::RoutineState> state_;
};

class Routine::promise_type {
public:
    struct Suspension {
        bool ready = false;

        bool await_ready() const { return ready; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {}
    };

    // g++ 12 passes the routine's object only to a template constructor, and only if there is no default one.
    template <class Owner, class... Args>
    explicit promise_type(Owner&& owner, Args&&...) {
        Begin(dynamic_cast<Managed*>(&owner));
    }
    promise_type(const promise_type&) = delete;
    ~promise_type();

    Routine get_return_object() { return Routine(state_); }
    std::suspend_never initial_suspend() { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    Suspension await_transform(const RoutineWait& wait);
    /// Waits for another routine, and goes on in the frame in which that one ends.
    Suspension await_transform(const Routine& other);

private:
    void Begin(Managed* owner);

    Ref<Detail::RoutineState> state_;
};

/// The scheduler, which the engine's frame loop drives.
class Routines {
public:
    /// Starts a frame at the given game and real times, in seconds.
    static void BeginFrame(double time, double realTime);
    /// Resumes the routines whose wait is over, in the order in which they were started.
    static void Advance();
    /// Stops the routines that belong or are tied to `owner`.
    static void StopAllOf(const Managed* owner);
    /// Ends every routine and sets the clocks to zero.
    static void Reset();
    static int RunningCount();
};

}  // namespace Foundation

// A routine outlives the frame that called it, so a parameter that refers to the caller's value would dangle: the
// build refuses one. The first type is the object that the routine belongs to (or, for a static one, its first
// parameter), which the routine keeps alive.
template <class Owner, class... Parameters>
struct std::coroutine_traits<Foundation::Routine, Owner, Parameters...> {
    static_assert((!std::is_reference_v<Parameters> && ...),
                  "a routine takes its parameters by value: it runs on after its caller's values are gone");
    using promise_type = Foundation::Routine::promise_type;
};

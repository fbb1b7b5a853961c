#include "framework/events/core/step_loops.h"

#include "framework/events/kit/step_kinds.h"

namespace QarnFramework {
namespace {

using Steps = List<Ref<Events::Steps::BaseEventStep>>;

/// The step's one exit when it goes on there at once, else -1.
int InstantNext(const Steps& steps, int index) {
    const Ref<Events::Steps::BaseEventStep> step = steps.GetOr(index);
    if (!step || !step->IsEnabled() || !Is<Events::Steps::InstantStep>(step)) {
        return -1;
    }
    return step->next;
}

}  // namespace

int StepLoops::From(const Steps& steps, int from) {
    // Each step has one way on, so within as many steps as there are the run either leaves or comes round.
    int at = from;
    for (int walked = 0; walked <= steps.Count(); ++walked) {
        at = InstantNext(steps, at);
        if (at < 0) {
            return -1;
        }
    }
    // `at` now lies on the loop; its first step in the list names it.
    int first = at;
    for (int on = InstantNext(steps, at); on != at; on = InstantNext(steps, on)) {
        first = std::min(first, on);
    }
    return first;
}

List<int> StepLoops::All(const Steps& steps) {
    // 0: not seen; 1: on the walk in progress; 2: done.
    List<int> state;
    state.Resize(steps.Count());
    List<int> found;
    for (int start = 0; start < steps.Count(); ++start) {
        int at = start;
        while (at >= 0 && at < steps.Count() && state[at] == 0) {
            state[at] = 1;
            at = InstantNext(steps, at);
        }
        if (at >= 0 && at < steps.Count() && state[at] == 1) {
            found.Add(From(steps, at));
        }
        for (at = start; at >= 0 && at < steps.Count() && state[at] == 1; at = InstantNext(steps, at)) {
            state[at] = 2;
        }
    }
    found.Sort();
    return found;
}

std::string StepLoops::Describe(const std::string& event, const Ref<Events::Steps::BaseEventStep>& step, int index) {
    return "The event " + event + " goes round from step " + ToString(index) + " (" + step->Info().name +
           ") back to it without waiting, and never ends.";
}

}  // namespace QarnFramework

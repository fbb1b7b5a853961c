#pragma once

#include "framework/events/fwd.h"

namespace QarnFramework {

/// Where a graph of steps goes round without ever waiting: a run of enabled steps that each do their work at once and
/// go on along their one exit, back to the first of them. An event that enters such a run never ends.
class StepLoops {
public:
    /// The step of the run that `from` leads into, at which it closes; -1 when `from` leads into none.
    static int From(const List<Ref<Events::Steps::BaseEventStep>>& steps, int from);
    /// One step of each such run of the graph, the first of it in the list, in list order.
    static List<int> All(const List<Ref<Events::Steps::BaseEventStep>>& steps);
    /// The message that names the event, its file and the step.
    static std::string Describe(const std::string& event, const Ref<Events::Steps::BaseEventStep>& step, int index);
};

}  // namespace QarnFramework

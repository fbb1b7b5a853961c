#pragma once

#include "framework/events/core/event_step.h"

namespace QarnFramework {

/// The catalogue behind an editor's step menu.
class EventStepHelper {
public:
    /// The step classes that events of that kind may hold, with their names and menus, in the order of their full
    /// names.
    static OrderedMap<const ClassInfo*, Events::Steps::EventStepInfo> GetSteps(const ClassInfo& eventKind);
};

}  // namespace QarnFramework

#pragma once

#include "framework/core/fwd.h"
#include "framework/events/fwd.h"

namespace QarnFramework {

/// What a designer is told of a game that would go round for ever or grow without end once it plays: runs of steps
/// that come back without waiting, formulas that reach themselves through their values, and custom text codes whose
/// values, replaced in turn, grow past all use. Each is logged as a warning that names it and its file.
class CycleCheck {
public:
    /// The project must be loaded.
    static void Project();
    static void Event(BaseEvent& event);
};

}  // namespace QarnFramework

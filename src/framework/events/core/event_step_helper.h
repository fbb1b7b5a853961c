#pragma once

namespace QarnFramework {

/// The catalogue behind an editor's step menu.
class EventStepHelper {
public:
    /// The step classes that events of that kind may hold, in the order of their names.
    static OrderedMap<const ClassInfo*, NodeInfo> GetSteps(const ClassInfo& eventKind);
};

}  // namespace QarnFramework

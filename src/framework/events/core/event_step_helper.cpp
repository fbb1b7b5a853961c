/*
 * Builds the step menu by walking the class registry, creating one instance of each eligible step
 * class and keeping those whose info admits the event kind.
 */
#include "framework/events/core/event_step_helper.h"

namespace QarnFramework {

OrderedMap<const ClassInfo*, Events::Steps::EventStepInfo> EventStepHelper::GetSteps(const ClassInfo& eventKind) {
    OrderedMap<const ClassInfo*, Events::Steps::EventStepInfo> steps;
    for (const ClassInfo* type : ClassRegistry::All()) {
        if (!type->IsA<Events::Steps::BaseEventStep>() || !type->CanCreate() ||
            type->Namespace() != "QarnFramework.Events.Steps") {
            continue;
        }
        // `Info` is virtual and needs an object, hence the throwaway instance; `CanCreate` above
        // has to be tested first.
        auto step = As<Events::Steps::BaseEventStep>(type->Create());
        auto info = step->Info();
        if (info.Available(eventKind)) {
            steps.Add(type, std::move(info));
        }
    }
    return steps;
}

}  // namespace QarnFramework

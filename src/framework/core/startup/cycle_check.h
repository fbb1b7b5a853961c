#pragma once

#include "framework/core/fwd.h"
#include "framework/events/fwd.h"

namespace QarnFramework {

/// What a designer is told of a game that would go round for ever or grow without end once it plays: runs of steps
/// that come back without waiting, formulas that reach themselves through their values, and custom text codes whose
/// values, replaced in turn, grow past all use; and events that call each other round before any of them waits. Each
/// is logged as a warning that names it and its file.
class CycleCheck {
public:
    /// An event as the check read it, with the asset that it was read from.
    struct ReadEvent {
        Ref<QarnEventAsset> asset;
        Ref<BaseEvent> event;
    };

    /// The project must be loaded.
    static void Project();
    static void Event(BaseEvent& event);
    /// The rounds of calls among the events, each once. Calls of events that are not among them lead nowhere.
    static void Calls(const List<ReadEvent>& events);
};

}  // namespace QarnFramework

#pragma once

#include "framework/core/fwd.h"
#include "framework/events/fwd.h"

namespace QarnFramework {

/// What a designer is told of a game without playing it: whatever loading each of its scenes, its project and every
/// event asset of its folder warns of or fails at, ids outside their registries among them. One finding a line, each
/// naming its file and, where the text has one, its line.
class ProjectCheck {
public:
    /// The game folder must be open. Each scene of the game's list is loaded and woken, and no frame runs.
    static List<std::string> Run();
    /// Adds to `findings` what `work` warns of or fails at in the log, as `Run` tells it.
    static void Collect(List<std::string>& findings, FunctionRef<void()> work);
    /// The event that plays an asset of that asset's kind, as the game builds it.
    static Ref<BaseEvent> EventFor(const Ref<QarnEventAsset>& asset);
};

}  // namespace QarnFramework

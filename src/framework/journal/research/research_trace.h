#pragma once

#include "framework/core/fwd.h"
#include "framework/journal/fwd.h"

namespace QarnFramework {

/// What `--trace research` writes: a line for each research that starts, pauses, goes on, finishes, is cancelled or
/// refused, and each change of how an item shows, with each of the item's requirements and its result.
class ResearchTrace {
public:
    /// "research \"Lenses\" of \"Optics\" for \"Aila\": " and what happened.
    static void Write(const std::string& item, const std::string& tree, const Ref<Combatant>& owner,
                      const std::string& what);
    /// "requirement[0] (Status: DeathRequirementType) fails; the variable condition holds; the costs are met"
    static std::string Tests(ResearchItemSetting& setting, const Ref<Combatant>& owner);
};

}  // namespace QarnFramework

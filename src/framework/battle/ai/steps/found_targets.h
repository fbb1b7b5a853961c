#pragma once

#include "framework/battle/ai/ai_enums.h"
#include "framework/battle/fwd.h"
#include "framework/core/fwd.h"

namespace QarnFramework::AI::Steps {

/// How the steps that test or pick combatants treat the targets found so far, and then their own list.
class AIFoundTargets {
public:
    using Test = FunctionRef<bool(Ref<Combatant>)>;
    using Pick = FunctionRef<void(List<Ref<Combatant>>& source, List<Ref<Combatant>>& destination)>;

    /// Whether any combatant passed; those that pass join the found targets unless `dontAdd`.
    static bool Check(Ref<BattleAICall> call, FoundTargets mode, BattleAITargetType targetType, bool excludeSelf,
                      bool excludeFoundTargets, bool dontAdd, Test test);
    static void Select(Ref<BattleAICall> call, FoundTargets mode, BattleAITargetType targetType, bool excludeSelf,
                       bool excludeFoundTargets, Pick pick);
    /// Appends unless the combatant is none or listed already.
    static void Add(List<Ref<Combatant>>& list, Ref<Combatant> combatant);
    /// Whether what the player knows of an enemy keeps a step from reading its status.
    static bool KnowledgeApplies(Ref<Combatant> user, Ref<Combatant> combatant, bool forceKnowledge);
    static bool StatusValuesKnown(Ref<Combatant> combatant);
    static bool AttributeKnown(Ref<Combatant> combatant, bool attack, int index, int subIndex);
};

}  // namespace QarnFramework::AI::Steps

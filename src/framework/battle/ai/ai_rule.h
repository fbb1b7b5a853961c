#pragma once

#include "framework/battle/ai/ai_enums.h"
#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// A rule that chooses one fixed action.
class AIRuleAction : public BaseData {
    QARN_DECLARE(AIRuleAction);

public:
    Ref<ActionSelection> actionSettings = MakeDefault();
    bool blockBattleCamera = false;

    Ref<BaseAction> GetAction(Ref<Combatant> combatant);
};

/// A rule that runs graphs.
class AIRuleBattleAI : public BaseData {
    QARN_DECLARE(AIRuleBattleAI);

public:
    List<Ref<BattleAISelection>> battleAI;
};

/// A rule that forbids abilities. Each list names what is forbidden or, when all are blocked, what is still allowed.
class AIRuleBlockAbility : public BaseData {
    QARN_DECLARE(AIRuleBlockAbility);

public:
    bool blockAllAbilities = false;
    List<int> abilityID;
    bool blockAllAbilityTypes = false;
    List<int> abilityTypeID;

    bool CanUse(int id);
};

/// A rule that forbids items. Each list names what is forbidden or, when all are blocked, what is still allowed.
class AIRuleBlockItem : public BaseData {
    QARN_DECLARE(AIRuleBlockItem);

public:
    bool blockAllItems = false;
    List<int> itemID;
    bool blockAllItemTypes = false;
    List<int> itemTypeID;

    bool CanUse(int id);
};

/// A rule that picks targets.
class AIRuleTarget : public BaseData {
    QARN_DECLARE(AIRuleTarget);

public:
    bool bindToRuleset = false;
    AIRuleTargetType targetType = AIRuleTargetType::Enemy;
    Ref<GroupMemberSelection> memberSelection = MakeDefault();
    bool useTargetRequirements = false;
    bool isUseRequirement = false;  ///< Without a fitting target the whole ruleset is passed over.
    Ref<SimpleCombatantRequirement> targetRequirement = MakeDefault();

    bool CheckRequirements(Ref<Combatant> user, const List<Ref<Combatant>>& allies,
                           const List<Ref<Combatant>>& enemies);
    bool CheckTargetRequirement(Ref<Combatant> target);
    bool SetActionTargets(Ref<BaseAction> action, Ref<Combatant> user, const List<Ref<Combatant>>& allies,
                          const List<Ref<Combatant>>& enemies);
};

/// A rule that changes the move AI.
class AIRuleMoveAI : public BaseData {
    QARN_DECLARE(AIRuleMoveAI);

public:
    bool moveAIChangeOnUse = false;
    Ref<MoveAIChange> moveAIChange = MakeDefault();
};

/// One rule of a ruleset; only the settings of its own type are there.
class AIRule : public BaseData {
    QARN_DECLARE(AIRule);

public:
    AIRuleType type = AIRuleType::Action;
    Ref<AIRuleAction> action;
    Ref<AIRuleBattleAI> battleAI;
    Ref<AIRuleBlockAbility> blockAbility;
    Ref<AIRuleBlockItem> blockItem;
    Ref<AIRuleTarget> target;
    Ref<AIRuleMoveAI> moveAI;
};

}  // namespace QarnFramework

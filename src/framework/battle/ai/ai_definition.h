#pragma once

#include "framework/battle/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/items/definitions/knowledge_definition.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

/// A piece of AI that is owned like an item and equipped into a slot.
class AIDefinition : public KnowledgeDefinition {
    QARN_DECLARE(AIDefinition);

public:
    int typeID = 0;
    bool useQuantity = false;
    Ref<FloatValue> chanceValue = Make<FloatValue>(100.0f);
    bool moveAIChangeOnUse = false;
    Ref<MoveAIChange> moveAIChange = MakeDefault();

    bool singleEquip = true;
    bool useEquipRequirements = false;
    bool autoUnequip = false;
    Ref<SimpleCombatantRequirement> equipRequirement = MakeDefault();
    bool useUserRequirements = false;
    Ref<SimpleCombatantRequirement> userRequirement = MakeDefault();

    bool ownNotifications = false;
    Ref<AINotification> addedNotification = MakeDefault();
    Ref<AINotification> removedNotification = MakeDefault();
    bool ownConsoleAdd = false;
    Ref<ConsoleTextAI> consoleAdd = MakeDefault();
    bool ownConsoleRemove = false;
    Ref<ConsoleTextAI> consoleRemove = MakeDefault();

    int TypeID() override { return typeID; }
    int ItemTypeID() override;
    Ref<IContentSimple> GetTypeContent() override;
    bool CountsQuantity() override { return useQuantity; }

    /// Draws the chance anew each time.
    bool CheckRequirements(Ref<Combatant> user);
    virtual bool CanEquip(Ref<Combatant> user) = 0;
    virtual Ref<BaseAction> GetAction(Ref<BattleAICall> call) = 0;
    virtual bool ChangeMoveAI(Ref<Combatant> user) = 0;
};

/// Graphs in order of priority; the first that yields an action decides.
class AIBehaviour : public AIDefinition {
    QARN_DECLARE(AIBehaviour);

public:
    List<Ref<BattleAISelection>> battleAI;

    std::string GetIconTextCode() override;
    std::string FormatQuantity(int value) override;
    bool CanEquip(Ref<Combatant> user) override;
    Ref<BaseAction> GetAction(Ref<BattleAICall> call) override;
    bool ChangeMoveAI(Ref<Combatant> user) override;
};

/// Rules that choose actions, forbid them, pick their targets or change the move AI.
class AIRuleset : public AIDefinition {
    QARN_DECLARE(AIRuleset);

public:
    List<Ref<AIRule>> rule;

    std::string GetIconTextCode() override;
    std::string FormatQuantity(int value) override;
    bool CanEquip(Ref<Combatant> user) override;
    Ref<BaseAction> GetAction(Ref<BattleAICall> call) override;
    bool ChangeMoveAI(Ref<Combatant> user) override;

    bool CheckTargetRequirements(Ref<Combatant> user, const List<Ref<Combatant>>& allies,
                                 const List<Ref<Combatant>>& enemies);
    /// By the target rules that are not bound to this ruleset's own actions.
    bool SetActionTargets(Ref<BaseAction> action, Ref<Combatant> user, const List<Ref<Combatant>>& allies,
                          const List<Ref<Combatant>>& enemies);
    bool CanUseAbility(Ref<Combatant> user, int abilityID);
    bool CanUseAttack(Ref<Combatant> user);
    bool CanUseCounterAttack(Ref<Combatant> user);
    bool CanUseItem(Ref<Combatant> user, int itemID);

private:
    /// The first action of an action or graph rule that the user's rulesets allow.
    Ref<BaseAction> FindRuleAction(Ref<BattleAICall> call);
};

}  // namespace QarnFramework

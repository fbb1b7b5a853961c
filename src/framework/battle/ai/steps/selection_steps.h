#pragma once

#include "framework/battle/ai/ai_enums.h"
#include "framework/battle/ai/ai_values.h"
#include "framework/battle/ai/base_ai_step.h"
#include "framework/combatants/abilities/abilities_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/items/fwd.h"
#include "framework/menu/core/menu_enums.h"
#include "framework/values/formulas/formulas_enums.h"
#include "framework/values/fwd.h"

// Steps that gather what combatants have, or the combatants themselves, into selected data.

namespace QarnFramework::AI::Steps {

/// What the gathering steps share: where the data goes, and from whom it is gathered.
class BaseAISelectStep : public BaseAIStep {
    QARN_DECLARE(BaseAISelectStep);

public:
    Ref<AISelectedData> selectedData = MakeDefault();
    ListChangeType changeType = ListChangeType::Set;
    bool allCombatants = false;
    MenuCombatantScope combatantScope = MenuCombatantScope::Current;
    BattleAITargetType targetType = BattleAITargetType::Ally;
    bool targetExcludeSelf = false;
    bool targetExcludeFoundTargets = false;

    void SetData(Ref<DataObject> data) override;
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;

protected:
    /// What one combatant yields: empty when nothing, a list (maybe empty) when something.
    virtual std::optional<List<Ref<Managed>>> Gather(Ref<BattleAICall> call, Ref<Combatant> combatant) = 0;
    /// Content made without any combatant, for the steps that create it.
    virtual std::optional<List<Ref<Managed>>> Created(Ref<BattleAICall> /*call*/) { return std::nullopt; }
    virtual std::optional<List<Ref<Managed>>> Content(Ref<BattleAICall> call);
    virtual std::string Details() = 0;
    /// The listed combatants, or with all combatants their groups' members of the scope.
    List<Ref<Combatant>> Combatants(Ref<BattleAICall> call);
    std::string Origin();
};

/// Gathers abilities: one that matches, every usable one, or a new one.
class SelectAbilityStep : public BaseAISelectStep {
    QARN_DECLARE(SelectAbilityStep);

public:
    bool createAbility = false;
    bool allAbilities = false;
    UseableIn useableIn = UseableIn::Both;
    IncludeCheckType addTemporary = IncludeCheckType::Yes;
    bool limitAbilityType = false;
    int abilityTypeID = 0;
    Ref<AbilitySelection> ability = MakeDefault();

    void SetData(Ref<DataObject> data) override;

protected:
    std::optional<List<Ref<Managed>>> Gather(Ref<BattleAICall> call, Ref<Combatant> combatant) override;
    std::optional<List<Ref<Managed>>> Created(Ref<BattleAICall> call) override;
    std::string Details() override;
};

/// Gathers base attacks.
class SelectBaseAttackStep : public BaseAISelectStep {
    QARN_DECLARE(SelectBaseAttackStep);

public:
    BaseAttackScope attackScope = BaseAttackScope::Current;
    Ref<AIFloat> attackIndex;

protected:
    std::optional<List<Ref<Managed>>> Gather(Ref<BattleAICall> call, Ref<Combatant> combatant) override;
    std::string Details() override;
};

/// Gathers the combatants that a selection names.
class SelectCombatantStep : public BaseAISelectStep {
    QARN_DECLARE(SelectCombatantStep);

public:
    bool useRandom = false;
    Ref<SelectCombatantSettings> selectCombatant = MakeDefault();
    bool useRequirements = false;
    Consider isEnemy = Consider::Ignore;
    Ref<SimpleCombatantRequirement> requirement;

protected:
    std::optional<List<Ref<Managed>>> Gather(Ref<BattleAICall> call, Ref<Combatant> combatant) override;
    std::optional<List<Ref<Managed>>> Content(Ref<BattleAICall> call) override;
    std::string Details() override;

private:
    bool Passes(Ref<Combatant> combatant);
};

/// Gathers counter attacks.
class SelectCounterAttackStep : public BaseAISelectStep {
    QARN_DECLARE(SelectCounterAttackStep);

protected:
    std::optional<List<Ref<Managed>>> Gather(Ref<BattleAICall> call, Ref<Combatant> combatant) override;
    std::string Details() override;
};

/// Gathers equipment of one part, or of all.
class SelectEquipmentStep : public BaseAISelectStep {
    QARN_DECLARE(SelectEquipmentStep);

public:
    bool allEquipment = false;
    int equipmentPartID = 0;
    bool limitItemType = false;
    int itemTypeID = 0;
    bool useFilter = false;
    Ref<VariableCondition> condition;

protected:
    std::optional<List<Ref<Managed>>> Gather(Ref<BattleAICall> call, Ref<Combatant> combatant) override;
    std::string Details() override;
};

/// Gathers what inventories hold, or new items.
class SelectItemStep : public BaseAISelectStep {
    QARN_DECLARE(SelectItemStep);

public:
    bool createItem = false;
    bool allItems = false;
    Ref<InventoryAccessSettings> inventoryAccess = MakeDefault();
    bool limitItemType = false;
    int itemTypeID = 0;
    List<Ref<ItemGain>> item = {MakeDefault()};
    bool useFilter = false;
    Ref<VariableCondition> condition;

    void SetData(Ref<DataObject> data) override;

protected:
    std::optional<List<Ref<Managed>>> Gather(Ref<BattleAICall> call, Ref<Combatant> combatant) override;
    std::optional<List<Ref<Managed>>> Created(Ref<BattleAICall> call) override;
    std::optional<List<Ref<Managed>>> Content(Ref<BattleAICall> call) override;
    std::string Details() override;

private:
    void AddHeld(Ref<Inventory> inventory, List<Ref<IShortcut>>& list);
    List<Ref<Managed>> Filtered(const List<Ref<IShortcut>>& list);
};

}  // namespace QarnFramework::AI::Steps

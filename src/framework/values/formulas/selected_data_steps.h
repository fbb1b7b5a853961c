/*
 * Declares formula steps that change or count lists of selected data, each set up by its public
 * fields and run through `Calculate`. None of these classes is in `LoopSteps`, so the formula loop
 * reaches them through the virtual call rather than an inline `Work`. The `FormulaCall` passed by
 * reference is what one step shares with the next: it carries the running result and the call's
 * user and target. The selecting steps start with `ListChangeType::Set`, while the counting step
 * derives from the check base because it can branch.
 */
#pragma once

#include "framework/combatants/abilities/abilities_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/fwd.h"
#include "framework/menu/core/menu_enums.h"
#include "framework/values/formulas/base_formula_step.h"
#include "framework/values/formulas/formulas_enums.h"
#include "framework/values/variables/variables_enums.h"

// Steps that fill, clear and count the lists of selected data that formulas hand from step to step.

namespace QarnFramework::Formulas::Steps {

class SelectCombatantStep : public BaseFormulaStep {
    QARN_DECLARE(SelectCombatantStep);

public:
    Ref<FormulaSelectedData> selectedData = MakeDefault();
    ListChangeType changeType = ListChangeType::Set;
    MenuCombatantScope combatantScope = MenuCombatantScope::Current;
    bool useRandom = false;
    Ref<SelectCombatantSettings> selectCombatant = MakeDefault();
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    bool useRequirements = false;
    Consider isEnemy = Consider::Ignore;
    // Has no default object, unlike `origin` above, so code that reads it must allow for a null
    // reference. The same holds for `requirement`.
    Ref<FormulaStatusOrigin> enemyObject;
    Ref<SimpleCombatantRequirement> requirement;

    void SetData(Ref<DataObject> data) override;
    // Returns the place of the step to run next, as the `Work` functions do with `step.next`. It
    // gets the call itself, so a caller that keeps a `RunningResult` copy has to `Reread`
    // afterwards; otherwise it would go on with a stale number.
    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;

private:
    // Returns a list rather than one reference, so a single combatant passed in can yield several,
    // or none.
    List<Ref<Combatant>> Collect(Ref<Combatant> combatant);
    bool Passes(Ref<Combatant> combatant);
};

class SelectAbilityStep : public BaseFormulaStep {
    QARN_DECLARE(SelectAbilityStep);

public:
    Ref<FormulaSelectedData> selectedData = MakeDefault();
    ListChangeType changeType = ListChangeType::Set;
    bool createAbility = false;
    bool allAbilities = false;
    UseableIn useableIn = UseableIn::Both;
    IncludeCheckType addTemporary = IncludeCheckType::Yes;
    bool limitAbilityType = false;
    int abilityTypeID = 0;
    Ref<AbilitySelection> ability = MakeDefault();
    Ref<FormulaStatusOrigin> origin = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class SelectBaseAttackStep : public BaseFormulaStep {
    QARN_DECLARE(SelectBaseAttackStep);

public:
    Ref<FormulaSelectedData> selectedData = MakeDefault();
    ListChangeType changeType = ListChangeType::Set;
    BaseAttackScope attackScope = BaseAttackScope::Current;
    // Starts without an object, so test it for null before use. Being a `FormulaFloat`, it may
    // hold a fixed number or one worked out with the call, and that work may change the call's
    // result.
    Ref<FormulaFloat> attackIndex;
    Ref<FormulaStatusOrigin> origin = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class SelectCounterAttackStep : public BaseFormulaStep {
    QARN_DECLARE(SelectCounterAttackStep);

public:
    Ref<FormulaSelectedData> selectedData = MakeDefault();
    ListChangeType changeType = ListChangeType::Set;
    Ref<FormulaStatusOrigin> origin = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class SelectEquipmentStep : public BaseFormulaStep {
    QARN_DECLARE(SelectEquipmentStep);

public:
    Ref<FormulaSelectedData> selectedData = MakeDefault();
    ListChangeType changeType = ListChangeType::Set;
    bool allEquipment = false;
    int equipmentPartID = 0;
    // The flag carries whether a type limit applies; `itemTypeID` is a plain int starting at 0 and
    // cannot show by itself that no limit was set.
    bool limitItemType = false;
    int itemTypeID = 0;
    Ref<FormulaStatusOrigin> origin = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;

private:
    bool TypePasses(Ref<EquipShortcut> equipment);
};

class SelectItemStep : public BaseFormulaStep {
    QARN_DECLARE(SelectItemStep);

public:
    Ref<FormulaSelectedData> selectedData = MakeDefault();
    ListChangeType changeType = ListChangeType::Set;
    bool createItem = false;
    bool allItems = false;
    Ref<InventoryAccessSettings> inventoryAccess = MakeDefault();
    bool limitItemType = false;
    int itemTypeID = 0;
    // Starts with one default entry instead of an empty list. Building that entry here needs the
    // full definition of `ItemGain`, which item_gain.h supplies; a forward declaration would not
    // do.
    List<Ref<ItemGain>> item{Make<ItemGain>()};
    Ref<FormulaStatusOrigin> origin = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class ClearSelectedDataStep : public BaseFormulaStep {
    QARN_DECLARE(ClearSelectedDataStep);

public:
    bool all = false;
    // The list is named by key and origin directly here, not through a `FormulaSelectedData` as in
    // the other steps. This class also leaves `SetData` to its base.
    Ref<FormulaString> selectedKey = MakeDefault();
    Ref<FormulaSelectedDataOrigin> selectedDataOrigin = MakeDefault();

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

/// Counts a list: as a number for the result, or against a check.
class SelectedDataCountStep : public BaseFormulaCheckStep {
    QARN_DECLARE(SelectedDataCountStep);

public:
    // Off by default, so a new step counts against `check`. It also decides the number of ways on
    // that `GetNextCount` reports.
    bool useAsValue = false;
    FormulaOperator formulaOperator = FormulaOperator::Set;
    Ref<FormulaSelectedData> selectedData = MakeDefault();
    Ref<FormulaValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
    // A value has one way on, a check has two, as when `CheckFormulaValueStep` goes to `next` or
    // `nextFail`. Turning `useAsValue` on takes the count from 2 to 1, so a count read before the
    // change no longer holds.
    int GetNextCount() override { return useAsValue ? 1 : 2; }
};

}  // namespace QarnFramework::Formulas::Steps

/*
 * Graph nodes that take a reading, mostly from combatants, and either join it to a formula's
 * running number, test it to choose the way on, or store it. Formula::RunSteps drives them: the
 * running number travels in `call.result`, and the int a step returns is the index of the next
 * step in the formula's list. Value steps carry a FormulaOperator, check steps a FormulaValueCheck
 * in its place. The loop calls Calculate or CalculatePreview, except for classes listed in
 * LoopSteps, which it runs through their `Work`. Formula starts its steps only when the call has
 * both a user and a target.
 */
#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/values/formulas/base_formula_step.h"
#include "framework/values/formulas/formulas_enums.h"
#include "framework/values/variables/variables_enums.h"

// Steps that read a number from a combatant.

namespace QarnFramework::Formulas::Steps {

// Two choices make up the reading: `origin` says whose status is read, `svOrigin` which number of
// that status. The calculation and the preview have separate group readers, so a change to how a
// group is read has to be made in both.
class StatusValueStep : public BaseFormulaStep {
    QARN_DECLARE(StatusValueStep);

public:
    // Set replaces the running number: with 40 in `call.result` and a reading of 15, 15 remains
    // and the work of earlier steps is lost.
    FormulaOperator formulaOperator = FormulaOperator::Set;
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    bool fromAllSelectedData = false;
    int status = 0;
    StatusValueOrigin svOrigin = StatusValueOrigin::Current;
    bool wholeGroup = false;
    bool onlyBattle = true;
    // Settles how the values of several combatants become the single float that the group readers
    // return.
    MultiFloatValueUse multiValueType = MultiFloatValueUse::Add;

    void SetData(Ref<DataObject> data) override;
    // Returns where the formula goes on, not the value read; that goes into `call.result`. In a
    // formula of five steps a return of 3 runs `step[3]` next, while -1 or 5 is outside the list
    // and ends the run.
    int Calculate(FormulaCall& call) override;
    int CalculatePreview(FormulaCall& call) override;
    float GetGroupValue(const List<Ref<Combatant>>& list);
    float GetGroupValuePreview(const List<Ref<Combatant>>& list);
    // Gets no FormulaCall, so it can describe the settings but not a computed value.
    std::string GetNodeDetails() override;
    /// A reading of the selected data, of a group, or of a combatant that the origin has to find.
    int RunLookedUp(FormulaCall& call, bool preview);
};

/// A number drawn between two status values.
class RandomStatusValueStep : public BaseFormulaStep {
    QARN_DECLARE(RandomStatusValueStep);

public:
    FormulaOperator formulaOperator = FormulaOperator::Set;
    bool asInt = false;
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    int status = 0;
    StatusValueOrigin svOrigin = StatusValueOrigin::Current;
    bool wholeGroup = false;
    bool onlyBattle = true;
    MultiFloatValueUse multiValueType = MultiFloatValueUse::Add;
    // The second bound has a full set of settings of its own, so the two ends of the draw can come
    // from different combatants, or one from a group and the other from a single combatant. A
    // setting added to the first bound needs its twin here.
    Ref<FormulaStatusOrigin> origin2 = MakeDefault();
    int status2 = 0;
    StatusValueOrigin svOrigin2 = StatusValueOrigin::Current;
    bool wholeGroup2 = false;
    bool onlyBattle2 = true;
    MultiFloatValueUse multiValueType2 = MultiFloatValueUse::Add;

    void SetData(Ref<DataObject> data) override;
    int Calculate(FormulaCall& call) override;
    int CalculatePreview(FormulaCall& call) override;
    std::string GetNodeDetails() override;

private:
    // Serves both passes, told apart by `preview`, so that the two bounds are resolved in one
    // place.
    int Run(FormulaCall& call, bool preview);
};

// Needs two selections: `origin` for the combatant and `attackAttribute` for the attribute read
// from it.
class AttackAttributeStep : public BaseFormulaStep {
    QARN_DECLARE(AttackAttributeStep);

public:
    FormulaOperator formulaOperator = FormulaOperator::Set;
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    Ref<AttackAttributeSelection> attackAttribute = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    int Calculate(FormulaCall& call) override;
    int CalculatePreview(FormulaCall& call) override;
    std::string GetNodeDetails() override;

private:
    // One body for calculation and preview; `preview` must be handed on to whatever reading
    // differs between them.
    int Run(FormulaCall& call, bool preview);
};

// Has the same shape as AttackAttributeStep but shares no code with it through a common class, so
// a change to one has to be repeated in the other.
class DefenceAttributeStep : public BaseFormulaStep {
    QARN_DECLARE(DefenceAttributeStep);

public:
    FormulaOperator formulaOperator = FormulaOperator::Set;
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    Ref<DefenceAttributeSelection> defenceAttribute = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    int Calculate(FormulaCall& call) override;
    int CalculatePreview(FormulaCall& call) override;
    std::string GetNodeDetails() override;

private:
    int Run(FormulaCall& call, bool preview);
};

// Declares no CalculatePreview, so a preview takes the inherited one. A reading that has to differ
// in a preview needs an override here, as StatusValueStep has.
class LevelStep : public BaseFormulaStep {
    QARN_DECLARE(LevelStep);

public:
    FormulaOperator formulaOperator = FormulaOperator::Set;
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    bool useClass = false;
    bool useMax = false;
    bool useAverage = false;
    bool onlyBattle = true;

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

// The battle readings come as a value step and a check step each.

class TurnStep : public BaseFormulaStep {
    QARN_DECLARE(TurnStep);

public:
    FormulaOperator formulaOperator = FormulaOperator::Set;
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    bool useAverage = false;
    bool onlyBattle = true;

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

// Has no operator, because the reading is tested against `check` and not joined to the running
// number; the outcome shows in the index returned. When the step is disabled, RunSteps tests
// nothing and goes on at `GetNext(0)`.
class CheckTurnStep : public BaseFormulaCheckStep {
    QARN_DECLARE(CheckTurnStep);

public:
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    bool useAverage = false;
    bool onlyBattle = true;
    Ref<FormulaValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class TurnValueStep : public BaseFormulaStep {
    QARN_DECLARE(TurnValueStep);

public:
    FormulaOperator formulaOperator = FormulaOperator::Set;
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    bool useAverage = false;
    bool onlyBattle = true;

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class CheckTurnValueStep : public BaseFormulaCheckStep {
    QARN_DECLARE(CheckTurnValueStep);

public:
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    bool useAverage = false;
    bool onlyBattle = true;
    Ref<FormulaValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

// The settings that say what is read are declared again in CheckActionBarStep. A new one has to be
// added to both, or the value and the check stop reading the same thing.
class ActionBarStep : public BaseFormulaStep {
    QARN_DECLARE(ActionBarStep);

public:
    FormulaOperator formulaOperator = FormulaOperator::Set;
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    bool usedActionBar = false;
    bool useAverage = false;
    bool onlyBattle = true;

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class CheckActionBarStep : public BaseFormulaCheckStep {
    QARN_DECLARE(CheckActionBarStep);

public:
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    bool usedActionBar = false;
    bool useAverage = false;
    bool onlyBattle = true;
    Ref<FormulaValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class ActionTimeStep : public BaseFormulaStep {
    QARN_DECLARE(ActionTimeStep);

public:
    FormulaOperator formulaOperator = FormulaOperator::Set;
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    bool useMax = false;
    // Independent of `useMax`: both can be set at once, which gives Calculate four combinations to
    // handle.
    bool useAverage = false;
    bool onlyBattle = true;

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class CheckActionTimeStep : public BaseFormulaCheckStep {
    QARN_DECLARE(CheckActionTimeStep);

public:
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    bool useMax = false;
    bool useAverage = false;
    bool onlyBattle = true;
    Ref<FormulaValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class MoveRangeStep : public BaseFormulaStep {
    QARN_DECLARE(MoveRangeStep);

public:
    FormulaOperator formulaOperator = FormulaOperator::Set;
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    bool useMax = false;
    bool useAverage = false;
    bool onlyBattle = true;

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class CheckMoveRangeStep : public BaseFormulaCheckStep {
    QARN_DECLARE(CheckMoveRangeStep);

public:
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    bool useMax = false;
    bool useAverage = false;
    bool onlyBattle = true;
    Ref<FormulaValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class InventorySpaceStep : public BaseFormulaStep {
    QARN_DECLARE(InventorySpaceStep);

public:
    FormulaOperator formulaOperator = FormulaOperator::Set;
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    bool useMax = false;

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

class InventoryQuantityStep : public BaseFormulaStep {
    QARN_DECLARE(InventoryQuantityStep);

public:
    FormulaOperator formulaOperator = FormulaOperator::Set;
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    ItemDropType type = ItemDropType::Item;
    // Has meaning only together with `type`; the same number under another type names a different
    // thing.
    int itemID = 0;

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

/// The durability of the selected equipment; it reads no combatant.
class EquipmentDurabilityStep : public BaseFormulaStep {
    QARN_DECLARE(EquipmentDurabilityStep);

public:
    FormulaOperator formulaOperator = FormulaOperator::Set;
    bool useMaxDurability = false;
    Ref<FormulaSelectedData> selectedData = MakeDefault();
    bool useFirst = false;

    void SetData(Ref<DataObject> data) override;
    // Although no combatant is read, a formula still reaches this step only with both a user and a
    // target in the call.
    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

// The numbers combine two choices: 0 and 1 are decreases, 2 and 3 increases, and the odd ones are
// those given. IncreaseGiven is thus 2 + 1 = 3. Reordering the names is harmless while each keeps
// its number.
enum class StatisticValueSource : int {
    DecreaseReceived = 0,
    DecreaseGiven = 1,
    IncreaseReceived = 2,
    IncreaseGiven = 3
};

// Calculation and preview can part here. With 40 in `call.result`, a preview passes 40 on to the
// next step untouched, while the calculation joins the statistic to it.
class BattleStatisticStep : public BaseFormulaStep {
    QARN_DECLARE(BattleStatisticStep);

public:
    FormulaOperator formulaOperator = FormulaOperator::Set;
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    bool wholeGroup = false;
    bool onlyBattle = true;
    MultiFloatValueUse multiValueType = MultiFloatValueUse::Add;
    // Plain text, unlike the FormulaString key of StoreCombatantCountStep, so it is the same for
    // every call.
    std::string statisticKey;
    StatisticValueSource valueSource = StatisticValueSource::DecreaseReceived;
    // Starts true, and `changeOrigin` accordingly gets no default object. Code that turns this off
    // has to supply an origin as well.
    bool useTotalChange = true;
    Ref<FormulaStatusOrigin> changeOrigin;

    int Calculate(FormulaCall& call) override;
    /// Statistics are not forecast.
    int CalculatePreview(FormulaCall&) override { return next; }
    std::string GetNodeDetails() override;

private:
    // Reads one combatant at a time; a group takes one call per member, with the results combined
    // afterwards.
    float Read(Ref<Combatant> combatant, Ref<Combatant> source);
};

/// The number of combatants that a search finds.
class CombatantCountStep : public BaseFormulaStep {
    QARN_DECLARE(CombatantCountStep);

public:
    FormulaOperator formulaOperator = FormulaOperator::Set;
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    // Both flags start false, and `range` and `position` start without an object, unlike `origin`
    // and `search`. Turning a flag on in code means supplying its object too.
    bool checkRange = false;
    bool checkPosition = false;
    Ref<QarnFramework::Range> range;
    Ref<Vector3Value> position;
    Ref<SearchCombatantSettings> search = MakeDefault();

    // The preview calls this as well, so whatever changes here changes both passes.
    int Calculate(FormulaCall& call) override;
    int CalculatePreview(FormulaCall& call) override { return Calculate(call); }
    std::string GetNodeDetails() override;
};

/// Stores the number of combatants that a search finds, and leaves the result alone.
class StoreCombatantCountStep : public BaseFormulaStep {
    QARN_DECLARE(StoreCombatantCountStep);

public:
    Ref<FormulaVariableOrigin> variableOrigin = MakeDefault();
    Ref<FormulaString> key = MakeDefault();
    // Acts on the stored variable, not on the running number: with Set, a variable holding 5
    // becomes 3 when three combatants are found.
    FormulaOperator floatOperator = FormulaOperator::Set;
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    bool checkRange = false;
    bool checkPosition = false;
    Ref<QarnFramework::Range> range;
    Ref<Vector3Value> position;
    Ref<SearchCombatantSettings> search = MakeDefault();

    // Must leave `call.result` as it was, since the next step carries on from the same number. The
    // preview runs this same code.
    int Calculate(FormulaCall& call) override;
    int CalculatePreview(FormulaCall& call) override { return Calculate(call); }
    std::string GetNodeDetails() override;
};

}  // namespace QarnFramework::Formulas::Steps

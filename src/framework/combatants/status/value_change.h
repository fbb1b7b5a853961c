/*
 * Describes one change of a status value as settings and declares the steps that work it out,
 * apply it or preview it. User and target come in with each call, and within these classes only
 * SetData writes the fields. ChangeValue alters the target, whereas GetChange and the display
 * methods only report an amount. AbsorbStatusValue is the part that passes a share on to the user,
 * held through `absorbSettings`.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/combatants/status/status_enums.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// A change of one status value: where its amount comes from and what modifies it on the way.
class ValueChange : public BaseData {
    QARN_DECLARE(ValueChange);

public:
    int statusID = 0;
    bool ignoreBarrier = false;
    bool ignoreStatusChangeModifier = false;
    bool exceedUseCost = false;
    bool showFlyingText = true;
    bool showConsole = true;
    // Gives the amount its direction: with Sub, a positive amount lowers the value and a negative
    // one raises it.
    SimpleOperator simpleOperator = SimpleOperator::Add;

    // Decides which of the amount fields below are read; those of the other origins are ignored.
    ValueOrigin valueOrigin = ValueOrigin::Value;
    int value = 0;
    int valID = 0;
    int formulaID = 0;
    float initialValue = 0.0f;
    // This and the next three fields limit an amount from a formula only; BaseAmount does not
    // apply them to other origins.
    bool useMinValue = false;
    float minValue = 0.0f;
    bool useMaxValue = false;
    float maxValue = 0.0f;
    bool formulaMinMaxDisplay = false;
    int minFormulaID = 0;
    float minInitialValue = 0.0f;
    int maxFormulaID = 0;
    float maxInitialValue = 0.0f;
    int randomMin = 0;
    int randomMax = 0;  ///< Exclusive.

    // Multiplies the amount for every operator, so it also shifts the value that a set aims at.
    float efficiency = 1.0f;
    ValueSetter changeIn = ValueSetter::Value;
    Rounding rounding = Rounding::None;
    bool cancelCasts = false;
    bool blockable = false;
    bool ignoreDefend = false;
    bool useAbsorbEffect = false;
    bool absorb = false;
    // May stay null, in which case `absorb` has no effect.
    Ref<AbsorbStatusValue> absorbSettings;
    bool useAttributeChanges = false;
    // Has to be set whenever `useAttributeChanges` is on.
    Ref<StatusValueAttributeChange> attributeChanges;
    RequirementTargetType requirementType = RequirementTargetType::None;
    // Has to be set unless `requirementType` is None.
    Ref<SimpleCombatantRequirement> requirement;

    void SetData(Ref<DataObject> data) override;

    bool IsAdd() const { return simpleOperator == SimpleOperator::Add; }
    bool IsSub() const { return simpleOperator == SimpleOperator::Sub; }
    bool IsSet() const { return simpleOperator == SimpleOperator::Set; }
    bool CheckRequirements(Ref<Combatant> user, Ref<Combatant> target);

    /// Applies the change and returns its amount, which is 0 when the target blocked it.
    int ChangeValue(Ref<Combatant> user, Ref<Combatant> target, Ref<WorldObject> flyingTextTargetObject,
                    float damageFactor, float damageMultiplier, Ref<IStatusValueChangeSource> changeSource,
                    Ref<ActionResults> results, bool isCritical, Ref<DamageType> damageType,
                    Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);
    // Gives the amount without applying it and without turning its sign for Sub. With a random
    // origin each call draws again, so the result need not match that of a later ChangeValue.
    int GetChange(Ref<Combatant> user, Ref<Combatant> target, float damageFactor, float damageMultiplier,
                  Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData,
                  Ref<StatusValueChangeSource> source, bool showImmunityNotification);
    // Expects an amount in units of the status value: `changeIn` is not looked at here, so a
    // percent has to be converted first.
    float GetModifiedChange(float change, Ref<Combatant> user, Ref<Combatant> target, float damageFactor,
                            float damageMultiplier, Ref<StatusValueChangeSource> source, bool showImmunityNotification);

    // When false, the low and the high display amount start from the same base, so one number is
    // enough for a preview.
    bool HasRandomDisplay();
    int GetDisplayChangeMin(Ref<Combatant> user, Ref<Combatant> target, float damageFactor, float damageMultiplier,
                            Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);
    int GetDisplayChangeMax(Ref<Combatant> user, Ref<Combatant> target, float damageFactor, float damageMultiplier,
                            Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);

    /// Rolls the target's block chance against the user; a block is counted and animated.
    static bool RollBlock(Ref<Combatant> user, Ref<Combatant> target, Ref<ActionResults> results,
                          Ref<DamageType> damageType);

private:
    void Apply(Ref<StatusValue> statusValue, Ref<Combatant> target, int amount, bool isCritical,
               Ref<StatusValueChangeSource> source);
    void Damaged(Ref<Combatant> user, Ref<Combatant> target, bool isCritical, Ref<DamageType> damageType);
    void AbsorbInto(Ref<Combatant> user, Ref<Combatant> target, int amount, bool isCritical,
                    Ref<IStatusValueChangeSource> changeSource, Ref<VariableHandler> localVariables,
                    Ref<SelectedDataHandler> selectedData);
    float BaseAmount(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables,
                     Ref<SelectedDataHandler> selectedData);
    static float Formula(int id, float start, Ref<Combatant> user, Ref<Combatant> target,
                         Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);
    float InPercent(float amount, Ref<Combatant> target);
    /// Whether the change, as calculated so far, lowers the value.
    bool Lowers(float change) const;
    float ChangeModifier(float change, Ref<Combatant> target);
    int DisplayChange(bool upper, Ref<Combatant> user, Ref<Combatant> target, float damageFactor,
                      float damageMultiplier, Ref<VariableHandler> localVariables,
                      Ref<SelectedDataHandler> selectedData);
};

/// Gives the user a share of a change.
class AbsorbStatusValue : public BaseData {
    QARN_DECLARE(AbsorbStatusValue);

public:
    bool onlyPositive = false;
    // A percent, not a fraction: 100 passes on the whole change, and 0 makes AbsorbInto skip it.
    float percent = 0.0f;
    bool toOther = false;
    int otherStatusID = 0;

    void SetData(Ref<DataObject> data) override;
    // Absorb does not ask this itself, so it has to be checked beforehand.
    bool CanAbsorb(int change);
    void Absorb(Ref<Combatant> combatant, int statusID, int change, bool isCritical, bool ignoreBarrier,
                bool showFlyingText, bool showConsole, Ref<StatusValueChangeSource> source);
};

}  // namespace QarnFramework

/*
 * Declares event steps that move combatants in and out of a battle, change or test their battle
 * values and flags, and edit their target, attacker and killer records. Steps that act derive from
 * InstantStep and work in Apply, while steps that branch derive from ConditionStep and answer in
 * Holds. The value and flag steps share base classes that handle the selection and leave small
 * subclasses to supply access to one value or flag. The steps hold settings only, so what one step
 * changes reaches another through the combatant, its battle state or its group, not through a
 * reference between steps.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/variables_enums.h"

// Steps that manage combatants as battle participants, and change and test their battle values, AI and targets.

namespace QarnFramework::Events::Steps {

// Taking part

/// Spawns the combatants of the battle's actors that have a battle spot and no scene object yet.
class SpawnBattleCombatantsStep : public InstantStep {
    QARN_DECLARE(SpawnBattleCombatantsStep);

public:
    bool all = true;
    int id = 0;

    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) override;

private:
    // Static, so it can't see `all` or `id`. Which combatants are spawned has to be decided before
    // this is called.
    static void Spawn(Ref<Combatant> combatant);
};

// Puts combatants at their battle spots, either all of them or those found by `usedObject`.
class PlaceAtSpotsStep : public InstantStep {
    QARN_DECLARE(PlaceAtSpotsStep);

public:
    // Reports a selection that has no effect with the current settings. With the default `all` =
    // true it answers true for "usedObject" and false for any other name; once `all` is off,
    // "usedObject" counts as used too. The string has to match the field name, so rename both
    // together.
    bool LeavesSelectionUnused(std::string_view selection) const override { return selection == "usedObject" && all; }
    bool all = true;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

// Has no settings, so it can't be limited to some of the spots.
class PlaceSpotsOnGroundStep : public InstantStep {
    QARN_DECLARE(PlaceSpotsOnGroundStep);

public:
    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// The two sides turn to look at each other.
class LookAtEnemiesStep : public InstantStep {
    QARN_DECLARE(LookAtEnemiesStep);

public:
    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Joins existing combatants, or a new one, to the running battle.
class JoinBattleStep : public InstantStep {
    QARN_DECLARE(JoinBattleStep);

public:
    // Either flag alone is enough to make `usedObject` irrelevant, because the combatants then
    // come from the selected data or from a newly made group. With both flags off, as by default,
    // this returns false and `usedObject` decides who joins.
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "usedObject" && (useSelectedData || newGroup);
    }
    bool joinTurnOrder = false;
    bool useSelectedData = false;
    // Unlike the other object settings here it gets no default object, since it matters only with
    // `useSelectedData`.
    Ref<EventSelectedData> selectedData;
    bool newGroup = false;
    int factionID = 0;
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool markTemporary = false;
    Ref<CombatantInit> member = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Battle/Combatant"); }

protected:
    void Apply(Ref<BaseEvent> event) override;

private:
    // Takes one combatant at a time, whichever source it came from. It isn't static, so
    // per-combatant settings such as `joinTurnOrder` and `markTemporary` are within its reach.
    void Join(Ref<BaseEvent> event, Ref<Combatant> combatant);
};

// Takes the selected combatants out of the battle. Leaving the battle and leaving the group are
// separate: by default `destroy` is on but `removeFromGroup` is off, so a combatant can lose its
// scene object and still be a group member.
class LeaveBattleStep : public InstantStep {
    QARN_DECLARE(LeaveBattleStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool removeFromGroup = false;
    bool destroy = true;
    bool showNotification = true;
    bool showConsole = true;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Battle/Combatant"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Destroys the scene objects of the battle's combatants at its end.
class DestroyCombatantsStep : public InstantStep {
    QARN_DECLARE(DestroyCombatantsStep);

public:
    // While `all` is on, `usedObject` is ignored. `player` plays no part in this answer.
    bool LeavesSelectionUnused(std::string_view selection) const override { return selection == "usedObject" && all; }
    bool player = false;
    bool all = true;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Marks the selected combatants as temporary, so that a later removal of temporary members takes them.
class MarkAsTemporaryStep : public InstantStep {
    QARN_DECLARE(MarkAsTemporaryStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Battle/Combatant"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Removes every temporary member of the selected combatants' groups.
class RemoveTemporaryStep : public InstantStep {
    QARN_DECLARE(RemoveTemporaryStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool destroy = true;
    bool showNotification = true;
    bool showConsole = true;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Battle/Combatant"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Keeps the user of a death action alive.
class CancelDeathStep : public InstantStep {
    QARN_DECLARE(CancelDeathStep);

public:
    // The step has no selection of its own, so the combatant to keep alive can come only from the
    // event that runs it.
    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

// Battle values

/// Changes one battle value of each selected combatant by an operator.
class BattleValueChangeStep : public InstantStep {
    QARN_DECLARE(BattleValueChangeStep);

public:
    Ref<EventObjectSetting> user = MakeDefault();
    FormulaOperator op = FormulaOperator::Set;
    Ref<EventFloat> value = MakeDefault();
    Rounding rounding = Rounding::None;

    EventStepInfo Info() override { return InFamily(*this, "Battle/Combatant"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
    // Read and Write must address the same value of the same battle state, because the operator
    // combines what Read returns with `value` and the result goes back through Write. For example,
    // with the default Set, a current 40 and a `value` of 25 end as 25.
    virtual float Read(Ref<CombatantBattle> battle) = 0;
    virtual void Write(Ref<CombatantBattle> battle, float value) = 0;
    // Hook for work that has to wait until the whole selection is written. It does nothing by
    // default, and ChangeTurnValueStep uses it to sort once instead of after each combatant.
    virtual void Changed() {}
};

class ChangeActionBarStep : public BattleValueChangeStep {
    QARN_DECLARE(ChangeActionBarStep);

public:
    // Selects which of two action bar values is changed. CheckActionBarStep has a switch of the
    // same name, and both must be set alike for a check to see what this step wrote.
    bool usedActionBar = false;

protected:
    float Read(Ref<CombatantBattle> battle) override;
    void Write(Ref<CombatantBattle> battle, float value) override;
};

// Adds no settings; the inherited operator, value and rounding are applied to the action time.
class ChangeActionTimeStep : public BattleValueChangeStep {
    QARN_DECLARE(ChangeActionTimeStep);

protected:
    float Read(Ref<CombatantBattle> battle) override;
    void Write(Ref<CombatantBattle> battle, float value) override;
};

/// The turn order is sorted again once all have changed.
class ChangeTurnValueStep : public BattleValueChangeStep {
    QARN_DECLARE(ChangeTurnValueStep);

protected:
    float Read(Ref<CombatantBattle> battle) override;
    void Write(Ref<CombatantBattle> battle, float value) override;
    void Changed() override;
};

// Not a BattleValueChangeStep, because it sets an on/off state instead of a number.
// IsActionTimeRunningStep tests that state.
class ChangeActionTimeRunningStep : public InstantStep {
    QARN_DECLARE(ChangeActionTimeRunningStep);

public:
    bool isRunnning = false;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Battle/Combatant"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Tests one battle value of the combatants on the selected objects, or the average of their groups.
class BattleValueCheckStep : public ConditionStep {
    QARN_DECLARE(BattleValueCheckStep);

public:
    Ref<EventValueCheck> check = MakeDefault();
    // One passing combatant is enough by default, whereas BattleFlagCheckStep defaults to All.
    Needed needed = Needed::One;
    Ref<EventObjectSetting> checkObject = MakeDefault();
    bool useAverage = false;
    bool onlyBattle = true;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Battle/Combatant"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
    // Subclasses must supply both Own and Average, since `useAverage` chooses between them at run
    // time.
    virtual float Own(Ref<Combatant> combatant) = 0;
    virtual float Average(Ref<Group> group, bool battleMembers) = 0;
    /// Turns are compared as whole numbers.
    virtual bool WholeNumber() const { return false; }
    // The data key under which older step data holds the compared value. CheckActionTimeStep
    // answers "checkValue" and the other three checks keep "turn", so changing either string would
    // stop such data from being read.
    virtual std::string_view OlderValueKey() const { return "turn"; }
};

class CheckActionBarStep : public BattleValueCheckStep {
    QARN_DECLARE(CheckActionBarStep);

public:
    bool usedActionBar = false;

protected:
    float Own(Ref<Combatant> combatant) override;
    float Average(Ref<Group> group, bool battleMembers) override;
};

class CheckActionTimeStep : public BattleValueCheckStep {
    QARN_DECLARE(CheckActionTimeStep);

protected:
    float Own(Ref<Combatant> combatant) override;
    float Average(Ref<Group> group, bool battleMembers) override;
    std::string_view OlderValueKey() const override { return "checkValue"; }
};

// Tests the turn itself, not the turn value that orders combatants, which is CheckTurnValueStep's
// subject.
class CheckTurnStep : public BattleValueCheckStep {
    QARN_DECLARE(CheckTurnStep);

protected:
    float Own(Ref<Combatant> combatant) override;
    float Average(Ref<Group> group, bool battleMembers) override;
    bool WholeNumber() const override { return true; }
};

// Tests the value that ChangeTurnValueStep changes. It keeps the fractional comparison, unlike
// CheckTurnStep.
class CheckTurnValueStep : public BattleValueCheckStep {
    QARN_DECLARE(CheckTurnValueStep);

protected:
    float Own(Ref<Combatant> combatant) override;
    float Average(Ref<Group> group, bool battleMembers) override;
};

/// Tests a flag of each selected combatant.
class BattleFlagCheckStep : public ConditionStep {
    QARN_DECLARE(BattleFlagCheckStep);

public:
    // With flags true and false on two combatants, All fails where One would hold.
    Needed needed = Needed::All;
    Ref<EventObjectSetting> onObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Battle/Combatant"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
    virtual bool Flag(Ref<Combatant> combatant) = 0;
};

class IsActionTimeRunningStep : public BattleFlagCheckStep {
    QARN_DECLARE(IsActionTimeRunningStep);

protected:
    bool Flag(Ref<Combatant> combatant) override;
};

class IsAIControlledStep : public BattleFlagCheckStep {
    QARN_DECLARE(IsAIControlledStep);

public:
    EventStepInfo Info() override;

protected:
    bool Flag(Ref<Combatant> combatant) override;
};

// Tests the state set by BlockBattleAIStep. It is separate from AI control, so a combatant can be
// AI controlled and blocked at once.
class IsBattleAIBlockedStep : public BattleFlagCheckStep {
    QARN_DECLARE(IsBattleAIBlockedStep);

public:
    EventStepInfo Info() override;

protected:
    bool Flag(Ref<Combatant> combatant) override;
};

class IsAggressiveStep : public BattleFlagCheckStep {
    QARN_DECLARE(IsAggressiveStep);

public:
    // Supplies its own labels for the step's exits, while Info is inherited from
    // BattleFlagCheckStep.
    std::string GetNextName(int index) override;

protected:
    bool Flag(Ref<Combatant> combatant) override;
};

// AI control and aggression

/// Matters only for members of the player's group; the others are always AI controlled.
class ChangeAIControlledStep : public InstantStep {
    QARN_DECLARE(ChangeAIControlledStep);

public:
    bool aiControlled = false;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class BlockBattleAIStep : public InstantStep {
    QARN_DECLARE(BlockBattleAIStep);

public:
    bool block = false;
    Ref<EventObjectSetting> onObject = MakeDefault();

    // Lets the step take effect even when the event is stopped, so that a block set earlier in the
    // event can still be lifted. The answer doesn't depend on `block`, so a step that sets the
    // block is treated the same way.
    bool ExecuteOnStop() override { return true; }
    EventStepInfo Info() override { return InFamily(*this, "Battle/Combatant"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class ChangeAggressionStateStep : public InstantStep {
    QARN_DECLARE(ChangeAggressionStateStep);

public:
    bool isAggressive = false;
    Ref<EventObjectSetting> onObject = MakeDefault();

    // As in BlockBattleAIStep, the change is still made when the event is stopped, whichever way
    // `isAggressive` is set.
    bool ExecuteOnStop() override { return true; }
    EventStepInfo Info() override { return InFamily(*this, "Battle/Combatant"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

// Targets, attackers and killers

class ChangeLastTargetStep : public InstantStep {
    QARN_DECLARE(ChangeLastTargetStep);

public:
    // Clearing needs no target, so "target" is unused for Clear and used for the other change
    // types. "user" always counts as used.
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "target" && changeType == ListChangeType::Clear;
    }
    ListChangeType changeType = ListChangeType::Clear;
    Ref<EventObjectSetting> user = MakeDefault();
    // Starts without a default object, which fits the default Clear. The other change types need
    // it to be set.
    Ref<EventObjectSetting> target;

    EventStepInfo Info() override { return InFamily(*this, "Battle/Combatant"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Sets, or with `remove` clears, a selected target of each user or of its group.
class ChangeSelectedTargetStep : public InstantStep {
    QARN_DECLARE(ChangeSelectedTargetStep);

public:
    Ref<EventInteger> index = MakeDefault();
    // When on, the target belongs to the group, so two selected users of one group change the same
    // target instead of one each.
    bool changeGroupTarget = true;
    bool useRequirements = true;
    Ref<EventObjectSetting> user = MakeDefault();
    bool remove = false;
    Ref<EventObjectSetting> target = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Battle/Combatant"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

// Edits the attacker records of the `target` combatants; `attacker` supplies the entries, and by
// default they are added to those already there.
class SetAttackedByStep : public InstantStep {
    QARN_DECLARE(SetAttackedByStep);

public:
    Ref<EventObjectSetting> target = MakeDefault();
    ListChangeType changeType = ListChangeType::Add;
    Ref<EventObjectSetting> attacker = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Battle/Combatant"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// The last attacker of the list is the recorded killer.
class SetKilledByStep : public InstantStep {
    QARN_DECLARE(SetKilledByStep);

public:
    Ref<EventObjectSetting> target = MakeDefault();
    // A plain switch is enough here, in place of the ListChangeType of SetAttackedByStep, because
    // a combatant has a single recorded killer.
    bool clear = false;
    Ref<EventObjectSetting> attacker = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Battle/Combatant"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps

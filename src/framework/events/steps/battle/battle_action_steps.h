#pragma once

#include "framework/battle/actions/actions_enums.h"
#include "framework/battle/fwd.h"
#include "framework/core/enums.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/game/fwd.h"

// Steps of a battle event that act on its own action: its outcome, targets, costs and damage.

namespace QarnFramework::Events::Steps {

/// A step of a battle event that does its work on the event's action, and nothing without one.
class BattleActionInstantStep : public InstantStep {
    QARN_DECLARE(BattleActionInstantStep);

public:
    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) final;
    virtual void ApplyTo(Ref<BaseEvent> event, Ref<BaseAction> action) = 0;
};

/// A question about the action of a battle event, which fails without one.
class BattleActionConditionStep : public ConditionStep {
    QARN_DECLARE(BattleActionConditionStep);

public:
    EventStepInfo Info() override;

protected:
    bool Holds(Ref<BaseEvent> event) final;
    virtual bool HoldsFor(Ref<BaseEvent> event, Ref<BaseAction> action) = 0;
};

/// Switches the damage dealers on the selected objects on or off for the action.
class ActivateDamageDealerStep : public BattleActionInstantStep {
    QARN_DECLARE(ActivateDamageDealerStep);

public:
    Ref<EventObjectSetting> onObject = MakeDefault();
    bool activate = true;
    bool useActionTags = true;
    List<std::string> activationTags;
    bool addAudio = false;
    bool useActionAudio = false;
    bool useSoundType = false;
    int soundTypeID = 0;
    bool targetSound = false;
    int id3 = 0;
    Ref<PlayAudioSettings> audio;
    bool addModel = false;
    bool useActionModel = false;
    int id4 = 0;
    bool mountModel = false;
    bool stopParticles = false;
    float stopAfter = 1;
    float after = 0;

protected:
    void ApplyTo(Ref<BaseEvent> event, Ref<BaseAction> action) override;

private:
    void Activate(Ref<BaseEvent> event, Ref<BaseAction> action, Ref<DamageDealer> dealer);
};

/// Changes the action's target list.
class AddTargetToActionStep : public BattleActionInstantStep {
    QARN_DECLARE(AddTargetToActionStep);

public:
    ListChangeType changeType = ListChangeType::Add;
    Ref<EventObjectSetting> targetObject = MakeDefault();

    EventStepInfo Info() override;

protected:
    void ApplyTo(Ref<BaseEvent> event, Ref<BaseAction> action) override;
};

/// Calculates the action's outcome on its targets, and goes on by the outcome.
class CalculateStep : public BaseEventStep {
    QARN_DECLARE(CalculateStep);

public:
    bool animate = true;
    bool reconsume = false;
    bool setFactor = false;
    Ref<EventFloat> dmgFactor;
    bool useOtherTargets = false;
    Ref<EventObjectSetting> otherTargets;
    bool useCritical = false;
    int nextCritical = -1;
    bool useMiss = false;
    int nextMiss = -1;
    bool useBlock = false;
    int nextBlock = -1;

    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override;
    std::string GetNextName(int index) override;
    int GetNextCount() override;
    int GetNext(int index) override;
    void SetNext(int index, int value) override;

private:
    void ActionCalculationFinished(Ref<ActionResults> results);
    /// The exits in order: "Next", then those of the outcomes that are switched on.
    List<int*> Exits();

    Ref<BaseEvent> runningEvent;
};

class CanUseActionStep : public BattleActionConditionStep {
    QARN_DECLARE(CanUseActionStep);

protected:
    bool HoldsFor(Ref<BaseEvent> event, Ref<BaseAction> action) override;
};

class ChangeActionCostStep : public BattleActionInstantStep {
    QARN_DECLARE(ChangeActionCostStep);

public:
    Ref<EventFloat> value = MakeDefault();

    bool ExecuteOnStop() override { return true; }

protected:
    void ApplyTo(Ref<BaseEvent> event, Ref<BaseAction> action) override;
};

class CheckActionCostStep : public BattleActionConditionStep {
    QARN_DECLARE(CheckActionCostStep);

public:
    Ref<EventValueCheck> check = MakeDefault();

protected:
    bool HoldsFor(Ref<BaseEvent> event, Ref<BaseAction> action) override;
};

/// Succeeds when the action's user is, or is not, controlled by the player.
class CheckUserStep : public ConditionStep {
    QARN_DECLARE(CheckUserStep);

public:
    bool pCon = true;

    EventStepInfo Info() override;

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class ConsumeCostsStep : public BattleActionInstantStep {
    QARN_DECLARE(ConsumeCostsStep);

protected:
    void ApplyTo(Ref<BaseEvent> event, Ref<BaseAction> action) override;
};

class DamageMultiplierStep : public BattleActionInstantStep {
    QARN_DECLARE(DamageMultiplierStep);

public:
    float mult = 1;

protected:
    void ApplyTo(Ref<BaseEvent> event, Ref<BaseAction> action) override;
};

/// The action ends with this event: the events that would follow it are dropped.
class EndBattleActionStep : public BattleActionInstantStep {
    QARN_DECLARE(EndBattleActionStep);

public:
    bool ExecuteOnStop() override { return true; }

protected:
    void ApplyTo(Ref<BaseEvent> event, Ref<BaseAction> action) override;
};

/// The selected combatants learn the ability that the action uses.
class LearnActionAbilityStep : public BattleActionConditionStep {
    QARN_DECLARE(LearnActionAbilityStep);

public:
    bool useCopy = false;
    bool isGroupAbility = false;
    bool showNotification = true;
    bool showConsole = true;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    std::string GetNextName(int index) override;

protected:
    bool HoldsFor(Ref<BaseEvent> event, Ref<BaseAction> action) override;
};

class NoTimeConsumeStep : public BattleActionInstantStep {
    QARN_DECLARE(NoTimeConsumeStep);

protected:
    void ApplyTo(Ref<BaseEvent> event, Ref<BaseAction> action) override;
};

class NoUseCostsStep : public BattleActionInstantStep {
    QARN_DECLARE(NoUseCostsStep);

protected:
    void ApplyTo(Ref<BaseEvent> event, Ref<BaseAction> action) override;
};

/// Hits the damage zones of the selected objects with the action.
class UseDamageZoneStep : public BattleActionConditionStep {
    QARN_DECLARE(UseDamageZoneStep);

public:
    Ref<EventObjectSetting> onObject = MakeDefault();
    bool fromChildren = false;
    bool fromParent = false;
    bool oneTimeDamage = false;
    bool oneTarget = false;

protected:
    bool HoldsFor(Ref<BaseEvent> event, Ref<BaseAction> action) override;
};

/// Rolls the outcome of each target ahead of the calculation, and goes on by it.
class DetermineActionOutcomeStep : public BaseEventStep {
    QARN_DECLARE(DetermineActionOutcomeStep);

public:
    bool useOnce = true;
    bool useOtherTargets = false;
    Ref<EventObjectSetting> otherTargets;
    int nextCritical = -1;
    int nextMiss = -1;
    int nextBlock = -1;

    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override;
    std::string GetNextName(int index) override;
    int GetNextCount() override { return 4; }
    int GetNext(int index) override;
    void SetNext(int index, int value) override;
};

/// Goes on by the outcome that was decided ahead, overall or for some combatants.
class CheckDeterminedActionOutcomeStep : public BaseEventStep {
    QARN_DECLARE(CheckDeterminedActionOutcomeStep);

public:
    bool checkCombatant = false;
    Ref<EventObjectSetting> usedObject;
    int nextCritical = -1;
    int nextMiss = -1;
    int nextBlock = -1;
    int nextUndetermined = -1;

    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override;
    std::string GetNextName(int index) override;
    int GetNextCount() override { return 5; }
    int GetNext(int index) override;
    void SetNext(int index, int value) override;
};

/// Decides one outcome for every target ahead, or forgets what was decided.
class SetDeterminedActionOutcomeStep : public BattleActionInstantStep {
    QARN_DECLARE(SetDeterminedActionOutcomeStep);

public:
    CombatantBattleActionResult result = CombatantBattleActionResult::None;
    bool useOnce = true;
    bool useOtherTargets = false;
    Ref<EventObjectSetting> otherTargets;

    EventStepInfo Info() override;

protected:
    void ApplyTo(Ref<BaseEvent> event, Ref<BaseAction> action) override;
};

}  // namespace QarnFramework::Events::Steps

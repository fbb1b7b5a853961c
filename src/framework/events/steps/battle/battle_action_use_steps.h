#pragma once

#include "framework/battle/actions/actions_enums.h"
#include "framework/battle/core/battle_enums.h"
#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/variables_enums.h"

// Steps that give combatants battle actions and steer the actions of the running battle from any event.

namespace QarnFramework::Events::Steps {

/// Drops every action of the battle that has not started.
class ClearBattleActionsStep : public InstantStep {
    QARN_DECLARE(ClearBattleActionsStep);

public:
    EventStepInfo Info() override { return InFamily(*this, "Battle/Action"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class ClearNextActionsStep : public InstantStep {
    QARN_DECLARE(ClearNextActionsStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Battle/Action"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class EnableAutoAttackStep : public InstantStep {
    QARN_DECLARE(EnableAutoAttackStep);

public:
    EnableSelection autoAttack = EnableSelection::Enable;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Battle/Action"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Ends the turns of the selected combatants silently.
class EndTurnStep : public InstantStep {
    QARN_DECLARE(EndTurnStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Battle/Action"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Succeeds when the targets are in the use range of one of the users.
class InUseRangeStep : public ConditionStep {
    QARN_DECLARE(InUseRangeStep);

public:
    Ref<UseRangeCheck> useRangeCheck = MakeDefault();
    Ref<EventObjectSetting> userObject = MakeDefault();
    Ref<EventObjectSetting> targetObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Battle/Action"); }
    std::string GetNextName(int index) override;

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class StopBattleActionsStep : public InstantStep {
    QARN_DECLARE(StopBattleActionsStep);

public:
    bool LeavesSelectionUnused(std::string_view selection) const override { return selection == "userObject" && all; }
    bool all = true;
    Ref<EventObjectSetting> userObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Battle/Action"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Uses an ability on the targets without an action of its own; the users need not know it.
class UseAbilityCalculationStep : public InstantStep {
    QARN_DECLARE(UseAbilityCalculationStep);

public:
    bool useSelectedData = false;
    Ref<EventSelectedData> selectedData = MakeDefault();
    Ref<AbilitySelection> ability = MakeDefault();
    AbilityActionType actionType = AbilityActionType::Ability;
    bool useCosts = false;
    bool animate = true;
    bool doCounters = true;
    bool setFactor = false;
    Ref<EventFloat> dmgFactor = MakeDefault();
    Ref<EventObjectSetting> userObject = MakeDefault();
    Ref<EventObjectSetting> targetObject = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Battle/Action"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Uses an item on the targets without an action of its own, and without looking into an inventory.
class UseItemCalculationStep : public InstantStep {
    QARN_DECLARE(UseItemCalculationStep);

public:
    bool useSelectedData = false;
    Ref<EventSelectedData> selectedData = MakeDefault();
    int itemID = 0;
    bool consume = false;
    bool animate = true;
    bool setFactor = false;
    Ref<EventFloat> dmgFactor = MakeDefault();
    Ref<EventObjectSetting> userObject = MakeDefault();
    Ref<EventObjectSetting> targetObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Battle/Action"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Makes battle actions for the users, one after the other, and adds them to the users, to their next actions or as
/// sub actions of the running action.
class UseBattleActionStep : public BaseEventStep {
    QARN_DECLARE(UseBattleActionStep);

public:
    enum class ActionOrigin : int { Define = 0, BattleAI = 1, SelectedData = 2 };

    bool useNextFail = false;
    int nextFail = -1;
    ActionOrigin origin = ActionOrigin::Define;
    Ref<ActionSelection> actionSettings = MakeDefault();
    bool onlyAIOutcome = true;
    Ref<EventSelectedData> selectedData = MakeDefault();
    bool checkTime = true;
    bool noUseCosts = false;
    bool noTimeConsume = false;
    bool checkCanUse = false;
    bool ignoreCanUse = false;
    bool checkInRange = false;
    bool onlyCanTarget = false;
    bool blockBattleCamera = false;
    BattleActionAddType addType = BattleActionAddType::Try;
    bool newTurn = false;
    NextBattleActionChange nextActionChange = NextBattleActionChange::Add;
    bool subActionShareVariables = false;
    bool subActionShareFoundObjects = false;
    bool subActionWait = false;
    bool subActionWaitBetween = false;
    Ref<EventObjectSetting> userObject = MakeDefault();
    float timeBetween = 0;
    bool waitBetween = true;
    bool setTarget = false;
    bool forceTargets = false;
    Ref<EventObjectSetting> targetObject;

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    void Continue(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return InFamily(*this, "Battle/Action"); }
    std::string GetNextName(int index) override;
    int GetNextCount() override { return useNextFail ? 2 : 1; }
    int GetNext(int index) override { return index == 1 ? nextFail : next; }
    void SetNext(int index, int value) override { (index == 1 ? nextFail : next) = value; }

private:
    /// Handles users from the current one on, until one makes the step wait or none is left.
    void ContinueUsers();
    /// True when an action was handed on.
    bool UseFor(Ref<Combatant> user);
    Ref<BaseAction> MakeAction(Ref<Combatant> user);
    void SubActionFinished(Ref<BaseAction> action);
    void FinishUsers();
    void Finish();

    Ref<BaseEvent> runningEvent;
    List<Ref<Combatant>> users;
    int userIndex = 0;
    int fired = 0;
    bool waits = false;
    bool processingUser = false;
    List<Ref<BaseAction>> firedSubActions;
};

}  // namespace QarnFramework::Events::Steps

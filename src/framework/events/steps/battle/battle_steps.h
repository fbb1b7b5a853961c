#pragma once

#include "framework/battle/core/battle_enums.h"
#include "framework/battle/fwd.h"
#include "framework/events/kit/step_kinds.h"

// Steps that start a battle and steer the running battle as a whole.

namespace QarnFramework::Events::Steps {

/// Starts the battle of the selected object's arena, or one made for the selected combatants, and goes on when it
/// has ended.
class StartBattleStep : public BaseEventStep {
    QARN_DECLARE(StartBattleStep);

public:
    Ref<EventObjectSetting> onObject = MakeDefault();
    List<Ref<EventObjectSetting>> join;

    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override;
};

/// Ends the running battle with an outcome, at once or once the last action's outcome has been shown.
class EndBattleStep : public InstantStep {
    QARN_DECLARE(EndBattleStep);

public:
    BattleOutcome outcome = BattleOutcome::Victory;

    EventStepInfo Info() override { return InFamily(*this, "Battle/Battle"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Forgets the outcome with which the battle waits to end.
class CancelBattleEndStep : public InstantStep {
    QARN_DECLARE(CancelBattleEndStep);

public:
    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class ChangeBattleTypeStep : public InstantStep {
    QARN_DECLARE(ChangeBattleTypeStep);

public:
    BattleSystemType type = BattleSystemType::TurnBased;
    bool clear = false;
    bool stop = false;

    EventStepInfo Info() override { return InFamily(*this, "Battle/Battle"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class ChangeCanEscapeBattleStep : public InstantStep {
    QARN_DECLARE(ChangeCanEscapeBattleStep);

public:
    bool canEscape = false;

    EventStepInfo Info() override { return InFamily(*this, "Battle/Battle"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Adds or lifts one block of the active-time bars.
class BlockActiveTimeStep : public InstantStep {
    QARN_DECLARE(BlockActiveTimeStep);

public:
    bool block = false;

    EventStepInfo Info() override { return InFamily(*this, "Battle/Battle"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Goes on by the side that struck first.
class CheckBattleAdvantageStep : public BaseEventStep {
    QARN_DECLARE(CheckBattleAdvantageStep);

public:
    int nextPlayer = -1;
    int nextEnemy = -1;

    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override;
    std::string GetNextName(int index) override;
    int GetNextCount() override { return 3; }
    int GetNext(int index) override;
    void SetNext(int index, int value) override;
};

/// No further combatant of the current faction chooses in this phase.
class EndPhaseStep : public InstantStep {
    QARN_DECLARE(EndPhaseStep);

public:
    EventStepInfo Info() override { return InFamily(*this, "Battle/Battle"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Hands the phase battle a combatant as if the player had clicked it.
class PhaseSelectingUserStep : public InstantStep {
    QARN_DECLARE(PhaseSelectingUserStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Battle/Battle"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Gives the player back all control while its own action runs in a real-time battle.
class RestoreControlStep : public InstantStep {
    QARN_DECLARE(RestoreControlStep);

public:
    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Marks the arena's battles as finished in its scene, or takes the marks away.
class SetBattleSceneIDStep : public InstantStep {
    QARN_DECLARE(SetBattleSceneIDStep);

public:
    bool remove = false;

    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class ToggleBattleCameraStep : public InstantStep {
    QARN_DECLARE(ToggleBattleCameraStep);

public:
    bool toggleState = false;

    EventStepInfo Info() override { return InFamily(*this, "Battle/Battle"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// The kinds of event that run beside a battle: its start, its actions, its end and its phase changes.
List<const ClassInfo*> BattleFlowEventKinds();

/// The action of a battle event, or none in any other event.
Ref<BaseAction> BattleEventAction(Ref<BaseEvent> event);

}  // namespace QarnFramework::Events::Steps

#pragma once

#include "framework/battle/actions/base_action.h"
#include "framework/battle/actions/battle_event.h"
#include "framework/battle/core/battle_test.h"
#include "framework/events/event_probes.h"

namespace QarnFramework {

/// An action that plays the events it is given and writes down each calculation's damage factor.
class ProbeAction : public BaseAction {
    QARN_DECLARE(ProbeAction);

public:
    ActionType kind = ActionType::Ability;
    List<Ref<BattleEvent>> planned;
    List<float> factors;
    int endSetups = 0;
    int finished = 0;
    List<Ref<Combatant>> outOfReach;    ///< Those that the action cannot reach from where its user stands.
    List<Ref<Combatant>> untargetable;  ///< Those that the action may not target.
    int randomTargetings = 0;

    explicit ProbeAction(Ref<Combatant> user) : BaseAction(user) { target = {user}; }

    bool IsType(ActionType type) override { return type == kind; }
    bool CanTarget(Ref<Combatant> combatant) override { return !untargetable.Contains(combatant); }
    using BaseAction::InRange;
    bool InRange(Ref<Combatant> combatant) override { return !outOfReach.Contains(combatant); }
    void SetRandomTarget() override { ++randomTargetings; }
    void Calculate(List<Ref<Combatant>>&, float damageFactor, bool, Ref<Engine::WorldObject>,
                   const ActionCalculationFinished& notify) override {
        factors.Add(damageFactor);
        notify(nullptr);
    }
    /// What the action takes from the bar, and what it booked on the bar's used part.
    void Book(float cost) {
        actionCost = cost;
        originalActionCost = cost;
    }
    void SetTargetDead(Consider rule) { targetDead = rule; }
    /// Counts the finish notices in place of the battle system.
    void CountFinishes() {
        finishedCallback = Bind(this, [this](Ref<BaseAction>) { ++finished; });
    }

protected:
    void ActionStartSetup() override { events.AddRange(planned); }
    void ActionEndSetup() override { ++endSetups; }
};

/// Heroes and wolves, with battle events built from steps.
class ActionsTest : public BattleCoreTest {
protected:
    using StepRef = Ref<Events::Steps::BaseEventStep>;

    /// A battle event over the steps, starting at the first.
    static Ref<BattleEvent> EventOf(const List<StepRef>& steps) {
        auto event = Make<BattleEvent>();
        event->step = steps;
        event->startIndex = 0;
        return event;
    }

    /// A step that waits until it is told to go on.
    static Ref<Events::Steps::ProbePollStep> Hold() {
        auto hold = Make<Events::Steps::ProbePollStep>();
        hold->next = -1;
        return hold;
    }

    static Ref<ProbeAction> Probe(Ref<Combatant> user, const List<Ref<BattleEvent>>& planned = {}) {
        auto action = Make<ProbeAction>(user);
        action->planned = planned;
        action->CountFinishes();
        return action;
    }
};

}  // namespace QarnFramework

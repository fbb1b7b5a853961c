#pragma once

#include "framework/core/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// What all the graphs and steps of one decision share.
class BattleAICall : public Managed {
    QARN_DECLARE(BattleAICall);

public:
    BattleAICall(Ref<Combatant> user, const List<Ref<Combatant>>& allies, const List<Ref<Combatant>>& enemies,
                 bool checkTime, bool checkUseCosts)
        : user(user), allies(allies), enemies(enemies), checkTime(checkTime), checkUseCosts(checkUseCosts) {}

    Ref<Combatant> User() const { return user; }
    const List<Ref<Combatant>>& Allies() const { return allies; }
    const List<Ref<Combatant>>& Enemies() const { return enemies; }
    /// The found targets themselves, which every graph and step of the decision works on in place.
    List<Ref<Combatant>>& FoundTargets() { return *foundTargets; }
    /// The same list, to keep or hand on, as `BattleAI::GetPreferredTargets` does.
    Ref<SharedList<Ref<Combatant>>> SharedFoundTargets() const { return foundTargets; }
    bool CheckTime() const { return checkTime; }
    bool CheckUseCosts() const { return checkUseCosts; }
    Ref<VariableHandler> Variables();
    Ref<SelectedDataHandler> SelectedData();

    /// How deeply graphs run each other in this decision.
    int& Depth() { return depth; }
    /// Steps run so far in this decision, those of graphs run by other graphs included.
    int& StepsRun() { return stepsRun; }
    /// What the step that ran last says of its outcome in the play trace, where it has more to say than its exit.
    std::string& TraceNote() { return traceNote; }

private:
    Ref<Combatant> user;
    List<Ref<Combatant>> allies;
    List<Ref<Combatant>> enemies;
    Ref<SharedList<Ref<Combatant>>> foundTargets = Make<SharedList<Ref<Combatant>>>();
    Ref<VariableHandler> localVariables;
    Ref<SelectedDataHandler> selectedData;
    bool checkTime = false;
    bool checkUseCosts = false;
    std::string traceNote;
    int depth = 0;
    int stepsRun = 0;
};

}  // namespace QarnFramework

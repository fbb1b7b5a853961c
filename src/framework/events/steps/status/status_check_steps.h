#pragma once

#include "framework/core/enums.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/values/fwd.h"

// Steps that steer an event by the status requirements of combatants.

namespace QarnFramework::Events::Steps {

/// Succeeds when every selected combatant, or every member of their groups, meets the requirements; can keep those
/// that do as found objects.
class CheckStatusStep : public BaseEventCheckStep {
    QARN_DECLARE(CheckStatusStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool wholeGroup = false;
    bool onlyBattle = false;
    bool storeCombatants = false;
    Ref<FoundObjectSetting> foundObject;
    Needed needed = Needed::All;
    List<Ref<StatusRequirement>> req{MakeDefault()};

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    bool ExecuteOnStop() override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Status"); }

private:
    bool Check(Ref<Combatant> combatant, List<Ref<WorldObject>>* passed);
};

/// Goes on at the branch of the first requirement that a selected combatant meets; earlier combatants come first.
class StatusForkStep : public ForkStep {
    QARN_DECLARE(StatusForkStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    List<Ref<StatusRequirementNextNode>> req{MakeDefault()};

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Status"); }

protected:
    int BranchCount() override;
    int& BranchExit(int branch) override;
    std::string BranchText(int branch) override;
};

}  // namespace QarnFramework::Events::Steps

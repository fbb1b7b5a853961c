/*
 * Declares the bestiary steps, sorted by how they hand control back to the event. Steps that
 * change something implement Apply, tests implement Holds, and the dialogue step implements
 * Execute itself because it has to wait for the player. Adding, removing and testing share one
 * pattern, in which `useObject` decides whether `usedObject` or `entry` names the combatants.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/journal/fwd.h"
#include "framework/values/variables/variables_enums.h"

// Steps that add to and remove from the bestiary, test and count it, and show a combatant's pages.

namespace QarnFramework::Events::Steps {

class AddToBestiaryStep : public InstantStep {
    QARN_DECLARE(AddToBestiaryStep);

public:
    // True only for "usedObject" while `useObject` is off, since Apply then works from `entry` and
    // leaves the selection unread. The text has to match the field's name, and the condition has
    // to follow the branch in Apply.
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "usedObject" && !useObject;
    }
    bool complete = false;
    bool ignoreNotScanable = false;
    bool ignoreNoEntry = false;
    bool useObject = false;
    Ref<EventObjectSetting> usedObject = MakeDefault();
    Ref<BestiaryLearnSetting> entry = MakeDefault();
    // On from the start, so a list put into `areaID` has no effect until this is turned off.
    bool currentArea = true;
    List<int> areaID;

    EventStepInfo Info() override { return InFamily(*this, "Quest/Bestiary"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class RemoveFromBestiaryStep : public InstantStep {
    QARN_DECLARE(RemoveFromBestiaryStep);

public:
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "usedObject" && !useObject;
    }
    bool useObject = false;
    Ref<EventObjectSetting> usedObject = MakeDefault();
    Ref<BestiaryLearnSetting> entry = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Quest/Bestiary"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class CheckBestiaryStep : public ConditionStep {
    QARN_DECLARE(CheckBestiaryStep);

public:
    // Follows the branch in Holds, which reads `usedObject` only with `useObject` on.
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "usedObject" && !useObject;
    }
    bool isComplete = false;
    bool useObject = false;
    Ref<EventObjectSetting> usedObject = MakeDefault();
    // Has no effect without `useObject`, where `entry` stands for a single combatant.
    bool allCombatants = false;
    Ref<BestiaryLearnSetting> entry = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Quest/Bestiary"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class CheckBestiaryCountStep : public ConditionStep {
    QARN_DECLARE(CheckBestiaryCountStep);

public:
    Ref<EventValueCheck> check = MakeDefault();

    // Overridden to take in a `check` that was stored in its older form.
    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Quest/Bestiary"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class BestiaryCountToVariableStep : public InstantStep {
    QARN_DECLARE(BestiaryCountToVariableStep);

public:
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<EventString> key = MakeDefault();
    // Replaces the variable's old value by default; other operators combine the total with it.
    FormulaOperator floatOperator = FormulaOperator::Set;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Quest/Bestiary"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Shows a combatant's bestiary pages and goes on when their box has closed.
class BestiaryDialogueStep : public BaseEventStep {
    // Built on BaseEventStep and not on InstantStep, because the step is not over when Execute
    // returns.
    QARN_DECLARE(BestiaryDialogueStep);

public:
    Ref<BestiaryEventChoice> dialogue = MakeDefault();

    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return InFamily(*this, "Quest/Bestiary"); }
};

}  // namespace QarnFramework::Events::Steps

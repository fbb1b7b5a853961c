/*
 * Declares the event steps that deal with combatants' abilities, each as a set of public settings
 * plus one hook that does the work. Steps that simply act override Apply(); the two that answer a
 * question derive from ConditionStep and override Holds(). Steps built on SelectedAbilitiesStep
 * share a switch between their own ability settings and abilities found in selected data, and they
 * inherit the family "Combatant/Ability" from its Info(). The initial values written here are what
 * a new step has before stored data is read into it.
 */
#pragma once

#include "framework/combatants/abilities/abilities_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/items/fwd.h"
#include "framework/values/variables/variables_enums.h"

// Steps that teach and take away abilities and ability trees, add and remove temporary abilities, change and test
// use counts and use levels, and test and cancel casts.

namespace QarnFramework::Events::Steps {

/// A step that may take its abilities from selected data.
class SelectedAbilitiesStep : public InstantStep {
    QARN_DECLARE(SelectedAbilitiesStep);

public:
    bool useSelectedData = false;
    // Starts empty, unlike the settings built with MakeDefault(), so code must not count on an
    // object here until one has been set.
    Ref<EventSelectedData> selectedData;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Ability"); }

protected:
    /// The ability shortcuts of the selected data, a battle action counting with its ability.
    List<Ref<AbilityShortcut>> SelectedAbilities(Ref<BaseEvent> event);
};

class LearnAbilityStep : public SelectedAbilitiesStep {
    QARN_DECLARE(LearnAbilityStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    Ref<AbilitySelection> ability = MakeDefault();
    bool isGroupAbility = false;
    bool showNotification = true;
    bool showConsole = true;

    // This override replaces the one of SelectedAbilitiesStep, so the base's handling of the
    // shared fields takes place when the override calls it. Steps without their own SetData(),
    // such as RemoveTemporaryAbilityStep, use the base's directly.
    void SetData(Ref<DataObject> data) override;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class ForgetAbilityStep : public SelectedAbilitiesStep {
    QARN_DECLARE(ForgetAbilityStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    int abilityID = 0;
    bool isGroupAbility = false;
    bool showNotification = true;
    bool showConsole = true;

    void SetData(Ref<DataObject> data) override;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Learns or forgets an ability tree for each selected combatant.
class AbilityTreeStep : public InstantStep {
    QARN_DECLARE(AbilityTreeStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    int abilityTreeID = 0;
    bool showConsole = true;

    void SetData(Ref<DataObject> data) override;
    // Serves the learning and the forgetting step alike, as neither declares an Info() of its own;
    // they differ in Apply() alone.
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Ability"); }
};

class LearnAbilityTreeStep : public AbilityTreeStep {
    QARN_DECLARE(LearnAbilityTreeStep);

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class ForgetAbilityTreeStep : public AbilityTreeStep {
    QARN_DECLARE(ForgetAbilityTreeStep);

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class AddTemporaryAbilityStep : public SelectedAbilitiesStep {
    QARN_DECLARE(AddTemporaryAbilityStep);

public:
    Ref<AbilitySelection> ability = MakeDefault();
    EndAfter removeType = EndAfter::None;
    // Empty at first, which goes with the initial removeType of None.
    Ref<EventFloat> removeAfter;
    Ref<EventObjectSetting> useObject = MakeDefault();

    void SetData(Ref<DataObject> data) override;

protected:
    void Apply(Ref<BaseEvent> event) override;

private:
    float RemoveTime(Ref<BaseEvent> event);
};

class RemoveTemporaryAbilityStep : public SelectedAbilitiesStep {
    QARN_DECLARE(RemoveTemporaryAbilityStep);

public:
    bool all = false;
    int abilityID = 0;
    Ref<EventObjectSetting> useObject = MakeDefault();

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class ChangeAbilityUseCountStep : public SelectedAbilitiesStep {
    QARN_DECLARE(ChangeAbilityUseCountStep);

public:
    // Answers by the name of the field as text, so renaming onObject means changing the string
    // too. With useSelectedData on and reset off the answer for "onObject" is true; turning reset
    // on makes it false.
    bool LeavesSelectionUnused(std::string_view selection) const override {
        // A reset of the selected abilities takes the first combatant of the selection as their user.
        return selection == "onObject" && useSelectedData && !reset;
    }
    bool reset = false;
    UseCountResetType resetType = UseCountResetType::All;
    Ref<EventInteger> changeValue = MakeDefault();
    FormulaOperator floatOperator = FormulaOperator::Set;
    Ref<EventObjectSetting> onObject = MakeDefault();

protected:
    void Apply(Ref<BaseEvent> event) override;
};

// Has no useSelectedData switch because selected data is its one source of abilities. For that
// reason it derives from ConditionStep directly, declares its own selectedData and builds it with
// MakeDefault().
class CheckAbilityUseCountStep : public ConditionStep {
    QARN_DECLARE(CheckAbilityUseCountStep);

public:
    Ref<EventSelectedData> selectedData = MakeDefault();
    // The initial value is One here but All in IsCastingAbilityStep, so the two conditions treat a
    // mixed selection differently until they are set.
    Needed needed = Needed::One;
    Ref<EventValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Ability"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class ChangeAbilityUseLevelStep : public SelectedAbilitiesStep {
    QARN_DECLARE(ChangeAbilityUseLevelStep);

public:
    bool LeavesSelectionUnused(std::string_view selection) const override {
        // Selected data replaces the selection altogether here; there is no exception like the one
        // for a reset in ChangeAbilityUseCountStep.
        return selection == "usedObject" && useSelectedData;
    }
    int useLevel = 1;
    bool add = false;
    bool loop = false;
    int abilityID = 0;
    Ref<EventObjectSetting> usedObject = MakeDefault();

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class IsCastingAbilityStep : public ConditionStep {
    QARN_DECLARE(IsCastingAbilityStep);

public:
    UseBlockScope checkScope = UseBlockScope::All;
    int abilityID = 0;
    int abilityTypeID = 0;
    Needed needed = Needed::All;
    Ref<EventObjectSetting> onObject = MakeDefault();

    // Names the exits of the condition.
    std::string GetNextName(int index) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Ability"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;

private:
    // Takes a single combatant, while Holds() has to answer for the whole selection in onObject.
    bool IsCasting(Ref<Combatant> combatant);
};

// Carries no ability ID or type to narrow it down: the selection of combatants is its one setting.
class CancelAbilityCastStep : public InstantStep {
    QARN_DECLARE(CancelAbilityCastStep);

public:
    Ref<EventObjectSetting> onObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Ability"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps

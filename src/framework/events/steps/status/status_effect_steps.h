#pragma once

#include "framework/combatants/fwd.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/events/values/event_values.h"
#include "framework/values/variables/variables_enums.h"

// Steps that cast, remove and prolong the status effects of combatants.

namespace QarnFramework::Events::Steps {

/// Casts or removes status effects on the selected combatants, or on their whole groups.
class ChangeStatusEffectStep : public InstantStep {
    QARN_DECLARE(ChangeStatusEffectStep);

public:
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "userObject" && !useSeparateUser;
    }
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool wholeGroup = false;
    bool onlyBattle = false;
    bool useSeparateUser = false;
    Ref<EventObjectSetting> userObject;
    List<Ref<StatusEffectCast>> effect{MakeDefault()};

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Status"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Changes the remaining duration of applied effects, and ends those whose time has run out.
class ChangeEffectDurationStep : public InstantStep {
    QARN_DECLARE(ChangeEffectDurationStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool all = false;
    bool useType = false;
    int typeID = 0;
    int effectID = 0;
    FormulaOperator floatOperator = FormulaOperator::Set;
    Ref<EventFloat> value = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Status"); }

protected:
    void Apply(Ref<BaseEvent> event) override;

private:
    bool Matches(Ref<StatusEffect> effect) const;
};

}  // namespace QarnFramework::Events::Steps

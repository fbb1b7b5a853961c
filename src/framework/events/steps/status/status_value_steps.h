#pragma once

#include "framework/combatants/status/attribute_selections.h"
#include "framework/combatants/status/status_enums.h"
#include "framework/core/enums.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/events/values/event_values.h"
#include "framework/values/variables/variables_enums.h"

// Steps that change, compare and read the status values and attributes of combatants.

namespace QarnFramework::Events::Steps {

/// Changes one status value of the selected combatants, or of their whole groups. Death and level-up follow from the
/// bounds check at each combatant's next tick.
class ChangeStatusValueStep : public InstantStep {
    QARN_DECLARE(ChangeStatusValueStep);

public:
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "sourceObject" && !useSource;
    }
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool wholeGroup = false;
    bool onlyBattle = false;
    int statusValueID = 0;
    bool init = false;
    bool ignoreBarrier = false;
    /// Shows a flying text.
    bool notify = false;
    /// The change counts as critical.
    bool notifyCritical = false;
    /// Adds a console line.
    bool console = false;
    ValueSetter setIn = ValueSetter::Value;
    SimpleOperator op = SimpleOperator::Add;
    Ref<EventInteger> value = MakeDefault();
    bool useSource = false;
    Ref<EventObjectSetting> sourceObject;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Status"); }

protected:
    void Apply(Ref<BaseEvent> event) override;

private:
    void Change(Ref<BaseEvent> event, Ref<Combatant> target, Ref<Combatant> source);
};

/// Sets one sub-attribute of a defence attribute of the selected combatants.
class ChangeDefenceAttributeStep : public InstantStep {
    QARN_DECLARE(ChangeDefenceAttributeStep);

public:
    Ref<DefenceAttributeSelection> defenceAttribute = Make<DefenceAttributeSelection>();
    Ref<EventObjectSetting> useObject = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Status"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Compares a status value of targets with one of users, pair by pair.
class CompareStatusValueStep : public ConditionStep {
    QARN_DECLARE(CompareStatusValueStep);

public:
    Ref<EventObjectSetting> userObject = MakeDefault();
    Ref<EventObjectSetting> targetObject = MakeDefault();
    int statusID = 0;
    ValueCheckType checkType = ValueCheckType::IsEqual;
    int statusID2 = 0;
    bool forceKnowledge = false;
    Needed needed = Needed::All;
    ValueSetter checkIn = ValueSetter::Value;
    bool usePercentValue = false;
    Ref<EventFloat> percentValue;
    bool checkOther = false;
    int targetStatusID = 0;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Status"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;

private:
    bool Compare(Ref<BaseEvent> event, Ref<Combatant> user, Ref<Combatant> target);
    bool Knows(Ref<Combatant> user, Ref<Combatant> target);
};

/// Writes a value of a status value of the first selected combatant to a float variable.
class StatusValueToVariableStep : public InstantStep {
    QARN_DECLARE(StatusValueToVariableStep);

public:
    int statusValueID = 0;
    StatusValueGetValue getType = StatusValueGetValue::CurrentValue;
    Ref<EventObjectSetting> userObject = MakeDefault();
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<EventString> key = MakeDefault();
    FormulaOperator floatOperator = FormulaOperator::Set;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Status"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Writes a value of an attack or defence sub-attribute of the first selected combatant to a float variable.
class AttributeToVariableStep : public InstantStep {
    QARN_DECLARE(AttributeToVariableStep);

public:
    AttributeGetValue getType = AttributeGetValue::CurrentValue;
    Ref<EventObjectSetting> userObject = MakeDefault();
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<EventString> key = MakeDefault();
    FormulaOperator floatOperator = FormulaOperator::Set;

    void SetData(Ref<DataObject> data) override;

protected:
    void Apply(Ref<BaseEvent> event) override;
    /// Reads the sub-attribute's index and sub-index from the older keys.
    virtual void UpgradeSelection(Ref<DataObject> data) = 0;
    virtual float ReadValue(Ref<Combatant> combatant) = 0;
};

class AtkAttributeToVariableStep : public AttributeToVariableStep {
    QARN_DECLARE(AtkAttributeToVariableStep);

public:
    Ref<AttackAttributeSelection> attackAttribute = Make<AttackAttributeSelection>();

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Status"); }

protected:
    void UpgradeSelection(Ref<DataObject> data) override;
    float ReadValue(Ref<Combatant> combatant) override;
};

class DefAttributeToVariableStep : public AttributeToVariableStep {
    QARN_DECLARE(DefAttributeToVariableStep);

public:
    Ref<DefenceAttributeSelection> defenceAttribute = Make<DefenceAttributeSelection>();

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Status"); }

protected:
    void UpgradeSelection(Ref<DataObject> data) override;
    float ReadValue(Ref<Combatant> combatant) override;
};

}  // namespace QarnFramework::Events::Steps

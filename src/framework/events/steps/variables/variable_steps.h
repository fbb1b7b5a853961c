#pragma once

#include "framework/core/enums.h"
#include "framework/events/core/event_starter.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/events/values/event_values.h"
#include "framework/game/fwd.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/variables_enums.h"

// Steps that change, test and copy variables, and write numbers from formulas, inventories and ray hits into them.

namespace QarnFramework::Events::Steps {

class ChangeGameVariableStep : public InstantStep {
    QARN_DECLARE(ChangeGameVariableStep);

public:
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<VariableSetter> change = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Value/Variable"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Succeeds when the condition holds for the one store, or for every store of the origin.
class CheckGameVariableStep : public ConditionStep {
    QARN_DECLARE(CheckGameVariableStep);

public:
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<VariableCondition> condition = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Value/Variable"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

/// Goes on at the branch of the first condition that the variable under the key meets; earlier stores come first.
class GameVariableForkStep : public ForkStep {
    QARN_DECLARE(GameVariableForkStep);

public:
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<EventString> key = MakeDefault();
    List<Ref<CheckVariableNextNode>> condition{MakeDefault()};

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return InFamily(*this, "Value/Variable"); }

protected:
    int BranchCount() override;
    int& BranchExit(int branch) override;
    std::string BranchText(int branch) override;
};

class ClearGameVariablesStep : public InstantStep {
    QARN_DECLARE(ClearGameVariablesStep);

public:
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Value/Variable"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Changes one float variable in every object-variable store, optionally kept within bounds that each store holds.
class ChangeFloatObjectVariablesStep : public InstantStep {
    QARN_DECLARE(ChangeFloatObjectVariablesStep);

public:
    Ref<EventString> key = MakeDefault();
    bool onlyExisting = false;
    FormulaOperator floatOperator = FormulaOperator::Add;
    bool useVariableValue = false;
    Ref<EventString> valueKey;
    Ref<EventFloat> changeValue = Make<EventFloat>(1.0F);
    bool useMinValue = false;
    Ref<EventString> minKey;
    bool useMaxValue = false;
    Ref<EventString> maxKey;

    EventStepInfo Info() override { return InFamily(*this, "Value/Variable"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Copies one variable from the first store of an origin into the stores of another.
class VariableToVariableStep : public InstantStep {
    QARN_DECLARE(VariableToVariableStep);

public:
    GameVariableType type = GameVariableType::String;
    Ref<EventVariableOrigin> sourceVariableOrigin = MakeDefault();
    Ref<EventString> key = MakeDefault();
    Ref<EventVariableOrigin> targetVariableOrigin = MakeDefault();
    Ref<EventString> targetKey = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Value/Variable"); }

protected:
    void Apply(Ref<BaseEvent> event) override;

private:
    void UpgradeTarget(Ref<DataObject> data);
    void Copy(Ref<BaseEvent> event, Ref<VariableHandler> source, Ref<VariableHandler> target);
};

class FormulaToVariableStep : public InstantStep {
    QARN_DECLARE(FormulaToVariableStep);

public:
    int formulaID = 0;
    Ref<EventFloat> initialValue = MakeDefault();
    Ref<EventObjectSetting> userObject = MakeDefault();
    Ref<EventObjectSetting> targetObject = MakeDefault();
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<EventString> key = MakeDefault();
    FormulaOperator floatOperator = FormulaOperator::Set;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Value/Variable"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Writes how much of something the first selected combatant's inventory holds.
class InventoryToVariableStep : public InstantStep {
    QARN_DECLARE(InventoryToVariableStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<EventString> key = MakeDefault();
    FormulaOperator floatOperator = FormulaOperator::Set;
    ItemDropType type = ItemDropType::Item;
    int itemID = 0;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Value/Variable"); }

protected:
    void Apply(Ref<BaseEvent> event) override;

private:
    int Count(Ref<Combatant> combatant);
};

/// Writes the point that a ray hits, at once or after a click or touch.
class RaycastToVariableStep : public BaseEventCheckStep, public virtual IStepUpdate {
    QARN_DECLARE(RaycastToVariableStep);

public:
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<EventString> key = MakeDefault();
    Vector3Operator vector3Operator = Vector3Operator::Set;
    bool vector3Normalize = false;
    bool failSetOrigin = false;
    bool useInput = false;
    Ref<MouseTouchControl> mouseTouch;
    bool wait = false;
    Ref<EventFloat> time;
    Ref<RaycastUseSettings> raycastSettings = MakeDefault();
    Ref<EventObjectSetting> userObject;

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    bool Tick(float delta, Ref<BaseEvent> event, int& nextStep) override;
    EventStepInfo Info() override { return InFamily(*this, "Value/Variable"); }

private:
    bool Cast(Ref<BaseEvent> event);
};

/// Writes the variables of the origin's first store as text, to a file or the preference store.
class StoreVariablesStep : public InstantStep {
    QARN_DECLARE(StoreVariablesStep);

public:
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<EventString> fileName = MakeDefault();
    Ref<FileSaveSettings> fileSettings = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Value/Variable"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Puts the stored variables back into the origin's first store, in place of those it holds.
class LoadVariablesStep : public InstantStep {
    QARN_DECLARE(LoadVariablesStep);

public:
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<EventString> fileName = MakeDefault();
    Ref<FileSaveSettings> fileSettings = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Value/Variable"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps

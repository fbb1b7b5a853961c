#pragma once

#include "framework/core/enums.h"
#include "framework/events/core/event_step.h"
#include "framework/events/fwd.h"
#include "framework/items/fwd.h"
#include "framework/values/variables/variables_enums.h"

// The steps that read or change the random status-value bonuses of selected equipment, and level up selected
// equipment and abilities.

namespace QarnFramework::Events::Steps {

/// Changes each selected equipment's bonus to a status value, with a value resolved anew for each.
class ChangeEquipStatusValueStep : public BaseEventStep {
    QARN_DECLARE(ChangeEquipStatusValueStep);

public:
    Ref<EventSelectedData> selectedData = MakeDefault();
    int statusValueID = 0;
    FormulaOperator changeOP = FormulaOperator::Add;
    Ref<EventInteger> value = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;
};

/// Tests the selected equipment's bonus to a status value, and optionally stores the equipment that passes.
class CheckEquipStatusValueStep : public BaseEventCheckStep {
    QARN_DECLARE(CheckEquipStatusValueStep);

public:
    Ref<EventSelectedData> selectedData = MakeDefault();
    Needed needed = Needed::One;
    int statusValueID = 0;
    Ref<EventValueCheck> check = MakeDefault();
    bool storeMatching = false;
    Ref<EventSelectedData> storeSelectedData = MakeDefault();
    ListChangeType changeType = ListChangeType::Set;

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;

private:
    bool Passes(Ref<BaseEvent> event, Ref<EquipShortcut> equipment);
    bool StoreMatching(Ref<BaseEvent> event, const List<Ref<EquipShortcut>>& equipment);
};

/// Changes a number variable by the first selected equipment's bonus to a status value.
class StoreEquipStatusValueStep : public BaseEventStep {
    QARN_DECLARE(StoreEquipStatusValueStep);

public:
    Ref<EventSelectedData> selectedData = MakeDefault();
    int statusValueID = 0;
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<EventString> key = MakeDefault();
    FormulaOperator floatOperator = FormulaOperator::Set;

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;
};

/// Raises each selected equipment one level, for a combatant, by spending its experience or by granting the points.
class EquipmentLevelUpStep : public BaseEventStep {
    QARN_DECLARE(EquipmentLevelUpStep);

public:
    Ref<EventSelectedData> selectedData = MakeDefault();
    bool useSpend = false;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;
};

/// Raises each selected ability one level, for a combatant, by spending its experience or by granting the points.
class AbilityLevelUpStep : public BaseEventStep {
    QARN_DECLARE(AbilityLevelUpStep);

public:
    Ref<EventSelectedData> selectedData = MakeDefault();
    bool useSpend = false;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;
};

}  // namespace QarnFramework::Events::Steps

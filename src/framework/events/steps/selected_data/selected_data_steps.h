#pragma once

#include "framework/events/core/event_step.h"
#include "framework/events/fwd.h"
#include "framework/events/values/event_values.h"
#include "framework/values/variables/variables_enums.h"

// The steps that read, rename, count and clear selected-data lists.

namespace QarnFramework::Events::Steps {

/// Stores a text made of the first content's names and description in a text variable.
class StoreSelectedDataContentStep : public BaseEventCheckStep {
    QARN_DECLARE(StoreSelectedDataContentStep);

public:
    std::string text = "%n";
    Ref<EventSelectedData> selectedData = MakeDefault();
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<EventString> key = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;

private:
    void UpgradeOrigin(Ref<DataObject> data);
};

/// Stores the GUID of the first entry that has one in a text variable.
class StoreSelectedDataGUIDStep : public BaseEventCheckStep {
    QARN_DECLARE(StoreSelectedDataGUIDStep);

public:
    Ref<EventSelectedData> selectedData = MakeDefault();
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<EventString> key = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;
};

/// Changes a number variable by the ID of the first content.
class StoreSelectedDataIDStep : public BaseEventCheckStep {
    QARN_DECLARE(StoreSelectedDataIDStep);

public:
    Ref<EventSelectedData> selectedData = MakeDefault();
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<EventString> key = MakeDefault();
    FormulaOperator floatOperator = FormulaOperator::Set;

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;
};

/// Changes a number variable by the total quantity of the selected shortcuts and of the actions' shortcuts.
class StoreSelectedDataQuantityStep : public BaseEventStep {
    QARN_DECLARE(StoreSelectedDataQuantityStep);

public:
    Ref<EventSelectedData> selectedData = MakeDefault();
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<EventString> key = MakeDefault();
    FormulaOperator floatOperator = FormulaOperator::Set;

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;
};

/// Gives every renameable entry a new name; the empty name gives back the definition's.
class ChangeSelectedDataNameStep : public BaseEventStep {
    QARN_DECLARE(ChangeSelectedDataNameStep);

public:
    Ref<EventSelectedData> selectedData = MakeDefault();
    bool reset = false;
    bool useLanguage = false;
    Ref<EventString> name = MakeDefault();
    List<std::string> languageName;
    bool setVariableTextCodes = false;
    Ref<EventVariableOrigin> variableOrigin;

    ChangeSelectedDataNameStep();

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;
};

/// Gives every renameable entry a new description; the empty one gives back the definition's.
class ChangeSelectedDataDescriptionStep : public BaseEventStep {
    QARN_DECLARE(ChangeSelectedDataDescriptionStep);

public:
    Ref<EventSelectedData> selectedData = MakeDefault();
    bool reset = false;
    bool useLanguage = false;
    Ref<EventString> description = MakeDefault();
    List<std::string> languageDescription;
    bool setVariableTextCodes = false;
    Ref<EventVariableOrigin> variableOrigin;

    ChangeSelectedDataDescriptionStep();

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;
};

/// Tests the number of entries of a list over all its stores.
class SelectedDataCountStep : public BaseEventCheckStep {
    QARN_DECLARE(SelectedDataCountStep);

public:
    Ref<EventSelectedData> selectedData = MakeDefault();
    Ref<EventValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;
};

/// Drops one list, or every list, of the chosen stores.
class ClearSelectedDataStep : public BaseEventStep {
    QARN_DECLARE(ClearSelectedDataStep);

public:
    bool all = false;
    Ref<EventString> selectedKey = MakeDefault();
    Ref<EventSelectedDataOrigin> selectedDataOrigin = MakeDefault();

    void Execute(Ref<BaseEvent> event) override;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;
};

}  // namespace QarnFramework::Events::Steps

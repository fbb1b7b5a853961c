#include "framework/events/steps/variables/variable_steps.h"

#include "framework/core/data/data_object.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_origins.h"
#include "framework/game/interactions/raycast_use_settings.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(ChangeGameVariableStep, InstantStep) {
    QARN_STORED(variableOrigin, change);
}

QARN_CLASS(CheckGameVariableStep, ConditionStep) {
    QARN_STORED(variableOrigin, condition);
}

QARN_CLASS(GameVariableForkStep, ForkStep) {
    QARN_STORED(variableOrigin, key, condition);
}

QARN_CLASS(ClearGameVariablesStep, InstantStep) {
    QARN_STORED(variableOrigin);
}

QARN_CLASS(ChangeFloatObjectVariablesStep, InstantStep) {
    QARN_STORED(key, onlyExisting, floatOperator, useVariableValue, valueKey, changeValue, useMinValue, minKey,
                useMaxValue, maxKey);
}

QARN_CLASS(VariableToVariableStep, InstantStep) {
    QARN_STORED(type, sourceVariableOrigin, key, targetVariableOrigin, targetKey);
}

QARN_CLASS(FormulaToVariableStep, InstantStep) {
    QARN_STORED(formulaID, initialValue, userObject, targetObject, variableOrigin, key, floatOperator);
}

QARN_CLASS(InventoryToVariableStep, InstantStep) {
    QARN_STORED(usedObject, variableOrigin, key, floatOperator, type, itemID);
}

QARN_CLASS(RaycastToVariableStep, BaseEventCheckStep) {
    QARN_STORED(variableOrigin, key, vector3Operator, vector3Normalize, failSetOrigin, useInput, mouseTouch, wait, time,
                raycastSettings, userObject);
}

QARN_CLASS(StoreVariablesStep, InstantStep) {
    QARN_STORED(variableOrigin, fileName, fileSettings);
}

QARN_CLASS(LoadVariablesStep, InstantStep) {
    QARN_STORED(variableOrigin, fileName, fileSettings);
}

}  // namespace QarnFramework::Events::Steps

namespace QarnFramework::Events::Steps {

void ChangeGameVariableStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin);
}

void CheckGameVariableStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin);
}

void GameVariableForkStep::SetData(Ref<DataObject> data) {
    ForkStep::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin);
}

void ClearGameVariablesStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin);
}

void VariableToVariableStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    if (UpgradeFlatOrigin(data, sourceVariableOrigin, "variableObject")) {
        UpgradeTarget(data);
    }
}

void VariableToVariableStep::UpgradeTarget(Ref<DataObject> data) {
    auto target = Make<EventVariableOrigin>();
    data->Get("targetOrigin", target->origin);
    data->Get("targetUseObject", target->useObject);
    if (target->origin == VariableOrigin::Object && !target->useObject) {
        std::string objectID;
        data->Get("targetObjectID", objectID);
        target->objectID = Make<EventString>(objectID);
    } else if (target->origin == VariableOrigin::Object) {
        target->fromObject = Make<EventObjectSetting>();
        if (auto selection = data->GetFile("targetVariableObject")) {
            target->fromObject->SetData(selection);
        }
    } else if (target->origin == VariableOrigin::Selected) {
        target->selectedData = Make<EventSelectedData>();
        if (auto key = data->GetFile("targetSelectedKey")) {
            target->selectedData->key->SetData(key);
        }
    }
    targetVariableOrigin = target;
}

void FormulaToVariableStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin);
}

void InventoryToVariableStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin);
    UpgradeActorID(data, usedObject);
}

void RaycastToVariableStep::SetData(Ref<DataObject> data) {
    BaseEventCheckStep::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin);
    if (wait && data->Contains<float>("time")) {
        UpgradeConstant(data, "time", time);
    }
    if (data->Contains<float>("distance")) {
        raycastSettings = Make<RaycastUseSettings>();
        raycastSettings->SetData(data);
        if (useInput) {
            raycastSettings->useMousePosition = true;
        }
    }
}

void StoreVariablesStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin, "variableObject");
}

void LoadVariablesStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin, "variableObject");
}

}  // namespace QarnFramework::Events::Steps

#include "framework/events/steps/status/status_value_steps.h"

#include "framework/core/data/data_object.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/values/variables/value_check.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(ChangeStatusValueStep, InstantStep) {
    QARN_STORED(usedObject, wholeGroup, onlyBattle, statusValueID, init, ignoreBarrier, notify, notifyCritical, console,
                setIn, op, value, useSource, sourceObject);
}

QARN_CLASS(ChangeDefenceAttributeStep, InstantStep) {
    QARN_STORED(defenceAttribute, useObject);
}

QARN_CLASS(CompareStatusValueStep, ConditionStep) {
    QARN_STORED(userObject, targetObject, statusID, checkType, statusID2, forceKnowledge, needed, checkIn,
                usePercentValue, percentValue, checkOther, targetStatusID);
}

QARN_CLASS(StatusValueToVariableStep, InstantStep) {
    QARN_STORED(statusValueID, getType, userObject, variableOrigin, key, floatOperator);
}

QARN_CLASS(AttributeToVariableStep, InstantStep) {
    QARN_STORED(getType, userObject, variableOrigin, key, floatOperator);
}

QARN_CLASS(AtkAttributeToVariableStep, AttributeToVariableStep) {
    QARN_STORED(attackAttribute);
}

QARN_CLASS(DefAttributeToVariableStep, AttributeToVariableStep) {
    QARN_STORED(defenceAttribute);
}

}  // namespace QarnFramework::Events::Steps

namespace QarnFramework::Events::Steps {

void ChangeStatusValueStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
    data->Get("id2", statusValueID);
}

void ChangeDefenceAttributeStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    data->Get("id", defenceAttribute->index);
    data->Get("id2", defenceAttribute->subIndex);
}

void CompareStatusValueStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    if (data->Contains<int>("check")) {
        ValueCheck::UpgradeOldType(data, "check", checkType);
    }
}

void StatusValueToVariableStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin);
}

void AttributeToVariableStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeSelection(data);
    UpgradeFlatOrigin(data, variableOrigin);
}

void AtkAttributeToVariableStep::UpgradeSelection(Ref<DataObject> data) {
    if (data->Get("attributeID", attackAttribute->index)) {
        data->Get("subAttributeID", attackAttribute->subIndex);
    }
}

void DefAttributeToVariableStep::UpgradeSelection(Ref<DataObject> data) {
    if (data->Get("attributeID", defenceAttribute->index)) {
        data->Get("subAttributeID", defenceAttribute->subIndex);
    }
}

}  // namespace QarnFramework::Events::Steps

#include "framework/events/core/next_nodes.h"

#include "framework/core/qarn.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {

QARN_CLASS(CheckVariableNextNode, CheckVariableBase) {
    QARN_STORED(next);
}

QARN_CLASS(StatusRequirementNextNode, StatusRequirement) {
    QARN_STORED(next);
}

QARN_CLASS(CheckQuestStatusNextNode, CheckQuestStatus) {
    QARN_STORED(next);
}

QARN_CLASS(CheckQuestTaskStatusNextNode, CheckQuestTaskStatus) {
    QARN_STORED(next);
}

QARN_CLASS(InputKeyNextNode, BaseData) {
    QARN_STORED(inputKeyID, next);
}

QARN_CLASS(EquipmentConditionNextNode, BaseData) {
    QARN_STORED(next, useSelectedData, selectedData, equip, id);
}

QARN_CLASS(ChanceEventNextNode, BaseData) {
    QARN_STORED(minimum, maximum, next);
}

void EquipmentConditionNextNode::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    if (useSelectedData) {
        UpgradeSelectedKey(data, selectedData);
    }
}

std::string EquipmentConditionNextNode::GetInfoText() {
    if (useSelectedData) {
        return selectedData ? selectedData->GetInfoText() : std::string();
    }
    switch (equip) {
        case EquipSet::Weapon:
            return Qarn::Weapons()->GetName(id) + " (Weapon)";
        case EquipSet::Armor:
            return Qarn::Armors()->GetName(id) + " (Armor)";
        default:
            return "Unequipped";
    }
}

bool ChanceEventNextNode::Contains(float chance, Ref<BaseEvent> event) {
    return minimum->GetValue(event) <= chance && maximum->GetValue(event) >= chance;
}

std::string ChanceEventNextNode::GetInfoText() {
    return minimum->GetInfoText() + " - " + maximum->GetInfoText();
}

}  // namespace QarnFramework

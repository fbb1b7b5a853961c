/*
 * Registers the stored data of the branches that fork steps choose from, with the little code
 * these need. Four of them take their condition from a check class and add only the step to go on
 * with; the input key, equipment and chance branches store a condition of their own. The equipment
 * and chance branches can also describe themselves as text, and the chance branch tests a roll
 * itself.
 */
#include "framework/events/core/next_nodes.h"

#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {

QARN_CLASS(CheckVariableNextNode, CheckVariableBase) {
    QARN_STORED(next);
    QARN_MEANS(next, "The step that follows when this variable condition is the first that holds.");
}

QARN_CLASS(StatusRequirementNextNode, StatusRequirement) {
    QARN_STORED(next);
    QARN_MEANS(next, "The step that follows when this status requirement is the first that holds.");
}

QARN_CLASS(CheckQuestStatusNextNode, CheckQuestStatus) {
    QARN_STORED(next);
    QARN_MEANS(next, "The step that follows when this quest's status is the first that matches.");
}

QARN_CLASS(CheckQuestTaskStatusNextNode, CheckQuestTaskStatus) {
    QARN_STORED(next);
    QARN_MEANS(next, "The step that follows when this task's status is the first that matches.");
}

QARN_CLASS(InputKeyNextNode, BaseData) {
    QARN_STORED_WITH(inputKeyID, Id(QarnDataType::InputKey));
    QARN_STORED(next);
    QARN_MEANS(inputKeyID, "The input key that, held down while the step waits, picks this branch.");
    QARN_MEANS(next, "The step that follows when `inputKeyID` is the first of the list held down.");
}

QARN_CLASS(EquipmentConditionNextNode, BaseData) {
    QARN_STORED(next, useSelectedData, selectedData, equip);
    // The same number means another thing under another equip: 3 is weapon 3 or armour 3, so
    // changing equip alone changes what id points to.
    QARN_STORED_WITH(id, IdBy("equip"));
    QARN_MEANS(next, "The step that follows when this is the first condition the equipment part meets.");
    QARN_MEANS(useSelectedData,
               "Met when the part holds one of the equipment in `selectedData`, in place of `equip` and `id`.");
    QARN_MEANS(selectedData, "With `useSelectedData`, the selected data whose equipment the part must hold.");
    QARN_MEANS(equip, "Whether the part must hold a weapon or an armour, `id`; None is met by an empty part.");
    QARN_MEANS(id, "The weapon or armour, as `equip` says, that the part must hold.");
}

QARN_CLASS(ChanceEventNextNode, BaseData) {
    QARN_STORED(minimum, maximum, next);
    QARN_MEANS(minimum, "The lowest roll, on the game's random range, that picks this branch.");
    QARN_MEANS(maximum, "The highest roll, on the game's random range, that picks this branch.");
    QARN_MEANS(next, "The step that follows when this is the first range that holds the roll.");
}

void EquipmentConditionNextNode::SetData(Ref<DataObject> data) {
    // The base call comes first because it fills useSelectedData, which the next test reads;
    // before it the flag would still have its default, false.
    BaseData::SetData(data);
    if (useSelectedData) {
        UpgradeSelectedKey(data, selectedData);
    }
}

std::string EquipmentConditionNextNode::GetInfoText() {
    // With the flag on, equip and id are not looked at, whatever they still hold, and a missing
    // selectedData gives an empty text.
    if (useSelectedData) {
        return selectedData ? selectedData->GetInfoText() : std::string();
    }
    switch (equip) {
        case EquipSet::Weapon:
            return Qarn::Weapons()->GetName(id) + " (Weapon)";
        case EquipSet::Armor:
            return Qarn::Armors()->GetName(id) + " (Armor)";
        case EquipSet::None:
            break;
    }
    return "Unequipped";
}

// Works out both bounds anew on each call, for the given event. Ranges of 0 to 10 and 10 to 20
// both hold a roll of 10, so there the order of the branches decides; a roll of 20.5 is in
// neither. A minimum above the maximum holds no roll.
bool ChanceEventNextNode::Contains(float chance, Ref<BaseEvent> event) {
    return minimum->GetValue(event) <= chance && maximum->GetValue(event) >= chance;
}

std::string ChanceEventNextNode::GetInfoText() {
    return minimum->GetInfoText() + " - " + maximum->GetInfoText();
}

}  // namespace QarnFramework

/*
 * Leaves the members of AvailableEquipment to their declared initialisers and hands
 * EquipmentPartChange data straight to BaseData.
 */
#include "framework/combatants/status/available_equipment.h"

#include "unbuilt/unbuilt.h"

QarnFramework::AvailableEquipment::AvailableEquipment() {}

auto QarnFramework::EquipmentPartChange::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::EquipmentPartChange&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The BaseData qualifier is needed: a plain SetData call would find this method again and
    // recurse without end.
    BaseData::SetData(a0);
}

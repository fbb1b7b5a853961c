/*
 * EquipmentAbility and EquipmentLevel both pass their data object on to BaseData::SetData and add
 * no step of their own.
 */
#include "framework/items/definitions/equipment_level.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::EquipmentAbility::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::EquipmentAbility&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The BaseData:: qualifier calls the base version directly; a bare SetData would pick this
    // function again and recurse without end.
    BaseData::SetData(a0);
}

auto QarnFramework::EquipmentLevel::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::EquipmentLevel&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

/*
 * Passes the DataObject given to EquipmentHUD to BaseData::SetData, qualified so that it does not
 * call itself.
 */
#include "framework/hud/combatant/equipment_status_part.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::EquipmentHUD::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::EquipmentHUD&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

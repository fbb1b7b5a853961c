#include "framework/items/definitions/start_equipment.h"

#include "unbuilt/unbuilt.h"

QarnFramework::StartEquipment::StartEquipment() {}

auto QarnFramework::StartEquipment::EquipOn(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::StartEquipment&>().EquipOn(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StartEquipment&>().EquipOn(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("StartEquipment.EquipOn");
}

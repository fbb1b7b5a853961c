/*
 * Gives StartEquipment an empty constructor and routes EquipOn and CheckEquipment to
 * Unbuilt::Result, without one calling the other.
 */
#include "framework/items/definitions/start_equipment.h"

#include "unbuilt/unbuilt.h"

QarnFramework::StartEquipment::StartEquipment() {}

// The combatant isn't used in the body, so nothing is equipped on it by this function itself.
auto QarnFramework::StartEquipment::EquipOn(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::StartEquipment&>().EquipOn(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StartEquipment&>().EquipOn(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("StartEquipment.EquipOn");
}

// The second argument is a plain int with no range check here, so 0 and -1 are handled alike.
auto QarnFramework::StartEquipment::CheckEquipment(Foundation::Ref<QarnFramework::AvailableEquipment> a0, int a1)
    -> decltype(std::declval<QarnFramework::StartEquipment&>().CheckEquipment(
        std::declval<Foundation::Ref<QarnFramework::AvailableEquipment>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StartEquipment&>().CheckEquipment(
        std::declval<Foundation::Ref<QarnFramework::AvailableEquipment>>(), std::declval<int>()))>(
        "StartEquipment.CheckEquipment");
}

/*
 * Gives EquipableOn an empty constructor and lets EquipmentPart::GetIconTextCode take its result
 * from Unbuilt::Result.
 */
#include "framework/items/definitions/equipment_part.h"

#include "unbuilt/unbuilt.h"

// Sets nothing itself, so members rely on their in-class initializers or default constructors.
QarnFramework::EquipableOn::EquipableOn() {}

auto QarnFramework::EquipmentPart::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::EquipmentPart&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipmentPart&>().GetIconTextCode())>(
        "EquipmentPart.GetIconTextCode");
}

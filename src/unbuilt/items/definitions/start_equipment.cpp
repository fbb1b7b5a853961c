#include "framework/items/definitions/start_equipment.h"

#include "unbuilt/unbuilt.h"

QarnFramework::StartEquipment::StartEquipment() {}

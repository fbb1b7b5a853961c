#include "framework/items/definitions/loot.h"

#include "unbuilt/unbuilt.h"

QarnFramework::CustomLootSettings::CustomLootSettings() {}

QarnFramework::LootTable::LootTable() {}

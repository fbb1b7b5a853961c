/*
 * Defines the BattleSpotsSettings constructor, whose empty body leaves members to their own
 * initializers.
 */
#include "framework/battle/arena/battle_spots.h"

#include "unbuilt/unbuilt.h"

QarnFramework::BattleSpotsSettings::BattleSpotsSettings() {}

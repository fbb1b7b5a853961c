/*
 * Routes BattleSystemCheck::Check through Unbuilt::Result, with its return type taken from the
 * class declaration.
 */
#include "framework/battle/systems/system_records.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleSystemCheck::Check() -> decltype(std::declval<QarnFramework::BattleSystemCheck&>().Check()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleSystemCheck&>().Check())>(
        "BattleSystemCheck.Check");
}

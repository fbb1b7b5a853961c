/*
 * Passes the data object of BattleSystemSettings up to its base and routes the status value type
 * setter through Unbuilt::Result.
 */
#include "framework/battle/systems/battle_system_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleSystemSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BattleSystemSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The chain here goes through BaseSettings, unlike BaseBattle, which names BaseData. Keep the
    // qualifier, or the call would resolve to this same function.
    BaseSettings::SetData(a0);
}

// The declval list repeats int, then StatusValueType, in parameter order, since overload
// resolution matches arguments by position.
auto QarnFramework::BattleSystemSettings::SetStatusValueType(int a0, QarnFramework::StatusValueType a1)
    -> decltype(std::declval<QarnFramework::BattleSystemSettings&>().SetStatusValueType(
        std::declval<int>(), std::declval<QarnFramework::StatusValueType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleSystemSettings&>().SetStatusValueType(
        std::declval<int>(), std::declval<QarnFramework::StatusValueType>()))>(
        "BattleSystemSettings.SetStatusValueType");
}

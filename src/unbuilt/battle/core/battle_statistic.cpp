#include "framework/battle/core/battle_statistic.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleStatistic::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BattleStatistic&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleStatistic&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("BattleStatistic.LoadGame");
}

auto QarnFramework::BattleStatistic::SaveGame()
    -> decltype(std::declval<QarnFramework::BattleStatistic&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleStatistic&>().SaveGame())>(
        "BattleStatistic.SaveGame");
}

auto QarnFramework::BattleStatistic::Values::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BattleStatistic::Values&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleStatistic::Values&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("BattleStatistic.Values.LoadGame");
}

auto QarnFramework::BattleStatistic::Values::SaveGame()
    -> decltype(std::declval<QarnFramework::BattleStatistic::Values&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleStatistic::Values&>().SaveGame())>(
        "BattleStatistic.Values.SaveGame");
}

QarnFramework::BattleStatistic::Values::Values() {}

auto QarnFramework::ValueStatistic::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ValueStatistic&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueStatistic&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("ValueStatistic.LoadGame");
}

auto QarnFramework::ValueStatistic::SaveGame() -> decltype(std::declval<QarnFramework::ValueStatistic&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueStatistic&>().SaveGame())>(
        "ValueStatistic.SaveGame");
}

auto QarnFramework::BattleStatisticSettings::CollectStatusValue(Foundation::Ref<QarnFramework::Combatant> a0,
                                                                Foundation::Ref<QarnFramework::Combatant> a1, int a2,
                                                                int a3)
    -> decltype(std::declval<QarnFramework::BattleStatisticSettings&>().CollectStatusValue(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleStatisticSettings&>().CollectStatusValue(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>()))>(
        "BattleStatisticSettings.CollectStatusValue");
}

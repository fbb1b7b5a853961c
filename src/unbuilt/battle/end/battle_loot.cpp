#include "framework/battle/end/battle_loot.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleLoot::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BattleLoot&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleLoot&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("BattleLoot.LoadGame");
}

auto QarnFramework::BattleLoot::SaveGame() -> decltype(std::declval<QarnFramework::BattleLoot&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleLoot&>().SaveGame())>("BattleLoot.SaveGame");
}

auto QarnFramework::ExperienceLoot::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ExperienceLoot&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ExperienceLoot&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("ExperienceLoot.LoadGame");
}

auto QarnFramework::ExperienceLoot::SaveGame() -> decltype(std::declval<QarnFramework::ExperienceLoot&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ExperienceLoot&>().SaveGame())>(
        "ExperienceLoot.SaveGame");
}

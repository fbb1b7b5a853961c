#include "framework/battle/core/battle.h"

#include "unbuilt/unbuilt.h"

QarnFramework::Battle::Battle() {}

auto QarnFramework::Battle::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("Battle.LoadGame");
}

auto QarnFramework::Battle::SaveGame() -> decltype(std::declval<QarnFramework::Battle&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().SaveGame())>("Battle.SaveGame");
}

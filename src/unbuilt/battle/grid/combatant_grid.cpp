#include "framework/battle/grid/combatant_grid.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::StoredCell::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::StoredCell&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StoredCell&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("StoredCell.LoadGame");
}

auto QarnFramework::StoredCell::SaveGame() -> decltype(std::declval<QarnFramework::StoredCell&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StoredCell&>().SaveGame())>("StoredCell.SaveGame");
}

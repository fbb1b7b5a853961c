#include "framework/items/definitions/drop_info.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::DropInfo::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::DropInfo&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DropInfo&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("DropInfo.LoadGame");
}

auto QarnFramework::DropInfo::SaveGame() -> decltype(std::declval<QarnFramework::DropInfo&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DropInfo&>().SaveGame())>("DropInfo.SaveGame");
}

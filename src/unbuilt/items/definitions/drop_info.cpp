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

auto QarnFramework::DropInfo::Drop() -> decltype(std::declval<QarnFramework::DropInfo&>().Drop()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DropInfo&>().Drop())>("DropInfo.Drop");
}

QarnFramework::DropInfo::DropInfo(Foundation::Ref<QarnFramework::DataObject> a0) {}

QarnFramework::DropInfo::DropInfo(Foundation::Ref<QarnFramework::IShortcut> a0, Engine::Vector3 a1, Engine::Vector3 a2,
                                  float a3) {}

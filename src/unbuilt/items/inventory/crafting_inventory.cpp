#include "framework/items/inventory/crafting_inventory.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CraftingInventory::AddNotification(Foundation::Ref<QarnFramework::IInventoryShortcut> a0, int a1,
                                                       bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::CraftingInventory&>().AddNotification(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingInventory&>().AddNotification(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>()))>("CraftingInventory.AddNotification");
}

auto QarnFramework::CraftingInventory::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CraftingInventory&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingInventory&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("CraftingInventory.LoadGame");
}

auto QarnFramework::CraftingInventory::MakeBlankEntry()
    -> decltype(std::declval<QarnFramework::CraftingInventory&>().MakeBlankEntry()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingInventory&>().MakeBlankEntry())>(
        "CraftingInventory.MakeBlankEntry");
}

auto QarnFramework::CraftingInventory::MakeEntry(int a0, int a1)
    -> decltype(std::declval<QarnFramework::CraftingInventory&>().MakeEntry(std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingInventory&>().MakeEntry(
        std::declval<int>(), std::declval<int>()))>("CraftingInventory.MakeEntry");
}

auto QarnFramework::CraftingInventory::MaxCount()
    -> decltype(std::declval<QarnFramework::CraftingInventory&>().MaxCount()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingInventory&>().MaxCount())>(
        "CraftingInventory.MaxCount");
}

auto QarnFramework::CraftingInventory::RemoveNotification(Foundation::Ref<QarnFramework::IInventoryShortcut> a0, int a1,
                                                          bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::CraftingInventory&>().RemoveNotification(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingInventory&>().RemoveNotification(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>()))>("CraftingInventory.RemoveNotification");
}

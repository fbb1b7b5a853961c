/*
 * Handles the same four operations for EquipmentInventory and ItemInventory, each by a single call
 * to Unbuilt::Result. The two sets match in parameter types, so the class part of the label is
 * what tells a call on one from a call on the other. No state is read or written in these bodies,
 * and the two classes do not call each other here. A change to a shared signature has to be made
 * in both sets if they are to stay alike.
 */
#include "framework/items/inventory/item_inventory.h"

#include "unbuilt/unbuilt.h"

// The parameter types appear three times: in the parameter list, in the trailing return type and
// in the body. A changed type needs the same edit in all three, and in the class declaration, or
// the definition no longer matches.
auto QarnFramework::EquipmentInventory::AddNotification(Foundation::Ref<QarnFramework::IInventoryShortcut> a0, int a1,
                                                        bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::EquipmentInventory&>().AddNotification(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipmentInventory&>().AddNotification(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>()))>("EquipmentInventory.AddNotification");
}

auto QarnFramework::EquipmentInventory::MakeBlankEntry()
    -> decltype(std::declval<QarnFramework::EquipmentInventory&>().MakeBlankEntry()) {
    // declval<EquipmentInventory&>() stands for a non-const object, so the type is that of the
    // call as made on a modifiable inventory.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipmentInventory&>().MakeBlankEntry())>(
        "EquipmentInventory.MakeBlankEntry");
}

auto QarnFramework::EquipmentInventory::MaxCount()
    -> decltype(std::declval<QarnFramework::EquipmentInventory&>().MaxCount()) {
    // The label is ordinary text that the compiler does not compare with the method, so renaming
    // MaxCount means editing the string by hand.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipmentInventory&>().MaxCount())>(
        "EquipmentInventory.MaxCount");
}

// Takes the same parameter types as AddNotification, so calling one in place of the other
// compiles; only the name at the call site and the label differ.
auto QarnFramework::EquipmentInventory::RemoveNotification(Foundation::Ref<QarnFramework::IInventoryShortcut> a0,
                                                           int a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::EquipmentInventory&>().RemoveNotification(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipmentInventory&>().RemoveNotification(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>()))>("EquipmentInventory.RemoveNotification");
}

// a2 and a3 are neighbouring bools, so (s, 1, true, false) and (s, 1, false, true) both compile;
// check their order against the declaration when adding a call.
auto QarnFramework::ItemInventory::AddNotification(Foundation::Ref<QarnFramework::IInventoryShortcut> a0, int a1,
                                                   bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::ItemInventory&>().AddNotification(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemInventory&>().AddNotification(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>()))>("ItemInventory.AddNotification");
}

auto QarnFramework::ItemInventory::MakeBlankEntry()
    -> decltype(std::declval<QarnFramework::ItemInventory&>().MakeBlankEntry()) {
    // The result type is looked up on ItemInventory itself, so it may differ from the
    // EquipmentInventory one without any edit here.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemInventory&>().MakeBlankEntry())>(
        "ItemInventory.MakeBlankEntry");
}

auto QarnFramework::ItemInventory::MaxCount() -> decltype(std::declval<QarnFramework::ItemInventory&>().MaxCount()) {
    // No limit is computed or stored at this point; the body holds no number to adjust.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemInventory&>().MaxCount())>(
        "ItemInventory.MaxCount");
}

auto QarnFramework::ItemInventory::RemoveNotification(Foundation::Ref<QarnFramework::IInventoryShortcut> a0, int a1,
                                                      bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::ItemInventory&>().RemoveNotification(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>())) {
    // a0 is left untouched, so a null shortcut changes nothing about this call, and neither does
    // an a1 of 0 or below.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemInventory&>().RemoveNotification(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>()))>("ItemInventory.RemoveNotification");
}

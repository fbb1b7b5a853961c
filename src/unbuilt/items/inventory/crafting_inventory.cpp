/*
 * Answers the CraftingInventory calls for entries, notifications, saved data and the crafting list
 * through Unbuilt::Result, which is given the declared return type and a label for the method. The
 * bodies keep no list and read no arguments, so adding, removing, clearing and creating are not
 * linked by shared state here. They also don't call one another, so CreateFromCraftingList, for
 * instance, doesn't end with ClearCraftingList.
 */
#include "framework/items/inventory/crafting_inventory.h"

#include "unbuilt/unbuilt.h"

// Works on an IInventoryShortcut, while the crafting list methods below take an IShortcut; the two
// Ref types are distinct, so a change to one signature doesn't cover the other.
auto QarnFramework::CraftingInventory::AddNotification(Foundation::Ref<QarnFramework::IInventoryShortcut> a0, int a1,
                                                       bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::CraftingInventory&>().AddNotification(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingInventory&>().AddNotification(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>()))>("CraftingInventory.AddNotification");
}

// The data object isn't read, so this body itself restores no entry from it.
auto QarnFramework::CraftingInventory::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CraftingInventory&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingInventory&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("CraftingInventory.LoadGame");
}

// Separate from MakeEntry: it doesn't call it with two default numbers, so a change there has no
// effect here.
auto QarnFramework::CraftingInventory::MakeBlankEntry()
    -> decltype(std::declval<QarnFramework::CraftingInventory&>().MakeBlankEntry()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingInventory&>().MakeBlankEntry())>(
        "CraftingInventory.MakeBlankEntry");
}

// Both parameters are int, so MakeEntry(2, 5) and MakeEntry(5, 2) both compile; the header's order
// decides which number is which.
auto QarnFramework::CraftingInventory::MakeEntry(int a0, int a1)
    -> decltype(std::declval<QarnFramework::CraftingInventory&>().MakeEntry(std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingInventory&>().MakeEntry(
        std::declval<int>(), std::declval<int>()))>("CraftingInventory.MakeEntry");
}

// The limit, whatever its type, comes from Unbuilt::Result and not from a member, and no other
// body in this class consults it.
auto QarnFramework::CraftingInventory::MaxCount()
    -> decltype(std::declval<QarnFramework::CraftingInventory&>().MaxCount()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingInventory&>().MaxCount())>(
        "CraftingInventory.MaxCount");
}

// Mirrors the parameters of AddNotification exactly, so keep the two lists in step if one gains or
// loses an argument.
auto QarnFramework::CraftingInventory::RemoveNotification(Foundation::Ref<QarnFramework::IInventoryShortcut> a0, int a1,
                                                          bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::CraftingInventory&>().RemoveNotification(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingInventory&>().RemoveNotification(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>()))>("CraftingInventory.RemoveNotification");
}

// The shortcut is neither looked up nor stored in this body, so adding the same one twice runs the
// same way both times.
auto QarnFramework::CraftingInventory::AddToCraftingList(Foundation::Ref<QarnFramework::IShortcut> a0, bool a1)
    -> decltype(std::declval<QarnFramework::CraftingInventory&>().AddToCraftingList(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingInventory&>().AddToCraftingList(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<bool>()))>(
        "CraftingInventory.AddToCraftingList");
}

// Takes a flag and no shortcut, which sets it apart from RemoveFromCraftingList; it isn't built on
// repeated calls to that method.
auto QarnFramework::CraftingInventory::ClearCraftingList(bool a0)
    -> decltype(std::declval<QarnFramework::CraftingInventory&>().ClearCraftingList(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingInventory&>().ClearCraftingList(
        std::declval<bool>()))>("CraftingInventory.ClearCraftingList");
}

// The last parameter is a callback without arguments or result. This body neither invokes nor
// stores it, so code that depends on it running can't rely on this function alone.
auto QarnFramework::CraftingInventory::CreateFromCraftingList(Foundation::Ref<QarnFramework::Combatant> a0,
                                                              QarnFramework::CraftingListCreationType a1, bool a2,
                                                              bool a3, Foundation::Callback<void()> a4)
    -> decltype(std::declval<QarnFramework::CraftingInventory&>().CreateFromCraftingList(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<QarnFramework::CraftingListCreationType>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<void()>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingInventory&>().CreateFromCraftingList(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<QarnFramework::CraftingListCreationType>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<void()>>()))>("CraftingInventory.CreateFromCraftingList");
}

// Takes the same arguments as AddToCraftingList. The pair share no container here, so removing a
// shortcut that was not added is no special case.
auto QarnFramework::CraftingInventory::RemoveFromCraftingList(Foundation::Ref<QarnFramework::IShortcut> a0, bool a1)
    -> decltype(std::declval<QarnFramework::CraftingInventory&>().RemoveFromCraftingList(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingInventory&>().RemoveFromCraftingList(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<bool>()))>(
        "CraftingInventory.RemoveFromCraftingList");
}

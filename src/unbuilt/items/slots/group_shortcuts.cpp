/*
 * Gives GroupShortcuts, GroupShortcutList and GroupShortcutSlot their method bodies, each a single
 * call to Unbuilt::Result. The declared return type selects the instantiation and the label names
 * class and method. No data passes between the three classes here, and the methods can be called
 * in any order without affecting one another.
 */
#include "framework/items/slots/group_shortcuts.h"

#include "unbuilt/unbuilt.h"

// Nothing is taken out of a0 in this body, so the contents of the DataObject do not affect the
// path and no loaded value is left in the list.
auto QarnFramework::GroupShortcutList::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GroupShortcutList&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupShortcutList&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("GroupShortcutList.LoadGame");
}

auto QarnFramework::GroupShortcutList::SaveGame()
    -> decltype(std::declval<QarnFramework::GroupShortcutList&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupShortcutList&>().SaveGame())>(
        "GroupShortcutList.SaveGame");
}

auto QarnFramework::GroupShortcuts::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GroupShortcuts&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupShortcuts&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("GroupShortcuts.LoadGame");
}

// The return type is looked up in GroupShortcuts itself, so it may differ from the one
// GroupShortcutList::SaveGame uses; the two definitions need not agree.
auto QarnFramework::GroupShortcuts::SaveGame() -> decltype(std::declval<QarnFramework::GroupShortcuts&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupShortcuts&>().SaveGame())>(
        "GroupShortcuts.SaveGame");
}

// The combatant is not searched for in any list, so one that was never added is handled like one
// that was, and repeated removal takes the same path.
auto QarnFramework::GroupShortcuts::RemoveCombatant(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::GroupShortcuts&>().RemoveCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupShortcuts&>().RemoveCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("GroupShortcuts.RemoveCombatant");
}

// Shares its parameter types with CombatantShortcuts::AutoAdd but does not forward to it; an edit
// to one leaves the other unchanged.
auto QarnFramework::GroupShortcuts::AutoAdd(Foundation::Ref<QarnFramework::Combatant> a0,
                                            Foundation::Ref<QarnFramework::IShortcut> a1)
    -> decltype(std::declval<QarnFramework::GroupShortcuts&>().AutoAdd(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupShortcuts&>().AutoAdd(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("GroupShortcuts.AutoAdd");
}

auto QarnFramework::GroupShortcutList::Get(int a0)
    -> decltype(std::declval<QarnFramework::GroupShortcutList&>().Get(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupShortcutList&>().Get(std::declval<int>()))>(
        "GroupShortcutList.Get");
}

// Reads no slot field, so an empty slot and a filled one are not told apart in this body.
auto QarnFramework::GroupShortcutSlot::Shortcut()
    -> decltype(std::declval<QarnFramework::GroupShortcutSlot&>().Shortcut()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupShortcutSlot&>().Shortcut())>(
        "GroupShortcutSlot.Shortcut");
}

// If the header declares a reference return, decltype keeps it, and Result is then instantiated
// with that reference type rather than with a copy's type.
auto QarnFramework::GroupShortcuts::GetList(int a0)
    -> decltype(std::declval<QarnFramework::GroupShortcuts&>().GetList(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupShortcuts&>().GetList(std::declval<int>()))>(
        "GroupShortcuts.GetList");
}

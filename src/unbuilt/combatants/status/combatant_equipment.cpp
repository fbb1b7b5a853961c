/*
 * Routes equipping, unequipping, equipment queries and saving for a combatant to Unbuilt::Result
 * under text labels. Overloads of one method share a label, so the label alone does not tell which
 * overload ran. The methods keep no state between calls and do not call one another: UnequipAll
 * does not go through Unequip, and Equip does not run CheckAvailableParts first. Each return type
 * is read from the class declaration with decltype, which picks the overload by the declval
 * argument types.
 */
#include "framework/combatants/status/combatant_equipment.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CombatantEquipment::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantEquipment&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The type is named explicitly as a template argument because the text label carries no hint
    // of it. Naming it through the declaration keeps this line and the signature in step.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEquipment&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("CombatantEquipment.LoadGame");
}

auto QarnFramework::CombatantEquipment::SaveGame()
    -> decltype(std::declval<QarnFramework::CombatantEquipment&>().SaveGame()) {
    // No argument is involved, so the only input to the result is the label and the declared
    // return type.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEquipment&>().SaveGame())>(
        "CombatantEquipment.SaveGame");
}

auto QarnFramework::CombatantEquipment::CheckAvailableParts(bool a0)
    -> decltype(std::declval<QarnFramework::CombatantEquipment&>().CheckAvailableParts(std::declval<bool>())) {
    // The same label is used whether a0 is true or false.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEquipment&>().CheckAvailableParts(
        std::declval<bool>()))>("CombatantEquipment.CheckAvailableParts");
}

// The body is empty and there is no initialiser list, so a0 is not stored here and the members
// start from their declared initialisers. Code that needs the combatant later cannot rely on this
// constructor to have kept it.
QarnFramework::CombatantEquipment::CombatantEquipment(Foundation::Ref<QarnFramework::Combatant> a0) {}

auto QarnFramework::CombatantEquipment::FireCollectedChange()
    -> decltype(std::declval<QarnFramework::CombatantEquipment&>().FireCollectedChange()) {
    // No handler is called directly from this method; control goes only to Unbuilt::Result.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEquipment&>().FireCollectedChange())>(
        "CombatantEquipment.FireCollectedChange");
}

auto QarnFramework::CombatantEquipment::GetAttackAttributes(Foundation::List<int>& a0)
    -> decltype(std::declval<QarnFramework::CombatantEquipment&>().GetAttackAttributes(
        std::declval<Foundation::List<int>&>())) {
    // declval needs the & in its type here. Without it the expression would be an rvalue, which
    // cannot bind to a non-const reference, and the lookup of GetAttackAttributes would fail.
    // Nothing is added to or removed from the list by this method itself.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEquipment&>().GetAttackAttributes(
        std::declval<Foundation::List<int>&>()))>("CombatantEquipment.GetAttackAttributes");
}

auto QarnFramework::CombatantEquipment::GetStatusChanges(
    Foundation::List<Foundation::Ref<QarnFramework::EquipPartSlot>> const& a0,
    Foundation::Ref<QarnFramework::StatusPreviewInformation> a1)
    -> decltype(std::declval<QarnFramework::CombatantEquipment&>().GetStatusChanges(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::EquipPartSlot>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::StatusPreviewInformation>>())) {
    // The slot list as first argument selects this overload over the one that takes only the
    // preview information. Dropping that declval would look up the other overload and could give a
    // different return type. The list is const, so this method may not change which slots it
    // holds.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEquipment&>().GetStatusChanges(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::EquipPartSlot>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::StatusPreviewInformation>>()))>(
        "CombatantEquipment.GetStatusChanges");
}

auto QarnFramework::CombatantEquipment::GetStatusChanges(Foundation::Ref<QarnFramework::StatusPreviewInformation> a0)
    -> decltype(std::declval<QarnFramework::CombatantEquipment&>().GetStatusChanges(
        std::declval<Foundation::Ref<QarnFramework::StatusPreviewInformation>>())) {
    // The label is the same as in the overload with a slot list, so the two cannot be told apart
    // by it.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEquipment&>().GetStatusChanges(
        std::declval<Foundation::Ref<QarnFramework::StatusPreviewInformation>>()))>(
        "CombatantEquipment.GetStatusChanges");
}

// a2 and a3 have the same type, so swapping the two combatants in a call still compiles. Check the
// order at each call site when changing this signature, and keep the parameter list, the trailing
// return type and the template argument in the same order.
auto QarnFramework::CombatantEquipment::Equip(int a0, Foundation::Ref<QarnFramework::EquipShortcut> a1,
                                              Foundation::Ref<QarnFramework::Combatant> a2,
                                              Foundation::Ref<QarnFramework::Combatant> a3, bool a4)
    -> decltype(std::declval<QarnFramework::CombatantEquipment&>().Equip(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::EquipShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEquipment&>().Equip(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::EquipShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>("CombatantEquipment.Equip");
}

auto QarnFramework::CombatantEquipment::Unequip(Foundation::Ref<QarnFramework::EquipShortcut> a0,
                                                Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::CombatantEquipment&>().Unequip(
        std::declval<Foundation::Ref<QarnFramework::EquipShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    // The shortcut as first argument selects this overload; the other one starts with an int. This
    // one does not forward to it, so a change to one leaves the other as it was.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEquipment&>().Unequip(
        std::declval<Foundation::Ref<QarnFramework::EquipShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantEquipment.Unequip");
}

auto QarnFramework::CombatantEquipment::Unequip(int a0, Foundation::Ref<QarnFramework::Combatant> a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::CombatantEquipment&>().Unequip(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<bool>())) {
    // a2 and a3 are both bools and can be swapped in a call without a compile error. The label
    // matches the one of the shortcut overload.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEquipment&>().Unequip(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<bool>()))>("CombatantEquipment.Unequip");
}

auto QarnFramework::CombatantEquipment::UnequipAll(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantEquipment&>().UnequipAll(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    // Runs no loop over slots and makes no call to either Unequip overload, so a change made in
    // those has no effect here.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEquipment&>().UnequipAll(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantEquipment.UnequipAll");
}

auto QarnFramework::CombatantEquipment::IsEquipped(Foundation::Ref<QarnFramework::EquipShortcut> a0, int a1)
    -> decltype(std::declval<QarnFramework::CombatantEquipment&>().IsEquipped(
        std::declval<Foundation::Ref<QarnFramework::EquipShortcut>>(), std::declval<int>())) {
    // Here the shortcut comes first and the int second, the reverse of Equip, where the int leads.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEquipment&>().IsEquipped(
        std::declval<Foundation::Ref<QarnFramework::EquipShortcut>>(), std::declval<int>()))>(
        "CombatantEquipment.IsEquipped");
}

auto QarnFramework::CombatantEquipment::IsEquipped(QarnFramework::EquipSet a0, int a1, int a2, int a3)
    -> decltype(std::declval<QarnFramework::CombatantEquipment&>().IsEquipped(std::declval<QarnFramework::EquipSet>(),
                                                                              std::declval<int>(), std::declval<int>(),
                                                                              std::declval<int>())) {
    // The EquipSet argument separates this overload from the shortcut one. The three ints after it
    // share a type, so their order is checked by nothing but the caller.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEquipment&>().IsEquipped(
        std::declval<QarnFramework::EquipSet>(), std::declval<int>(), std::declval<int>(), std::declval<int>()))>(
        "CombatantEquipment.IsEquipped");
}

auto QarnFramework::CombatantEquipment::IsTypeEquipped(QarnFramework::EquipSet a0, bool a1, int a2, int a3)
    -> decltype(std::declval<QarnFramework::CombatantEquipment&>().IsTypeEquipped(
        std::declval<QarnFramework::EquipSet>(), std::declval<bool>(), std::declval<int>(), std::declval<int>())) {
    // The second parameter is a bool where the EquipSet overload of IsEquipped has an int. A call
    // moved from there to here still compiles, but its second argument collapses to true or false:
    // both 1 and 5 become true.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEquipment&>().IsTypeEquipped(
        std::declval<QarnFramework::EquipSet>(), std::declval<bool>(), std::declval<int>(), std::declval<int>()))>(
        "CombatantEquipment.IsTypeEquipped");
}

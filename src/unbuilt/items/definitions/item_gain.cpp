/*
 * ItemGain forwards its data to ContentReference::SetData; the other methods of ItemGain and
 * ItemGainSimple take their results from Unbuilt::Result with a label naming class and method.
 * None of those reads its arguments, touches a member or calls a sibling. CreateShortcutChance,
 * for example, goes through neither CheckChance nor CreateShortcut, so any link between them has
 * to come from the caller.
 */
#include "framework/items/definitions/item_gain.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ItemGain::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ItemGain&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The next step is the version in ContentReference, not the BaseData or BaseLanguageData one
    // that other definitions use, so this line can't be copied between them unchanged.
    ContentReference::SetData(a0);
}

auto QarnFramework::ItemGain::CreateShortcutChance(Foundation::Ref<QarnFramework::Combatant> a0,
                                                   Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::ItemGain&>().CreateShortcutChance(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    // The declval arguments only help to find the return type and produce no objects; a0 and a1
    // themselves aren't passed on.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemGain&>().CreateShortcutChance(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ItemGain.CreateShortcutChance");
}

// The parameter list equals that of CreateShortcutChance, so only the name separates the two, and
// the compiler can notice a mix-up only if their return types differ.
auto QarnFramework::ItemGain::CreateShortcut(Foundation::Ref<QarnFramework::Combatant> a0,
                                             Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::ItemGain&>().CreateShortcut(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemGain&>().CreateShortcut(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ItemGain.CreateShortcut");
}

// The list is a non-const reference, so the caller has to supply a list object of its own and
// can't pass a temporary. This body neither fills nor clears it.
auto QarnFramework::ItemGain::GetFromInventory(Foundation::Ref<QarnFramework::Inventory> a0, bool a1,
                                               Foundation::List<Foundation::Ref<QarnFramework::IShortcut>>& a2)
    -> decltype(std::declval<QarnFramework::ItemGain&>().GetFromInventory(
        std::declval<Foundation::Ref<QarnFramework::Inventory>>(), std::declval<bool>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::IShortcut>>&>())) {
    // The & inside the last declval is needed: without it the expression would be an rvalue, which
    // can't bind to the non-const list parameter, and the lookup would fail to compile.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemGain&>().GetFromInventory(
        std::declval<Foundation::Ref<QarnFramework::Inventory>>(), std::declval<bool>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::IShortcut>>&>()))>("ItemGain.GetFromInventory");
}

// Asks about one ItemGain against an inventory, whereas Inventory::Has takes a whole list of
// gains. Neither body calls the other, so a change to one doesn't carry over.
auto QarnFramework::ItemGain::Has(Foundation::Ref<QarnFramework::Inventory> a0)
    -> decltype(std::declval<QarnFramework::ItemGain&>().Has(
        std::declval<Foundation::Ref<QarnFramework::Inventory>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemGain&>().Has(
        std::declval<Foundation::Ref<QarnFramework::Inventory>>()))>("ItemGain.Has");
}

// All three flags are bool, so swapping them at a call still compiles; the order in the header is
// the sole guide.
auto QarnFramework::ItemGain::Add(Foundation::Ref<QarnFramework::Inventory> a0, bool a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::ItemGain&>().Add(std::declval<Foundation::Ref<QarnFramework::Inventory>>(),
                                                             std::declval<bool>(), std::declval<bool>(),
                                                             std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemGain&>().Add(
        std::declval<Foundation::Ref<QarnFramework::Inventory>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>()))>("ItemGain.Add");
}

// Takes two combatants, while ItemGainSimple::CheckChance takes none. The two are told apart by
// the class prefix in their labels.
auto QarnFramework::ItemGain::CheckChance(Foundation::Ref<QarnFramework::Combatant> a0,
                                          Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::ItemGain&>().CheckChance(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemGain&>().CheckChance(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ItemGain.CheckChance");
}

// With no parameters and no member read, repeated calls hand exactly the same input to
// Unbuilt::Result.
auto QarnFramework::ItemGainSimple::CheckChance()
    -> decltype(std::declval<QarnFramework::ItemGainSimple&>().CheckChance()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemGainSimple&>().CheckChance())>(
        "ItemGainSimple.CheckChance");
}

auto QarnFramework::ItemGainSimple::CheckDropInteract(Foundation::Ref<QarnFramework::IShortcut> a0)
    -> decltype(std::declval<QarnFramework::ItemGainSimple&>().CheckDropInteract(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemGainSimple&>().CheckDropInteract(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("ItemGainSimple.CheckDropInteract");
}

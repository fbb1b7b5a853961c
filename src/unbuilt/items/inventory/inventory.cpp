/*
 * Routes the Inventory calls for contents, money, equipment and saved data to Unbuilt::Result,
 * giving it the return type declared in the header and a label such as Inventory.GetCount.
 * OnConstructed is the exception and passes control to Managed::OnConstructed. The bodies read no
 * arguments, touch no members and don't call one another, so they share no state and set no order
 * of calls. Some names come in pairs with equal parameters, such as Drop and DropAccess or
 * SubMoney and SubMoneyAccess; neither half of a pair reaches the other.
 */
#include "framework/items/inventory/inventory.h"

#include "unbuilt/unbuilt.h"

// The second parameter is a bool, whereas RemoveAccess and DropAccess have an int in that place. A
// count passed here still compiles: 5 arrives as true.
auto QarnFramework::Inventory::AddAccess(Foundation::Ref<QarnFramework::IShortcut> a0, bool a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::Inventory&>().AddAccess(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().AddAccess(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>()))>("Inventory.AddAccess");
}

// The two ints can be swapped at a call without a compile error, so AddMoneyAccess(1, 50, ...) and
// AddMoneyAccess(50, 1, ...) are both accepted.
auto QarnFramework::Inventory::AddMoneyAccess(int a0, int a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::Inventory&>().AddMoneyAccess(std::declval<int>(), std::declval<int>(),
                                                                         std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().AddMoneyAccess(
        std::declval<int>(), std::declval<int>(), std::declval<bool>(), std::declval<bool>()))>(
        "Inventory.AddMoneyAccess");
}

// Neither this check nor GetAllowedQuantity calls the other, although they take the same
// arguments; keep them consistent by hand if one gets logic of its own.
auto QarnFramework::Inventory::CanCollect(Foundation::Ref<QarnFramework::IShortcut> a0, int a1)
    -> decltype(std::declval<QarnFramework::Inventory&>().CanCollect(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().CanCollect(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>()))>("Inventory.CanCollect");
}

// The trailing return type is resolved as part of the member, so this form works even if the
// header declares the method protected or private.
auto QarnFramework::Inventory::CheckDataChanged(QarnFramework::ContentKinds a0)
    -> decltype(std::declval<QarnFramework::Inventory&>().CheckDataChanged(
        std::declval<QarnFramework::ContentKinds>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().CheckDataChanged(
        std::declval<QarnFramework::ContentKinds>()))>("Inventory.CheckDataChanged");
}

// Has the same parameters as RemoveAccess, so the label is what shows which of the two was called.
auto QarnFramework::Inventory::DropAccess(Foundation::Ref<QarnFramework::IShortcut> a0, int a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::Inventory&>().DropAccess(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().DropAccess(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>()))>("Inventory.DropAccess");
}

// The results list holds Ref<IInventoryShortcut>, while ItemGain::GetFromInventory takes a list of
// Ref<IShortcut>. The two list types are distinct, so one list can't serve both calls.
auto QarnFramework::Inventory::GetAll(QarnFramework::ContentKinds a0, int a1, bool a2,
                                      Foundation::List<Foundation::Ref<QarnFramework::IInventoryShortcut>>& a3)
    -> decltype(std::declval<QarnFramework::Inventory&>().GetAll(
        std::declval<QarnFramework::ContentKinds>(), std::declval<int>(), std::declval<bool>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::IInventoryShortcut>>&>())) {
    // The enum, the int and the flag aren't applied as filters here, and the caller's list is left
    // as it was.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().GetAll(
        std::declval<QarnFramework::ContentKinds>(), std::declval<int>(), std::declval<bool>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::IInventoryShortcut>>&>()))>("Inventory.GetAll");
}

// The name suggests a quantity, but the type is fixed in the header; decltype follows it, so check
// there before storing the result in an int.
auto QarnFramework::Inventory::GetAllowedQuantity(Foundation::Ref<QarnFramework::IShortcut> a0, int a1)
    -> decltype(std::declval<QarnFramework::Inventory&>().GetAllowedQuantity(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().GetAllowedQuantity(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>()))>(
        "Inventory.GetAllowedQuantity");
}

// If the header returns a reference, decltype keeps it; a plain auto return type would drop it and
// no longer match the declaration.
auto QarnFramework::Inventory::GetContent() -> decltype(std::declval<QarnFramework::Inventory&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().GetContent())>("Inventory.GetContent");
}

// Counts nothing itself: the shortcut isn't compared with any contents, so a null Ref takes the
// same path as a valid one.
auto QarnFramework::Inventory::GetCount(Foundation::Ref<QarnFramework::IShortcut> a0)
    -> decltype(std::declval<QarnFramework::Inventory&>().GetCount(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().GetCount(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("Inventory.GetCount");
}

// The List<int> is a non-const reference, so it must be an existing list. It isn't emptied first,
// so a caller reusing one list still has the old numbers in it after this body.
auto QarnFramework::Inventory::GetItemTypes(int a0, Foundation::List<int>& a1, bool a2, QarnFramework::ContentKinds a3)
    -> decltype(std::declval<QarnFramework::Inventory&>().GetItemTypes(std::declval<int>(),
                                                                       std::declval<Foundation::List<int>&>(),
                                                                       std::declval<bool>(),
                                                                       std::declval<QarnFramework::ContentKinds>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().GetItemTypes(
        std::declval<int>(), std::declval<Foundation::List<int>&>(), std::declval<bool>(),
        std::declval<QarnFramework::ContentKinds>()))>("Inventory.GetItemTypes");
}

// The int isn't validated here, so an unknown or negative number isn't told apart from a known
// one.
auto QarnFramework::Inventory::GetMoney(int a0)
    -> decltype(std::declval<QarnFramework::Inventory&>().GetMoney(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().GetMoney(std::declval<int>()))>(
        "Inventory.GetMoney");
}

// Declval gives a non-const Inventory lvalue, so if the header also had a const overload, the
// non-const one would supply the type.
auto QarnFramework::Inventory::GetOwner() -> decltype(std::declval<QarnFramework::Inventory&>().GetOwner()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().GetOwner())>("Inventory.GetOwner");
}

// Doesn't call GetMoney, so the two answers come from separate calls of Unbuilt::Result and aren't
// derived from one balance.
auto QarnFramework::Inventory::HasEnoughMoney(int a0, int a1)
    -> decltype(std::declval<QarnFramework::Inventory&>().HasEnoughMoney(std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().HasEnoughMoney(
        std::declval<int>(), std::declval<int>()))>("Inventory.HasEnoughMoney");
}

// The flag comes before the int, and both convert to each other silently: passing (3, true) for
// the first two arguments yields true and 1.
auto QarnFramework::Inventory::HasItemType(bool a0, int a1, bool a2, QarnFramework::ContentKinds a3, bool a4)
    -> decltype(std::declval<QarnFramework::Inventory&>().HasItemType(std::declval<bool>(), std::declval<int>(),
                                                                      std::declval<bool>(),
                                                                      std::declval<QarnFramework::ContentKinds>(),
                                                                      std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().HasItemType(
        std::declval<bool>(), std::declval<int>(), std::declval<bool>(), std::declval<QarnFramework::ContentKinds>(),
        std::declval<bool>()))>("Inventory.HasItemType");
}

// Takes its numbers by const reference, so a temporary list is accepted here, unlike in
// GetItemTypes, and the caller's list can't be changed through it.
auto QarnFramework::Inventory::HasNewItemTypes(bool a0, Foundation::List<int> const& a1, bool a2,
                                               QarnFramework::ContentKinds a3)
    -> decltype(std::declval<QarnFramework::Inventory&>().HasNewItemTypes(
        std::declval<bool>(), std::declval<Foundation::List<int> const&>(), std::declval<bool>(),
        std::declval<QarnFramework::ContentKinds>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().HasNewItemTypes(
        std::declval<bool>(), std::declval<Foundation::List<int> const&>(), std::declval<bool>(),
        std::declval<QarnFramework::ContentKinds>()))>("Inventory.HasNewItemTypes");
}

// Doesn't derive its answer from GetCount or the content accessors. As it isn't const, a const
// Inventory can't be asked.
auto QarnFramework::Inventory::IsEmpty() -> decltype(std::declval<QarnFramework::Inventory&>().IsEmpty()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().IsEmpty())>("Inventory.IsEmpty");
}

// Reads nothing from the data object and doesn't call Clear first, so contents held before the
// call aren't dropped by this body.
auto QarnFramework::Inventory::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Inventory&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("Inventory.LoadGame");
}

auto QarnFramework::Inventory::OnConstructed() -> decltype(std::declval<QarnFramework::Inventory&>().OnConstructed()) {
    // Must stay qualified: an unqualified OnConstructed would find this override and never reach
    // the Managed step. Setup added here should take account of whether it needs that step to have
    // run first.
    Managed::OnConstructed();
}

// Control doesn't pass on to Remove, so work added to Remove later won't be picked up by callers
// of this method.
auto QarnFramework::Inventory::RemoveAccess(Foundation::Ref<QarnFramework::IShortcut> a0, int a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::Inventory&>().RemoveAccess(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().RemoveAccess(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>()))>("Inventory.RemoveAccess");
}

// Takes no argument and hands its data back as the return value, while LoadGame takes a
// DataObject. Nothing in these two bodies checks that one format fits the other.
auto QarnFramework::Inventory::SaveGame() -> decltype(std::declval<QarnFramework::Inventory&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().SaveGame())>("Inventory.SaveGame");
}

// Matches AddMoneyAccess in its parameters; it isn't written as that call with a negated number,
// so the sign of either int gets no special treatment.
auto QarnFramework::Inventory::SubMoneyAccess(int a0, int a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::Inventory&>().SubMoneyAccess(std::declval<int>(), std::declval<int>(),
                                                                         std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().SubMoneyAccess(
        std::declval<int>(), std::declval<int>(), std::declval<bool>(), std::declval<bool>()))>(
        "Inventory.SubMoneyAccess");
}

// This overload is picked by a list of ItemGain. It doesn't loop over the list or call
// ItemGain::Add, so an empty list is handled like a full one.
auto QarnFramework::Inventory::Add(Foundation::List<Foundation::Ref<QarnFramework::ItemGain>> const& a0, bool a1,
                                   bool a2)
    -> decltype(std::declval<QarnFramework::Inventory&>().Add(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::ItemGain>> const&>(), std::declval<bool>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().Add(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::ItemGain>> const&>(), std::declval<bool>(),
        std::declval<bool>()))>("Inventory.Add");
}

// The overload for a whole other inventory. Passing an inventory to itself is not singled out
// here, which matters once contents are copied while being walked.
auto QarnFramework::Inventory::Add(Foundation::Ref<QarnFramework::Inventory> a0)
    -> decltype(std::declval<QarnFramework::Inventory&>().Add(
        std::declval<Foundation::Ref<QarnFramework::Inventory>>())) {
    // The three Add overloads share this label, so the text alone doesn't show which one was
    // called; the return type follows from the argument types.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().Add(
        std::declval<Foundation::Ref<QarnFramework::Inventory>>()))>("Inventory.Add");
}

// The first parameter is a float, so an int argument is converted. Large ones can lose precision:
// in IEEE single precision 16777217 arrives as 16777216.
auto QarnFramework::Inventory::CheckSpace(float a0, bool a1)
    -> decltype(std::declval<QarnFramework::Inventory&>().CheckSpace(std::declval<float>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().CheckSpace(
        std::declval<float>(), std::declval<bool>()))>("Inventory.CheckSpace");
}

// Stands apart from LoadGame and SetMoney, neither of which it calls; the money isn't set to zero
// by a call from here.
auto QarnFramework::Inventory::Clear() -> decltype(std::declval<QarnFramework::Inventory&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().Clear())>("Inventory.Clear");
}

// No other body in this class calls it, so a caller can't count on adding, removing or setting
// money to lead here.
auto QarnFramework::Inventory::FireChanged() -> decltype(std::declval<QarnFramework::Inventory&>().FireChanged()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().FireChanged())>("Inventory.FireChanged");
}

// One of the parameterless accessors. Whether a caller gets a copy or a reference depends on the
// type in the header, which decltype carries over unchanged.
auto QarnFramework::Inventory::AIBehaviours() -> decltype(std::declval<QarnFramework::Inventory&>().AIBehaviours()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().AIBehaviours())>(
        "Inventory.AIBehaviours");
}

auto QarnFramework::Inventory::AIRulesets() -> decltype(std::declval<QarnFramework::Inventory&>().AIRulesets()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().AIRulesets())>("Inventory.AIRulesets");
}

// Separate from HasEquippedEquipment and GetEquippedArmorCount; those don't walk the value
// returned here.
auto QarnFramework::Inventory::Armors() -> decltype(std::declval<QarnFramework::Inventory&>().Armors()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().Armors())>("Inventory.Armors");
}

auto QarnFramework::Inventory::Crafting() -> decltype(std::declval<QarnFramework::Inventory&>().Crafting()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().Crafting())>("Inventory.Crafting");
}

// Takes an int, not a Ref to an armor, so the compiler can't tell an armor number from a weapon
// number passed by mistake.
auto QarnFramework::Inventory::GetEquippedArmorCount(int a0)
    -> decltype(std::declval<QarnFramework::Inventory&>().GetEquippedArmorCount(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().GetEquippedArmorCount(
        std::declval<int>()))>("Inventory.GetEquippedArmorCount");
}

// Same signature shape as the armor version; the label has to say Weapon, or the two would be
// indistinguishable to Unbuilt::Result if their return types agree.
auto QarnFramework::Inventory::GetEquippedWeaponCount(int a0)
    -> decltype(std::declval<QarnFramework::Inventory&>().GetEquippedWeaponCount(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().GetEquippedWeaponCount(
        std::declval<int>()))>("Inventory.GetEquippedWeaponCount");
}

auto QarnFramework::Inventory::Items() -> decltype(std::declval<QarnFramework::Inventory&>().Items()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().Items())>("Inventory.Items");
}

// Reached by its own label and not through Collection, so a change to Collection doesn't reach the
// specific accessors.
auto QarnFramework::Inventory::Weapons() -> decltype(std::declval<QarnFramework::Inventory&>().Weapons()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().Weapons())>("Inventory.Weapons");
}

// The overload for a single shortcut, with three flags and no quantity. A number given as the
// second argument turns into a bool, so 0 becomes false and any other value true.
auto QarnFramework::Inventory::Add(Foundation::Ref<QarnFramework::IShortcut> a0, bool a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::Inventory&>().Add(std::declval<Foundation::Ref<QarnFramework::IShortcut>>(),
                                                              std::declval<bool>(), std::declval<bool>(),
                                                              std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().Add(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>()))>("Inventory.Add");
}

// Shares its parameter types with SetMoney and SubMoney, so picking the wrong one compiles
// wherever the return types fit.
auto QarnFramework::Inventory::AddMoney(int a0, int a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::Inventory&>().AddMoney(std::declval<int>(), std::declval<int>(),
                                                                   std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().AddMoney(
        std::declval<int>(), std::declval<int>(), std::declval<bool>(), std::declval<bool>()))>("Inventory.AddMoney");
}

// Not built on Remove: a drop doesn't take the shortcut out of the inventory by way of that
// method.
auto QarnFramework::Inventory::Drop(Foundation::Ref<QarnFramework::IShortcut> a0, int a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::Inventory&>().Drop(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().Drop(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>()))>("Inventory.Drop");
}

// The int isn't compared with GetCount, so asking for more than is held isn't caught in this body.
auto QarnFramework::Inventory::Remove(Foundation::Ref<QarnFramework::IShortcut> a0, int a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::Inventory&>().Remove(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().Remove(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>()))>("Inventory.Remove");
}

// One int is followed by seven bools, so the compiler can't notice two swapped flags. Unlike
// HasItemType, the int comes first here.
auto QarnFramework::Inventory::RemoveItemType(int a0, bool a1, bool a2, bool a3, bool a4, bool a5, bool a6, bool a7)
    -> decltype(std::declval<QarnFramework::Inventory&>().RemoveItemType(std::declval<int>(), std::declval<bool>(),
                                                                         std::declval<bool>(), std::declval<bool>(),
                                                                         std::declval<bool>(), std::declval<bool>(),
                                                                         std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().RemoveItemType(
        std::declval<int>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>()))>("Inventory.RemoveItemType");
}

// The middle ground between AddMoney and SubMoney isn't computed here: no current balance is read,
// and neither of them is called to reach the new one.
auto QarnFramework::Inventory::SetMoney(int a0, int a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::Inventory&>().SetMoney(std::declval<int>(), std::declval<int>(),
                                                                   std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().SetMoney(
        std::declval<int>(), std::declval<int>(), std::declval<bool>(), std::declval<bool>()))>("Inventory.SetMoney");
}

// No comparison with HasEnoughMoney takes place, so a caller that cares about a shortfall has to
// ask first.
auto QarnFramework::Inventory::SubMoney(int a0, int a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::Inventory&>().SubMoney(std::declval<int>(), std::declval<int>(),
                                                                   std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().SubMoney(
        std::declval<int>(), std::declval<int>(), std::declval<bool>(), std::declval<bool>()))>("Inventory.SubMoney");
}

// Takes the kind as an enum and has no switch over it, so values without a name take the same path
// as named ones.
auto QarnFramework::Inventory::Collection(QarnFramework::ItemDropType a0)
    -> decltype(std::declval<QarnFramework::Inventory&>().Collection(std::declval<QarnFramework::ItemDropType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().Collection(
        std::declval<QarnFramework::ItemDropType>()))>("Inventory.Collection");
}

// The list is a const reference and isn't walked with ItemGain::Has, so this body gives an empty
// list no separate answer.
auto QarnFramework::Inventory::Has(Foundation::List<Foundation::Ref<QarnFramework::ItemGain>> const& a0)
    -> decltype(std::declval<QarnFramework::Inventory&>().Has(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::ItemGain>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().Has(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::ItemGain>> const&>()))>("Inventory.Has");
}

// Doesn't add up the equipped armor and weapon counts; its answer is asked for separately under
// its own label.
auto QarnFramework::Inventory::HasEquippedEquipment()
    -> decltype(std::declval<QarnFramework::Inventory&>().HasEquippedEquipment()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Inventory&>().HasEquippedEquipment())>(
        "Inventory.HasEquippedEquipment");
}

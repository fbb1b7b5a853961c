/*
 * Implements EquipShortcut, whose methods fall into two kinds. Nearly all of them return
 * Unbuilt::Result, instantiated with the method's declared return type and given a label that
 * names class and method. The exceptions are the constructor, which has an empty body, and
 * OnConstructed, which passes control to GoodsShortcut. No method here reads or writes a field of
 * this class directly, so the price, level, effect and save methods do not feed one another, and
 * whatever they return comes from the Result call. Arguments end at the method boundary: none is
 * handed on.
 */
#include "framework/items/shortcuts/equip_shortcut.h"

#include "unbuilt/unbuilt.h"

// Neither BuyPrice nor SellPrice is worked out from the other; each makes its own Result call, so
// no ratio between the two is kept here.
auto QarnFramework::EquipShortcut::BuyPrice(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().BuyPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().BuyPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("EquipShortcut.BuyPrice");
}

// a1 selects no branch, so true and false follow the same path, and a0 is released on return
// without having been used to open or change a menu in this body.
auto QarnFramework::EquipShortcut::CallCombatantSelection(Foundation::Ref<QarnFramework::BaseMenuPart> a0, bool a1)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().CallCombatantSelection(
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().CallCombatantSelection(
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>(), std::declval<bool>()))>(
        "EquipShortcut.CallCombatantSelection");
}

// The trailing return type is looked up in class scope, because it follows the qualified method
// name. The decltype expression would therefore still compile if CanEquip were made protected or
// private in the header.
auto QarnFramework::EquipShortcut::CanEquip(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().CanEquip(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().CanEquip(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("EquipShortcut.CanEquip");
}

// declval<EquipShortcut&>() yields a non-const lvalue, so if the class also had a const overload,
// the non-const one would be chosen. That agrees with this definition, which carries no const;
// adding const to the method means adding it inside both decltype expressions too.
auto QarnFramework::EquipShortcut::CanLevelUp()
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().CanLevelUp()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().CanLevelUp())>(
        "EquipShortcut.CanLevelUp");
}

// EquipAbilityShortcut has a method with the same name and parameter. The class prefix in the
// label is what tells the two apart, so keep it when copying a body between the classes.
auto QarnFramework::EquipShortcut::CanLevelUpSpend(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().CanLevelUpSpend(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().CanLevelUpSpend(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("EquipShortcut.CanLevelUpSpend");
}

// No range is enforced on a1: zero, negative and very large values are all accepted and lead to
// the same call.
auto QarnFramework::EquipShortcut::CheckLevelUp(Foundation::Ref<QarnFramework::Combatant> a0, int a1)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().CheckLevelUp(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().CheckLevelUp(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>()))>("EquipShortcut.CheckLevelUp");
}

auto QarnFramework::EquipShortcut::CheckStatus(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().CheckStatus(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().CheckStatus(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("EquipShortcut.CheckStatus");
}

// decltype keeps a reference in the declared type. If Definition is declared to return T&, both
// the return type and the template argument become T&, whereas a deduced plain auto would give T
// and cause a copy.
auto QarnFramework::EquipShortcut::Definition()
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().Definition()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().Definition())>(
        "EquipShortcut.Definition");
}

auto QarnFramework::EquipShortcut::DropType() -> decltype(std::declval<QarnFramework::EquipShortcut&>().DropType()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().DropType())>(
        "EquipShortcut.DropType");
}

// std::declval<int>() has type int&&, which initialises a by-value int parameter without
// conversion. An int& there would also find this overload, but the plain form mirrors the
// signature.
auto QarnFramework::EquipShortcut::FormatQuantity(int a0)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().FormatQuantity(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().FormatQuantity(std::declval<int>()))>(
        "EquipShortcut.FormatQuantity");
}

// With no parameters, the lookup depends on the object type alone, so declval appears just once in
// each decltype.
auto QarnFramework::EquipShortcut::GetContent()
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().GetContent())>(
        "EquipShortcut.GetContent");
}

auto QarnFramework::EquipShortcut::GetDescription()
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().GetDescription())>(
        "EquipShortcut.GetDescription");
}

auto QarnFramework::EquipShortcut::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().GetIconTextCode())>(
        "EquipShortcut.GetIconTextCode");
}

// a0 is taken by value, so the method holds its own Ref for the length of the call and drops it on
// return; nothing in the body keeps it longer.
auto QarnFramework::EquipShortcut::GetInfo(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("EquipShortcut.GetInfo");
}

auto QarnFramework::EquipShortcut::GetLevelUpCostString(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().GetLevelUpCostString(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().GetLevelUpCostString(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("EquipShortcut.GetLevelUpCostString");
}

// GetName and GetShortName do not fall back on each other. An empty text from one is returned as
// it is, without trying the other.
auto QarnFramework::EquipShortcut::GetName() -> decltype(std::declval<QarnFramework::EquipShortcut&>().GetName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().GetName())>("EquipShortcut.GetName");
}

// a0 is not used as an index in this body, so there is no bounds check and no lookup that a
// negative value could upset.
auto QarnFramework::EquipShortcut::GetPortrait(int a0)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().GetPortrait(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().GetPortrait(std::declval<int>()))>(
        "EquipShortcut.GetPortrait");
}

// a1 can arrive in three forms: no list at all, a list with no entries, and a list with entries.
// They are not told apart here. It is a const reference, so a caller may pass std::nullopt, which
// creates a temporary optional that lasts only until the end of the calling expression; a
// reference or pointer to it must not be kept after the return.
auto QarnFramework::EquipShortcut::GetPossibleTargets(
    Foundation::Ref<QarnFramework::Combatant> a0,
    std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const& a1)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().GetPossibleTargets(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>())) {
    // The template argument repeats the trailing return type in full, including const& on the
    // optional. If only one of the two is edited and another overload is then picked, Result is
    // built for a type that differs from the method's own.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().GetPossibleTargets(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>()))>(
        "EquipShortcut.GetPossibleTargets");
}

// a1 is accepted in whatever state the caller has it; the body does not test it for being empty
// and does not combine it with a0.
auto QarnFramework::EquipShortcut::GetPreview(Foundation::Ref<QarnFramework::Combatant> a0,
                                              Foundation::Ref<QarnFramework::PreviewSelection> a1)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().GetPreview(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::PreviewSelection>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().GetPreview(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::PreviewSelection>>()))>("EquipShortcut.GetPreview");
}

auto QarnFramework::EquipShortcut::GetShortName()
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().GetShortName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().GetShortName())>(
        "EquipShortcut.GetShortName");
}

// IsEqual does not call ID, so a change to what ID returns does not by itself alter the outcome of
// a comparison made through this class.
auto QarnFramework::EquipShortcut::ID() -> decltype(std::declval<QarnFramework::EquipShortcut&>().ID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().ID())>("EquipShortcut.ID");
}

// Separate from VariableSettings: no settings object is copied from here into that method or
// cached between the two.
auto QarnFramework::EquipShortcut::InitialVariableSettings()
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().InitialVariableSettings()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().InitialVariableSettings())>(
        "EquipShortcut.InitialVariableSettings");
}

auto QarnFramework::EquipShortcut::InventoryAddType()
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().InventoryAddType()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().InventoryAddType())>(
        "EquipShortcut.InventoryAddType");
}

// Comparing a shortcut with itself is not short-circuited; the same Result call is made whatever
// a0 refers to.
auto QarnFramework::EquipShortcut::IsEqual(Foundation::Ref<QarnFramework::IShortcut> a0)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("EquipShortcut.IsEqual");
}

// a0 is not read, so this body moves no saved value into the shortcut. It also does not depend on
// SaveGame having run first.
auto QarnFramework::EquipShortcut::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("EquipShortcut.LoadGame");
}

auto QarnFramework::EquipShortcut::OnConstructed()
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().OnConstructed()) {
    // The GoodsShortcut qualifier is essential: it calls the base step directly, without virtual
    // dispatch. An unqualified OnConstructed() would resolve to this method again and recurse
    // until the stack ran out. There is no return statement, which is valid only while the header
    // declares the method as void.
    GoodsShortcut::OnConstructed();
}

// Takes no argument, so whatever a caller is to store has to come back as the return value, whose
// type is the one the header declares for SaveGame.
auto QarnFramework::EquipShortcut::SaveGame() -> decltype(std::declval<QarnFramework::EquipShortcut&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().SaveGame())>(
        "EquipShortcut.SaveGame");
}

// Sellable is not consulted before answering, so a caller that cares whether the item can be sold
// has to ask for that itself.
auto QarnFramework::EquipShortcut::SellPrice(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().SellPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().SellPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("EquipShortcut.SellPrice");
}

auto QarnFramework::EquipShortcut::Sellable() -> decltype(std::declval<QarnFramework::EquipShortcut&>().Sellable()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().Sellable())>(
        "EquipShortcut.Sellable");
}

// Does not call CanLevelUpSpend or UsesExperience first, and leaves a0 untouched. Any check made
// before spending therefore belongs to the caller, as this body neither performs nor assumes one.
auto QarnFramework::EquipShortcut::SpendExperience(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().SpendExperience(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().SpendExperience(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("EquipShortcut.SpendExperience");
}

// Old and new values are not compared or even labelled here: a1 and a2 are two ints told apart by
// position alone, so equal values, such as 5 and 5, get no early exit.
auto QarnFramework::EquipShortcut::StatusValueChanged(Foundation::Ref<QarnFramework::Combatant> a0, int a1, int a2)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().StatusValueChanged(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().StatusValueChanged(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>()))>(
        "EquipShortcut.StatusValueChanged");
}

// a0 and the entries of a1 share the type Ref<Combatant>, but a single one does not match the list
// parameter by itself, so the declval for a1 has to name the full List type. The list is not
// walked, which means an empty one needs no special case in this body.
auto QarnFramework::EquipShortcut::Use(Foundation::Ref<QarnFramework::Combatant> a0,
                                       Foundation::List<Foundation::Ref<QarnFramework::Combatant>> a1, bool a2)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>>(), std::declval<bool>()))>(
        "EquipShortcut.Use");
}

auto QarnFramework::EquipShortcut::UsesExperience(Foundation::Ref<QarnFramework::Combatant> a0, int a1)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().UsesExperience(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().UsesExperience(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>()))>(
        "EquipShortcut.UsesExperience");
}

// Repeated calls repeat the Result call, since nothing is stored on the shortcut between them.
auto QarnFramework::EquipShortcut::VariableSettings()
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().VariableSettings()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().VariableSettings())>(
        "EquipShortcut.VariableSettings");
}

auto QarnFramework::EquipShortcut::GetItemType()
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().GetItemType()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().GetItemType())>(
        "EquipShortcut.GetItemType");
}

// There is no initialiser list, so the bases are built by their default constructors and the
// members by the initialisers in the header; a0 to a3 take no part in either. This body does not
// call OnConstructed, so the base step there is not triggered from here. The last three parameters
// are all int, and swapped arguments would compile.
QarnFramework::EquipShortcut::EquipShortcut(QarnFramework::EquipSet a0, int a1, int a2, int a3) {}

auto QarnFramework::EquipShortcut::Setting() -> decltype(std::declval<QarnFramework::EquipShortcut&>().Setting()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().Setting())>("EquipShortcut.Setting");
}

// Has the same parameter types as CanRemoveEffect, so calling one in place of the other compiles
// without a warning. Neither answer is derived from the other: both could be true or both false
// for the same a0 and a1.
auto QarnFramework::EquipShortcut::CanApplyEffect(Foundation::Ref<QarnFramework::Combatant> a0, int a1)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().CanApplyEffect(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().CanApplyEffect(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>()))>(
        "EquipShortcut.CanApplyEffect");
}

auto QarnFramework::EquipShortcut::CanRemoveEffect(Foundation::Ref<QarnFramework::Combatant> a0, int a1)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().CanRemoveEffect(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().CanRemoveEffect(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>()))>(
        "EquipShortcut.CanRemoveEffect");
}

// Records nothing about a0, so Unequipped cannot tell whether this ran before it, and calling
// Equipped twice makes two identical Result calls.
auto QarnFramework::EquipShortcut::Equipped(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().Equipped(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().Equipped(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("EquipShortcut.Equipped");
}

// Takes a StatusPreviewInformation reference where most neighbours take a Combatant, so the
// declval in both decltype expressions has to name that type; a copied Combatant line would fail
// to convert unless the two types are related.
auto QarnFramework::EquipShortcut::GetBonus(Foundation::Ref<QarnFramework::StatusPreviewInformation> a0)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().GetBonus(
        std::declval<Foundation::Ref<QarnFramework::StatusPreviewInformation>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().GetBonus(
        std::declval<Foundation::Ref<QarnFramework::StatusPreviewInformation>>()))>("EquipShortcut.GetBonus");
}

// a0 is a non-const lvalue reference, so declval has to name List<int>&. With plain List<int> it
// would yield an rvalue, which cannot bind to this parameter, and the lookup would fail. The list
// comes back as it went in: a caller that passes 2 entries still has the same 2 entries
// afterwards, neither cleared nor added to.
auto QarnFramework::EquipShortcut::GetDefenceAttributeIDs(Foundation::List<int>& a0)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().GetDefenceAttributeIDs(
        std::declval<Foundation::List<int>&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().GetDefenceAttributeIDs(
        std::declval<Foundation::List<int>&>()))>("EquipShortcut.GetDefenceAttributeIDs");
}

// The number from here and the text from LevelFormatted are obtained separately, so a change to
// one does not carry over to the other.
auto QarnFramework::EquipShortcut::GetEquipmentLevel()
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().GetEquipmentLevel()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().GetEquipmentLevel())>(
        "EquipShortcut.GetEquipmentLevel");
}

// Does not guard against being run twice on the same shortcut, and does not call SetStartEffects;
// an order between the two would have to be set by the caller.
auto QarnFramework::EquipShortcut::InitDurability(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().InitDurability(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().InitDurability(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("EquipShortcut.InitDurability");
}

// No identifier is created or stored in this body, and a0 is not told of one; all that leaves the
// method is the value from Result.
auto QarnFramework::EquipShortcut::NewGUID(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().NewGUID(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().NewGUID(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("EquipShortcut.NewGUID");
}

// StatusValueChanged is not hooked up to a0 in this body, so calling this method does not by
// itself cause later calls to that one.
auto QarnFramework::EquipShortcut::RegisterStatusChanges(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().RegisterStatusChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().RegisterStatusChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("EquipShortcut.RegisterStatusChanges");
}

auto QarnFramework::EquipShortcut::SetStartEffects(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().SetStartEffects(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().SetStartEffects(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("EquipShortcut.SetStartEffects");
}

auto QarnFramework::EquipShortcut::Unequipped(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().Unequipped(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().Unequipped(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("EquipShortcut.Unequipped");
}

auto QarnFramework::EquipShortcut::LevelFormatted()
    -> decltype(std::declval<QarnFramework::EquipShortcut&>().LevelFormatted()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipShortcut&>().LevelFormatted())>(
        "EquipShortcut.LevelFormatted");
}

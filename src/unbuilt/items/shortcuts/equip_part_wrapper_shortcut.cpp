/*
 * Implements EquipPartWrapperShortcut by returning, from each method, Unbuilt::Result for that
 * method's declared return type and a label of the form class, dot, method. Nothing in these
 * bodies touches an object that the shortcut might wrap: there is no forwarding to another
 * shortcut and no member access. The quantity, price, copy and preview methods therefore share no
 * state here, and a call to one does not change what another passes on.
 */
#include "framework/items/shortcuts/equip_part_wrapper_shortcut.h"

#include "unbuilt/unbuilt.h"

// Zero and negative values of a0 take the same path as positive ones, because a0 is not tested or
// turned into text in this body.
auto QarnFramework::EquipPartWrapperShortcut::FormatQuantity(int a0)
    -> decltype(std::declval<QarnFramework::EquipPartWrapperShortcut&>().FormatQuantity(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipPartWrapperShortcut&>().FormatQuantity(
        std::declval<int>()))>("EquipPartWrapperShortcut.FormatQuantity");
}

// a0 has no effect on the call that is made: GetCopy(1) and GetCopy(99) both hand over the same
// label and the same result type.
auto QarnFramework::EquipPartWrapperShortcut::GetCopy(int a0)
    -> decltype(std::declval<QarnFramework::EquipPartWrapperShortcut&>().GetCopy(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipPartWrapperShortcut&>().GetCopy(
        std::declval<int>()))>("EquipPartWrapperShortcut.GetCopy");
}

auto QarnFramework::EquipPartWrapperShortcut::GetDrag(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::EquipPartWrapperShortcut&>().GetDrag(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipPartWrapperShortcut&>().GetDrag(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("EquipPartWrapperShortcut.GetDrag");
}

auto QarnFramework::EquipPartWrapperShortcut::GetLevelUpCostString(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::EquipPartWrapperShortcut&>().GetLevelUpCostString(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipPartWrapperShortcut&>().GetLevelUpCostString(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("EquipPartWrapperShortcut.GetLevelUpCostString");
}

// The two references have different element types, so the order of the declval arguments matters:
// it must follow a0 then a1 for the lookup to find this member.
auto QarnFramework::EquipPartWrapperShortcut::GetPreview(Foundation::Ref<QarnFramework::Combatant> a0,
                                                         Foundation::Ref<QarnFramework::PreviewSelection> a1)
    -> decltype(std::declval<QarnFramework::EquipPartWrapperShortcut&>().GetPreview(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::PreviewSelection>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipPartWrapperShortcut&>().GetPreview(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::PreviewSelection>>()))>("EquipPartWrapperShortcut.GetPreview");
}

// The argument is typed as the IShortcut interface, so a caller may pass another kind of shortcut.
// No cast or type test is made here, and an empty reference is not singled out.
auto QarnFramework::EquipPartWrapperShortcut::IsEqual(Foundation::Ref<QarnFramework::IShortcut> a0)
    -> decltype(std::declval<QarnFramework::EquipPartWrapperShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipPartWrapperShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("EquipPartWrapperShortcut.IsEqual");
}

// Independent of SetQuantity: neither body reads or writes a field, so the value given there does
// not travel through this pair.
auto QarnFramework::EquipPartWrapperShortcut::Quantity()
    -> decltype(std::declval<QarnFramework::EquipPartWrapperShortcut&>().Quantity()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipPartWrapperShortcut&>().Quantity())>(
        "EquipPartWrapperShortcut.Quantity");
}

auto QarnFramework::EquipPartWrapperShortcut::SellPrice(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::EquipPartWrapperShortcut&>().SellPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipPartWrapperShortcut&>().SellPrice(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("EquipPartWrapperShortcut.SellPrice");
}

// If the header declares this as void, the return statement still fits as long as Result<void> is
// itself void, because C++ lets a void function return a void expression.
auto QarnFramework::EquipPartWrapperShortcut::SetQuantity(int a0)
    -> decltype(std::declval<QarnFramework::EquipPartWrapperShortcut&>().SetQuantity(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipPartWrapperShortcut&>().SetQuantity(
        std::declval<int>()))>("EquipPartWrapperShortcut.SetQuantity");
}

// The label is a plain string that the compiler does not compare with the method name, so renaming
// Shown means editing the text by hand as well.
auto QarnFramework::EquipPartWrapperShortcut::Shown()
    -> decltype(std::declval<QarnFramework::EquipPartWrapperShortcut&>().Shown()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipPartWrapperShortcut&>().Shown())>(
        "EquipPartWrapperShortcut.Shown");
}

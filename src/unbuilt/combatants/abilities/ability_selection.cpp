/*
 * Holds out-of-class definitions for AbilitySelection and ActiveAbilitySelection, most of which
 * ignore their arguments and return what Unbuilt::Result yields for a result type and a
 * Class.Method label. SetData is the exception and passes its data object on to BaseData. Return
 * types are read back from the class declarations through decltype, so the header is the one place
 * where they are chosen.
 */
#include "framework/combatants/abilities/ability_selection.h"

#include "unbuilt/unbuilt.h"

// The trailing type asks what a GetPortrait(int) call on this class returns. It is unevaluated, so
// naming the method inside its own signature makes no call, and std::declval needs no real object.
auto QarnFramework::AbilitySelection::GetPortrait(int a0)
    -> decltype(std::declval<QarnFramework::AbilitySelection&>().GetPortrait(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilitySelection&>().GetPortrait(std::declval<int>()))>(
        "AbilitySelection.GetPortrait");
}

auto QarnFramework::ActiveAbilitySelection::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ActiveAbilitySelection&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The BaseData:: qualifier selects that version directly; an unqualified SetData(a0) would
    // come back to this method and recurse without end.
    BaseData::SetData(a0);
}

auto QarnFramework::AbilitySelection::CreateShortcut(QarnFramework::AbilityState a0)
    -> decltype(std::declval<QarnFramework::AbilitySelection&>().CreateShortcut(
        std::declval<QarnFramework::AbilityState>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilitySelection&>().CreateShortcut(
        std::declval<QarnFramework::AbilityState>()))>("AbilitySelection.CreateShortcut");
}

auto QarnFramework::AbilitySelection::CheckDropInteract(Foundation::Ref<QarnFramework::IShortcut> a0)
    -> decltype(std::declval<QarnFramework::AbilitySelection&>().CheckDropInteract(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilitySelection&>().CheckDropInteract(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("AbilitySelection.CheckDropInteract");
}

auto QarnFramework::AbilitySelection::Learn(Foundation::Ref<QarnFramework::Combatant> a0, bool a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::AbilitySelection&>().Learn(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilitySelection&>().Learn(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>()))>("AbilitySelection.Learn");
}

// Same parameter as AbilitySelection::CreateShortcut, but the type is looked up on
// ActiveAbilitySelection and the label carries that class name, which keeps the two apart.
auto QarnFramework::ActiveAbilitySelection::CreateShortcut(QarnFramework::AbilityState a0)
    -> decltype(std::declval<QarnFramework::ActiveAbilitySelection&>().CreateShortcut(
        std::declval<QarnFramework::AbilityState>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveAbilitySelection&>().CreateShortcut(
        std::declval<QarnFramework::AbilityState>()))>("ActiveAbilitySelection.CreateShortcut");
}

#include "framework/combatants/abilities/ability_selection.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::AbilitySelection::GetPortrait(int a0)
    -> decltype(std::declval<QarnFramework::AbilitySelection&>().GetPortrait(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilitySelection&>().GetPortrait(std::declval<int>()))>(
        "AbilitySelection.GetPortrait");
}

auto QarnFramework::ActiveAbilitySelection::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ActiveAbilitySelection&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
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

/*
 * Covers three related types, Ability, AbilityLevel and AbilityType, along two routes. The SetData
 * methods hand their DataObject to a base class, while the text, info and type queries return
 * whatever Unbuilt::Result gives for their declared type and label. The queries don't read
 * anything that SetData received, so this code sets no order between loading and asking.
 */
#include "framework/combatants/abilities/ability.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Ability::GetDescription() -> decltype(std::declval<QarnFramework::Ability&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Ability&>().GetDescription())>(
        "Ability.GetDescription");
}

auto QarnFramework::Ability::GetIconTextCode() -> decltype(std::declval<QarnFramework::Ability&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Ability&>().GetIconTextCode())>(
        "Ability.GetIconTextCode");
}

// The one query here that takes an argument; a0 is not dereferenced, so a null Combatant causes no
// failure in this body itself.
auto QarnFramework::Ability::GetInfo(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Ability&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Ability&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Ability.GetInfo");
}

auto QarnFramework::Ability::GetTypeContent() -> decltype(std::declval<QarnFramework::Ability&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Ability&>().GetTypeContent())>(
        "Ability.GetTypeContent");
}

auto QarnFramework::Ability::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Ability&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Goes to BaseLanguageData, while AbilityLevel below goes to BaseData. Naming BaseData here
    // would bypass whatever BaseLanguageData::SetData adds.
    BaseLanguageData::SetData(a0);
}

auto QarnFramework::Ability::TypeID() -> decltype(std::declval<QarnFramework::Ability&>().TypeID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Ability&>().TypeID())>("Ability.TypeID");
}

auto QarnFramework::AbilityLevel::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::AbilityLevel&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Has no return statement, so any result of the base call is dropped.
    BaseData::SetData(a0);
}

auto QarnFramework::AbilityType::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::AbilityType&>().GetIconTextCode()) {
    // Ability has a method of the same name; the "AbilityType." prefix keeps the two labels apart.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityType&>().GetIconTextCode())>(
        "AbilityType.GetIconTextCode");
}

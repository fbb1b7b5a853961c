#include "framework/menu/core/combatant_information_display.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BaseCombatantInformationDisplay::GetBestiaryPage(Foundation::Ref<QarnFramework::IChoice> a0,
                                                                     Foundation::Ref<QarnFramework::Combatant> a1,
                                                                     int a2, int a3, bool a4)
    -> decltype(std::declval<QarnFramework::BaseCombatantInformationDisplay&>().GetBestiaryPage(
        std::declval<Foundation::Ref<QarnFramework::IChoice>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseCombatantInformationDisplay&>().GetBestiaryPage(
        std::declval<Foundation::Ref<QarnFramework::IChoice>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>(),
        std::declval<bool>()))>("BaseCombatantInformationDisplay.GetBestiaryPage");
}

auto QarnFramework::BaseCombatantInformationDisplay::UpdateBestiaryPage(
    Foundation::Ref<QarnFramework::GUIBoxContent> a0, Foundation::Ref<QarnFramework::IChoice> a1,
    Foundation::Ref<QarnFramework::Combatant> a2, int a3, int a4)
    -> decltype(std::declval<QarnFramework::BaseCombatantInformationDisplay&>().UpdateBestiaryPage(
        std::declval<Foundation::Ref<QarnFramework::GUIBoxContent>>(),
        std::declval<Foundation::Ref<QarnFramework::IChoice>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseCombatantInformationDisplay&>().UpdateBestiaryPage(
        std::declval<Foundation::Ref<QarnFramework::GUIBoxContent>>(),
        std::declval<Foundation::Ref<QarnFramework::IChoice>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>()))>(
        "BaseCombatantInformationDisplay.UpdateBestiaryPage");
}

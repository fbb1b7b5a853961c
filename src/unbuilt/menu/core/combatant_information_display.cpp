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

auto QarnFramework::BaseCombatantInformationDisplay::GetPage(Foundation::Ref<QarnFramework::IChoice> a0,
                                                             Foundation::Ref<QarnFramework::Combatant> a1, int a2)
    -> decltype(std::declval<QarnFramework::BaseCombatantInformationDisplay&>().GetPage(
        std::declval<Foundation::Ref<QarnFramework::IChoice>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseCombatantInformationDisplay&>().GetPage(
        std::declval<Foundation::Ref<QarnFramework::IChoice>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>()))>(
        "BaseCombatantInformationDisplay.GetPage");
}

auto QarnFramework::BaseCombatantInformationDisplay::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BaseCombatantInformationDisplay&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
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

auto QarnFramework::BaseCombatantInformationDisplay::UpdatePage(Foundation::Ref<QarnFramework::DialogueContent> a0,
                                                                Foundation::Ref<QarnFramework::Combatant> a1, int a2)
    -> decltype(std::declval<QarnFramework::BaseCombatantInformationDisplay&>().UpdatePage(
        std::declval<Foundation::Ref<QarnFramework::DialogueContent>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseCombatantInformationDisplay&>().UpdatePage(
        std::declval<Foundation::Ref<QarnFramework::DialogueContent>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>()))>(
        "BaseCombatantInformationDisplay.UpdatePage");
}

auto QarnFramework::CombatantInformationDisplay::GetPage(Foundation::Ref<QarnFramework::IChoice> a0,
                                                         Foundation::Ref<QarnFramework::Combatant> a1, int a2)
    -> decltype(std::declval<QarnFramework::CombatantInformationDisplay&>().GetPage(
        std::declval<Foundation::Ref<QarnFramework::IChoice>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantInformationDisplay&>().GetPage(
        std::declval<Foundation::Ref<QarnFramework::IChoice>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>()))>(
        "CombatantInformationDisplay.GetPage");
}

auto QarnFramework::CombatantInformationDisplay::UpdatePage(Foundation::Ref<QarnFramework::DialogueContent> a0,
                                                            Foundation::Ref<QarnFramework::Combatant> a1, int a2)
    -> decltype(std::declval<QarnFramework::CombatantInformationDisplay&>().UpdatePage(
        std::declval<Foundation::Ref<QarnFramework::DialogueContent>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantInformationDisplay&>().UpdatePage(
        std::declval<Foundation::Ref<QarnFramework::DialogueContent>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>()))>(
        "CombatantInformationDisplay.UpdatePage");
}

auto QarnFramework::CombatantPage::GetCombatantPage(Foundation::Ref<QarnFramework::IChoice> a0,
                                                    Foundation::Ref<QarnFramework::Combatant> a1,
                                                    Foundation::Ref<QarnFramework::IPortrait> a2) const
    -> decltype(std::declval<const QarnFramework::CombatantPage&>().GetCombatantPage(
        std::declval<Foundation::Ref<QarnFramework::IChoice>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IPortrait>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::CombatantPage&>().GetCombatantPage(
        std::declval<Foundation::Ref<QarnFramework::IChoice>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IPortrait>>()))>("CombatantPage.GetCombatantPage");
}

auto QarnFramework::CombatantPage::UpdateCombatantPage(Foundation::Ref<QarnFramework::DialogueContent> a0,
                                                       Foundation::Ref<QarnFramework::Combatant> a1,
                                                       Foundation::Ref<QarnFramework::IPortrait> a2) const
    -> decltype(std::declval<const QarnFramework::CombatantPage&>().UpdateCombatantPage(
        std::declval<Foundation::Ref<QarnFramework::DialogueContent>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IPortrait>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::CombatantPage&>().UpdateCombatantPage(
        std::declval<Foundation::Ref<QarnFramework::DialogueContent>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IPortrait>>()))>("CombatantPage.UpdateCombatantPage");
}

auto QarnFramework::CombatantListInformationDisplay::GetPage(
    Foundation::Ref<QarnFramework::IChoice> a0, Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a1,
    int a2)
    -> decltype(std::declval<QarnFramework::CombatantListInformationDisplay&>().GetPage(
        std::declval<Foundation::Ref<QarnFramework::IChoice>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantListInformationDisplay&>().GetPage(
        std::declval<Foundation::Ref<QarnFramework::IChoice>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<int>()))>(
        "CombatantListInformationDisplay.GetPage");
}

auto QarnFramework::CombatantListInformationDisplay::UpdatePage(
    Foundation::Ref<QarnFramework::DialogueContent> a0,
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a1, int a2)
    -> decltype(std::declval<QarnFramework::CombatantListInformationDisplay&>().UpdatePage(
        std::declval<Foundation::Ref<QarnFramework::DialogueContent>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantListInformationDisplay&>().UpdatePage(
        std::declval<Foundation::Ref<QarnFramework::DialogueContent>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<int>()))>(
        "CombatantListInformationDisplay.UpdatePage");
}

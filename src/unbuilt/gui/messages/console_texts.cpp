#include "framework/gui/messages/console_texts.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ConsoleTextCombatant::Print(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ConsoleTextCombatant&>().Print(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ConsoleTextCombatant&>().Print(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ConsoleTextCombatant.Print");
}

auto QarnFramework::ConsoleTextStatusValue::Print(Foundation::Ref<QarnFramework::Combatant> a0,
                                                  Foundation::Ref<QarnFramework::StatusValueSetting> a1, int a2)
    -> decltype(std::declval<QarnFramework::ConsoleTextStatusValue&>().Print(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::StatusValueSetting>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ConsoleTextStatusValue&>().Print(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::StatusValueSetting>>(), std::declval<int>()))>(
        "ConsoleTextStatusValue.Print");
}

#include "framework/gui/messages/console_texts.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ConsoleTextCombatant::Print(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ConsoleTextCombatant&>().Print(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ConsoleTextCombatant&>().Print(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ConsoleTextCombatant.Print");
}

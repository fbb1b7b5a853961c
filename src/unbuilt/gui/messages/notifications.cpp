#include "framework/gui/messages/notifications.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CombatantNotification::Show(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantNotification&>().Show(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantNotification&>().Show(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantNotification.Show");
}

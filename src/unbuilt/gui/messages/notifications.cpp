/*
 * Passes combatant and AI notification requests to Unbuilt::Result. The two AI methods have
 * parallel shapes but take different Ref types, a behaviour or a ruleset, and neither calls
 * CombatantNotification::Show.
 */
#include "framework/gui/messages/notifications.h"

#include "unbuilt/unbuilt.h"

// A null combatant is not filtered out here; a0 is not dereferenced in this body.
auto QarnFramework::CombatantNotification::Show(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantNotification&>().Show(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantNotification&>().Show(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantNotification.Show");
}

// The int beside the behaviour is passed by value and not checked against any range.
auto QarnFramework::AINotification::ShowBehaviour(Foundation::Ref<QarnFramework::AIBehaviour> a0, int a1)
    -> decltype(std::declval<QarnFramework::AINotification&>().ShowBehaviour(
        std::declval<Foundation::Ref<QarnFramework::AIBehaviour>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AINotification&>().ShowBehaviour(
        std::declval<Foundation::Ref<QarnFramework::AIBehaviour>>(), std::declval<int>()))>(
        "AINotification.ShowBehaviour");
}

// Kept apart from ShowBehaviour by name as well as by type, so a call cannot reach the wrong one
// through overload resolution.
auto QarnFramework::AINotification::ShowRuleset(Foundation::Ref<QarnFramework::AIRuleset> a0, int a1)
    -> decltype(std::declval<QarnFramework::AINotification&>().ShowRuleset(
        std::declval<Foundation::Ref<QarnFramework::AIRuleset>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AINotification&>().ShowRuleset(
        std::declval<Foundation::Ref<QarnFramework::AIRuleset>>(), std::declval<int>()))>("AINotification.ShowRuleset");
}

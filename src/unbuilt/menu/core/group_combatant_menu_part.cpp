/*
 * Both methods of GroupCombatantMenuPart hand their work to Unbuilt::Result, giving it their own
 * return type as the template argument and a "Class.Method" label as the sole runtime argument;
 * neither reads or changes a member of the part.
 */
#include "framework/menu/core/group_combatant_menu_part.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Menu::Parts::GroupCombatantMenuPart::NewPage()
    -> decltype(std::declval<QarnFramework::Menu::Parts::GroupCombatantMenuPart&>().NewPage()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::GroupCombatantMenuPart&>().NewPage())>(
        "GroupCombatantMenuPart.NewPage");
}

// a0 stops at the signature: the call below receives just the label, so the same path runs
// whatever content is passed in.
auto QarnFramework::Menu::Parts::GroupCombatantMenuPart::UpdatePage(Foundation::Ref<QarnFramework::DialogueContent> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::GroupCombatantMenuPart&>().UpdatePage(
        std::declval<Foundation::Ref<QarnFramework::DialogueContent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::GroupCombatantMenuPart&>().UpdatePage(
        std::declval<Foundation::Ref<QarnFramework::DialogueContent>>()))>("GroupCombatantMenuPart.UpdatePage");
}

/*
 * Defines data loading for BaseHUDClickAction and the Perform methods of two click actions.
 * SetData hands its DataObject to BaseData::SetData, while each Perform returns Unbuilt::Result
 * under its own label.
 */
#include "framework/hud/core/hud_click_action.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BaseHUDClickAction::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BaseHUDClickAction&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Dropping the BaseData qualifier would make this method call itself.
    BaseData::SetData(a0);
}

auto QarnFramework::HUDClickAction::Perform(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::HUDClickAction&>().Perform(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HUDClickAction&>().Perform(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("HUDClickAction.Perform");
}

// Has the same parameter as HUDClickAction::Perform but does not call it, so a change to one body
// does not reach the other.
auto QarnFramework::HUDCombatantClickAction::Perform(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::HUDCombatantClickAction&>().Perform(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HUDCombatantClickAction&>().Perform(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("HUDCombatantClickAction.Perform");
}

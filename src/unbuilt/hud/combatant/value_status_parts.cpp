/*
 * Defines GetValue for four HUD value classes: ActionTimeHUD, DelayTimeHUD, InventorySpaceHUD and
 * TimebarHUD. They share one signature, a combatant plus two float references, and each returns
 * Unbuilt::Result for its own return type and label. No state is shared between them.
 */
#include "framework/hud/combatant/value_status_parts.h"

#include "unbuilt/unbuilt.h"

// Both floats are non-const references, so the caller must supply variables, and since they have
// the same type, a swapped pair still compiles.
auto QarnFramework::ActionTimeHUD::GetValue(Foundation::Ref<QarnFramework::Combatant> a0, float& a1, float& a2)
    -> decltype(std::declval<QarnFramework::ActionTimeHUD&>().GetValue(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<float&>(), std::declval<float&>())) {
    // a1 and a2 are not assigned here: a caller that passes variables holding 0 and 1 still has 0
    // and 1 in them afterwards.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionTimeHUD&>().GetValue(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<float&>(), std::declval<float&>()))>(
        "ActionTimeHUD.GetValue");
}

auto QarnFramework::DelayTimeHUD::GetValue(Foundation::Ref<QarnFramework::Combatant> a0, float& a1, float& a2)
    -> decltype(std::declval<QarnFramework::DelayTimeHUD&>().GetValue(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<float&>(), std::declval<float&>())) {
    // The class is named in the decltype as well as in the label; with another class left in the
    // decltype, the code could still compile while taking its return type from the wrong
    // declaration.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DelayTimeHUD&>().GetValue(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<float&>(), std::declval<float&>()))>(
        "DelayTimeHUD.GetValue");
}

auto QarnFramework::InventorySpaceHUD::GetValue(Foundation::Ref<QarnFramework::Combatant> a0, float& a1, float& a2)
    -> decltype(std::declval<QarnFramework::InventorySpaceHUD&>().GetValue(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<float&>(), std::declval<float&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InventorySpaceHUD&>().GetValue(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<float&>(), std::declval<float&>()))>(
        "InventorySpaceHUD.GetValue");
}

auto QarnFramework::TimebarHUD::GetValue(Foundation::Ref<QarnFramework::Combatant> a0, float& a1, float& a2)
    -> decltype(std::declval<QarnFramework::TimebarHUD&>().GetValue(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<float&>(), std::declval<float&>())) {
    // The combatant handle is not dereferenced in this body, so an empty handle takes the same
    // path as a filled one.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TimebarHUD&>().GetValue(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<float&>(), std::declval<float&>()))>(
        "TimebarHUD.GetValue");
}

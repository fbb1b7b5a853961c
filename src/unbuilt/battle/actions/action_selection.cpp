/*
 * Defines two `GetAction` overloads and `ShowTooltip` of `ActionSelection`, which return what
 * `Unbuilt::Result` gives for their declared return type and name. They do not look at the
 * combatant, the flags or the selection itself, and they do not call one another.
 */
#include "framework/battle/actions/action_selection.h"

#include "unbuilt/unbuilt.h"

// The four flags share one type, so the compiler would not notice two of them swapped by a caller.
auto QarnFramework::ActionSelection::GetAction(Foundation::Ref<QarnFramework::Combatant> a0, bool a1, bool a2, bool a3,
                                               bool a4)
    -> decltype(std::declval<QarnFramework::ActionSelection&>().GetAction(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionSelection&>().GetAction(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>()))>("ActionSelection.GetAction");
}

// The first argument is a non-const reference, so its `declval` needs the `&` to count as a
// variable. The body does not assign it: the caller's action stays what it was before the call.
// The text is the same as for the shorter overload.
auto QarnFramework::ActionSelection::GetAction(Foundation::Ref<QarnFramework::BaseAction>& a0,
                                               Foundation::Ref<QarnFramework::Combatant> a1, bool a2, bool a3, bool a4,
                                               Foundation::Ref<QarnFramework::ControlMapTargeting> a5, bool a6)
    -> decltype(std::declval<QarnFramework::ActionSelection&>().GetAction(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<Foundation::Ref<QarnFramework::ControlMapTargeting>>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionSelection&>().GetAction(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<Foundation::Ref<QarnFramework::ControlMapTargeting>>(),
        std::declval<bool>()))>("ActionSelection.GetAction");
}

// The float stands between the combatant and the flag, and the `declval` arguments follow that
// order; its value is not used here.
auto QarnFramework::ActionSelection::ShowTooltip(Foundation::Ref<QarnFramework::Combatant> a0, float a1, bool a2)
    -> decltype(std::declval<QarnFramework::ActionSelection&>().ShowTooltip(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<float>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionSelection&>().ShowTooltip(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<float>(), std::declval<bool>()))>(
        "ActionSelection.ShowTooltip");
}

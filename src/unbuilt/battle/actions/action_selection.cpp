#include "framework/battle/actions/action_selection.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ActionSelection::GetAction(Foundation::Ref<QarnFramework::Combatant> a0, bool a1, bool a2, bool a3,
                                               bool a4)
    -> decltype(std::declval<QarnFramework::ActionSelection&>().GetAction(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionSelection&>().GetAction(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>()))>("ActionSelection.GetAction");
}

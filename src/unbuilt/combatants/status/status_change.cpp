/*
 * Routes the cost texts for abilities and items to Unbuilt::Result. The two methods take the same
 * kinds of arguments except for the shortcut type, and neither calls the other or a shared helper,
 * so a change to their common parameters has to be made in both.
 */
#include "framework/combatants/status/status_change.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::StatusChange::GetAbilityCostText(Foundation::Ref<QarnFramework::Combatant> a0,
                                                     Foundation::Ref<QarnFramework::AbilityShortcut> a1, float a2,
                                                     Foundation::Ref<QarnFramework::VariableHandler> a3,
                                                     Foundation::Ref<QarnFramework::SelectedDataHandler> a4)
    -> decltype(std::declval<QarnFramework::StatusChange&>().GetAbilityCostText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::AbilityShortcut>>(), std::declval<float>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>())) {
    // The five declval arguments follow the parameter order: combatant, ability shortcut, float,
    // variable handler, selected data handler. They are used for type lookup only and never
    // evaluated, so no shortcut or handler is touched by them. A parameter added to the signature
    // has to be added here and in the trailing return type as well.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusChange&>().GetAbilityCostText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::AbilityShortcut>>(), std::declval<float>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>()))>("StatusChange.GetAbilityCostText");
}

auto QarnFramework::StatusChange::GetItemCostText(Foundation::Ref<QarnFramework::Combatant> a0,
                                                  Foundation::Ref<QarnFramework::ItemShortcut> a1, float a2,
                                                  Foundation::Ref<QarnFramework::VariableHandler> a3,
                                                  Foundation::Ref<QarnFramework::SelectedDataHandler> a4)
    -> decltype(std::declval<QarnFramework::StatusChange&>().GetItemCostText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::ItemShortcut>>(), std::declval<float>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>())) {
    // An ItemShortcut takes the place of the AbilityShortcut, and the label differs to match. The
    // float in a2 is not multiplied into anything here, and no text is put together in this
    // method.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusChange&>().GetItemCostText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::ItemShortcut>>(), std::declval<float>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>()))>("StatusChange.GetItemCostText");
}

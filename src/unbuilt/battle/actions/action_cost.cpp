/*
 * Defines the two `GetCost` overloads of `ActionCost`, each of which asks `Unbuilt::Result` for a
 * value of its own declared return type. Neither calls the other, and neither reads the combatant
 * or the handlers.
 */
#include "framework/battle/actions/action_cost.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ActionCost::GetCost(Foundation::Ref<QarnFramework::Combatant> a0,
                                        Foundation::Ref<QarnFramework::VariableHandler> a1,
                                        Foundation::Ref<QarnFramework::SelectedDataHandler> a2)
    -> decltype(std::declval<QarnFramework::ActionCost&>().GetCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionCost&>().GetCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>()))>("ActionCost.GetCost");
}

// The single `declval` argument selects this overload, so its return type may differ from that of
// the longer one. Both pass the same text, which therefore does not tell them apart.
auto QarnFramework::ActionCost::GetCost(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ActionCost&>().GetCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionCost&>().GetCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ActionCost.GetCost");
}

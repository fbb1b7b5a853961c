/*
 * Defines methods of two classes, `ActionResultsPredetermined` and `ActionResults`, in one common
 * form: the declared return type and a text of class and method go to `Unbuilt::Result`, whose
 * result is returned. No results are stored or looked up in these bodies, so what one method is
 * given does not reach another.
 */
#include "framework/battle/actions/action_results.h"

#include "unbuilt/unbuilt.h"

// Both arguments are taken by value and not kept, so nothing of them outlives the call through
// this body.
auto QarnFramework::ActionResultsPredetermined::Add(Foundation::Ref<QarnFramework::Combatant> a0,
                                                    QarnFramework::CombatantBattleActionResult a1)
    -> decltype(std::declval<QarnFramework::ActionResultsPredetermined&>().Add(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<QarnFramework::CombatantBattleActionResult>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionResultsPredetermined&>().Add(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<QarnFramework::CombatantBattleActionResult>()))>("ActionResultsPredetermined.Add");
}

// Takes the result first and the number second. Both `decltype` expressions repeat that order,
// since they have to form a valid call.
auto QarnFramework::ActionResultsPredetermined::Change(QarnFramework::CombatantBattleActionResult a0, int a1)
    -> decltype(std::declval<QarnFramework::ActionResultsPredetermined&>().Change(
        std::declval<QarnFramework::CombatantBattleActionResult>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionResultsPredetermined&>().Change(
        std::declval<QarnFramework::CombatantBattleActionResult>(), std::declval<int>()))>(
        "ActionResultsPredetermined.Change");
}

auto QarnFramework::ActionResultsPredetermined::Clear()
    -> decltype(std::declval<QarnFramework::ActionResultsPredetermined&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionResultsPredetermined&>().Clear())>(
        "ActionResultsPredetermined.Clear");
}

// Does not ask `HasResult` first, and `a0` has no influence on what is returned.
auto QarnFramework::ActionResultsPredetermined::GetResult(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ActionResultsPredetermined&>().GetResult(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionResultsPredetermined&>().GetResult(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ActionResultsPredetermined.GetResult");
}

auto QarnFramework::ActionResultsPredetermined::HasResult(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ActionResultsPredetermined&>().HasResult(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionResultsPredetermined&>().HasResult(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ActionResultsPredetermined.HasResult");
}

// The text starts with `ActionResults` from here on, as the class changes; it has to follow the
// class that the method belongs to.
auto QarnFramework::ActionResults::AddCounter(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ActionResults&>().AddCounter(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionResults&>().AddCounter(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ActionResults.AddCounter");
}

// The list is a reference that may be written to, but this body leaves it as the caller passed it.
// The `&` inside `declval` is needed: without it the expression would be a temporary, which cannot
// bind to a non-const reference.
auto QarnFramework::ActionResults::GetCounter(Foundation::List<Foundation::Ref<QarnFramework::Combatant>>& a0)
    -> decltype(std::declval<QarnFramework::ActionResults&>().GetCounter(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionResults&>().GetCounter(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>()))>("ActionResults.GetCounter");
}

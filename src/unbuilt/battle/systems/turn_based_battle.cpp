/*
 * Defines members of TurnBasedBattle and of TurnBasedOrderChanges. Most return through
 * Unbuilt::Result, giving it a return type and a name string while their arguments stay unused.
 * The two SetData members instead forward their object: the battle's goes to ActionPointBattle and
 * on to SequencedBattle, the order changes' goes directly to BaseData. No body here calls from one
 * class into the other, and no turn order is read or written in them.
 */
#include "framework/battle/systems/turn_based_battle.h"

#include "unbuilt/unbuilt.h"

// PhaseBattle has the same member with the same parameter, but neither definition refers to the
// other, so behaviour common to both has to be added in two places.
auto QarnFramework::TurnBasedBattle::ActionAdded(Foundation::Ref<QarnFramework::BaseAction> a0)
    -> decltype(std::declval<QarnFramework::TurnBasedBattle&>().ActionAdded(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TurnBasedBattle&>().ActionAdded(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("TurnBasedBattle.ActionAdded");
}

// ActionFinished and ActionAdded do not call each other or keep a count, so nothing in these
// bodies requires an action to be added before it is finished.
auto QarnFramework::TurnBasedBattle::ActionFinished(Foundation::Ref<QarnFramework::BaseAction> a0)
    -> decltype(std::declval<QarnFramework::TurnBasedBattle&>().ActionFinished(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TurnBasedBattle&>().ActionFinished(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("TurnBasedBattle.ActionFinished");
}

auto QarnFramework::TurnBasedBattle::BattleMenuCanceled(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::TurnBasedBattle&>().BattleMenuCanceled(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TurnBasedBattle&>().BattleMenuCanceled(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("TurnBasedBattle.BattleMenuCanceled");
}

// The two combatants are distinguished by position alone. Swapping them compiles and leads to the
// same call here, so a mix-up at a call site would give no sign.
auto QarnFramework::TurnBasedBattle::CombatantChanged(Foundation::Ref<QarnFramework::Combatant> a0,
                                                      Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::TurnBasedBattle&>().CombatantChanged(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TurnBasedBattle&>().CombatantChanged(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("TurnBasedBattle.CombatantChanged");
}

// This member and RemoveFromOrder touch no common list in their bodies. Joining twice, or removing
// a combatant that never joined, therefore meets no check here.
auto QarnFramework::TurnBasedBattle::CombatantJoinTurnOrder(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::TurnBasedBattle&>().CombatantJoinTurnOrder(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TurnBasedBattle&>().CombatantJoinTurnOrder(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("TurnBasedBattle.CombatantJoinTurnOrder");
}

// The body does not call RemoveFromOrder, so leaving the group and leaving the order are separate
// calls as far as this definition goes.
auto QarnFramework::TurnBasedBattle::CombatantLeftBattleGroup(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::TurnBasedBattle&>().CombatantLeftBattleGroup(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TurnBasedBattle&>().CombatantLeftBattleGroup(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("TurnBasedBattle.CombatantLeftBattleGroup");
}

// The query uses float to match a1 exactly. A double or int argument would also convert, but if
// overloads were added it could select a different one and change the type returned. a1 itself is
// not checked, so negative, zero and NaN values follow the same path.
auto QarnFramework::TurnBasedBattle::OrderChange(Foundation::Ref<QarnFramework::Combatant> a0, float a1)
    -> decltype(std::declval<QarnFramework::TurnBasedBattle&>().OrderChange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TurnBasedBattle&>().OrderChange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<float>()))>(
        "TurnBasedBattle.OrderChange");
}

// The return type is looked up on TurnBasedBattle, even though ActiveTimeBattle, PhaseBattle and
// RealTimeBattle also define this name, so the declarations may differ without affecting one
// another.
auto QarnFramework::TurnBasedBattle::PerformNextActionNow()
    -> decltype(std::declval<QarnFramework::TurnBasedBattle&>().PerformNextActionNow()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TurnBasedBattle&>().PerformNextActionNow())>(
        "TurnBasedBattle.PerformNextActionNow");
}

auto QarnFramework::TurnBasedBattle::RemoveFromOrder(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::TurnBasedBattle&>().RemoveFromOrder(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TurnBasedBattle&>().RemoveFromOrder(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("TurnBasedBattle.RemoveFromOrder");
}

auto QarnFramework::TurnBasedBattle::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::TurnBasedBattle&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // One call on a TurnBasedBattle passes through three levels with the same a0: this member,
    // ActionPointBattle::SetData, then SequencedBattle::SetData. Each step names the next class
    // explicitly; an unqualified call would come back to this function, and naming a class higher
    // up would leave out the levels between.
    ActionPointBattle::SetData(a0);
}

// No SetData call is made from here, so loading the settings and starting the battle remain
// separate steps for the caller.
auto QarnFramework::TurnBasedBattle::StartBattle(bool a0)
    -> decltype(std::declval<QarnFramework::TurnBasedBattle&>().StartBattle(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TurnBasedBattle&>().StartBattle(std::declval<bool>()))>(
        "TurnBasedBattle.StartBattle");
}

// Tick starts no action by itself in this body: PerformNextActionNow is not called from it.
auto QarnFramework::TurnBasedBattle::Tick() -> decltype(std::declval<QarnFramework::TurnBasedBattle&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TurnBasedBattle&>().Tick())>("TurnBasedBattle.Tick");
}

auto QarnFramework::TurnBasedOrderChanges::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::TurnBasedOrderChanges&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // TurnBasedOrderChanges goes directly to BaseData and not through the battle classes, so a
    // change to TurnBasedBattle::SetData has no effect on it.
    BaseData::SetData(a0);
}

// Preview takes the four arguments of Use, in the same order, behind a leading StatusPreview.
// Positions therefore shift by one: a1 here corresponds to a0 in Use, a2 to a1, a3 to a2 and a4 to
// a3. Check this when moving code between the two, because a1 and a2 share a type and an
// off-by-one between them would still compile.
auto QarnFramework::TurnBasedOrderChanges::Preview(Foundation::Ref<QarnFramework::StatusPreview> a0,
                                                   Foundation::Ref<QarnFramework::Combatant> a1,
                                                   Foundation::Ref<QarnFramework::Combatant> a2,
                                                   Foundation::Ref<QarnFramework::VariableHandler> a3,
                                                   Foundation::Ref<QarnFramework::SelectedDataHandler> a4)
    -> decltype(std::declval<QarnFramework::TurnBasedOrderChanges&>().Preview(
        std::declval<Foundation::Ref<QarnFramework::StatusPreview>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>())) {
    // Five declval entries are needed, one for each parameter in order. The list must agree with
    // the one in the trailing type above, or the type requested could differ from the type
    // returned.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TurnBasedOrderChanges&>().Preview(
        std::declval<Foundation::Ref<QarnFramework::StatusPreview>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>()))>("TurnBasedOrderChanges.Preview");
}

// Use does not call Preview, and Preview does not call Use, so neither depends on the other having
// run first. The first two parameters are both combatants and are told apart only by their order.
auto QarnFramework::TurnBasedOrderChanges::Use(Foundation::Ref<QarnFramework::Combatant> a0,
                                               Foundation::Ref<QarnFramework::Combatant> a1,
                                               Foundation::Ref<QarnFramework::VariableHandler> a2,
                                               Foundation::Ref<QarnFramework::SelectedDataHandler> a3)
    -> decltype(std::declval<QarnFramework::TurnBasedOrderChanges&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>())) {
    // The handlers in a2 and a3 appear only as types in the query; the objects themselves are
    // neither read nor changed by this statement.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TurnBasedOrderChanges&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>()))>("TurnBasedOrderChanges.Use");
}

// This is a TurnBasedBattle member although it follows those of TurnBasedOrderChanges. The order
// of definitions outside a class has no effect, because the class declaration has already
// introduced the name.
auto QarnFramework::TurnBasedBattle::GetTurnCalculation(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::TurnBasedBattle&>().GetTurnCalculation(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TurnBasedBattle&>().GetTurnCalculation(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("TurnBasedBattle.GetTurnCalculation");
}

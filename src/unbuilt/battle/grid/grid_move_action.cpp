/*
 * Answers the GridMoveAction methods by handing a "Class.Method" label to Unbuilt::Result, which
 * decides what the caller gets back. The return types are read from the class declaration through
 * decltype, so if CanUse() is declared bool, its call becomes Unbuilt::Result<bool>. Since
 * decltype does not evaluate its operand, the self-calls written inside it do not run and cannot
 * recurse. No argument is passed on and no member is read or written in these bodies.
 */
#include "framework/battle/grid/grid_move_action.h"

#include "unbuilt/unbuilt.h"

// With a type after the arrow, auto is not return type deduction: the expression there fixes the
// type. The body repeats the same expression so that the returned value needs no conversion, which
// means the two must be edited together.
auto QarnFramework::GridMoveAction::ActionAdded()
    -> decltype(std::declval<QarnFramework::GridMoveAction&>().ActionAdded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveAction&>().ActionAdded())>(
        "GridMoveAction.ActionAdded");
}

auto QarnFramework::GridMoveAction::ActionEndSetup()
    -> decltype(std::declval<QarnFramework::GridMoveAction&>().ActionEndSetup()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveAction&>().ActionEndSetup())>(
        "GridMoveAction.ActionEndSetup");
}

auto QarnFramework::GridMoveAction::ActionStartSetup()
    -> decltype(std::declval<QarnFramework::GridMoveAction&>().ActionStartSetup()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveAction&>().ActionStartSetup())>(
        "GridMoveAction.ActionStartSetup");
}

// The callback in a4 is neither invoked nor handed on here, so no ActionResults reach the caller
// through it from this body. The declval arguments mirror the parameter list because they select
// the overload whose return type is used.
auto QarnFramework::GridMoveAction::Calculate(
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a0, float a1, bool a2,
    Foundation::Ref<Engine::WorldObject> a3,
    Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const& a4)
    -> decltype(std::declval<QarnFramework::GridMoveAction&>().Calculate(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<float>(),
        std::declval<bool>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveAction&>().Calculate(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<float>(),
        std::declval<bool>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::ActionResults>)> const&>()))>(
        "GridMoveAction.Calculate");
}

auto QarnFramework::GridMoveAction::CanUse() -> decltype(std::declval<QarnFramework::GridMoveAction&>().CanUse()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveAction&>().CanUse())>("GridMoveAction.CanUse");
}

// a0 does not take part in the call, so each ActionType value follows the same path.
auto QarnFramework::GridMoveAction::IsType(QarnFramework::ActionType a0)
    -> decltype(std::declval<QarnFramework::GridMoveAction&>().IsType(std::declval<QarnFramework::ActionType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveAction&>().IsType(
        std::declval<QarnFramework::ActionType>()))>("GridMoveAction.IsType");
}

auto QarnFramework::GridMoveAction::Shortcut() -> decltype(std::declval<QarnFramework::GridMoveAction&>().Shortcut()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveAction&>().Shortcut())>(
        "GridMoveAction.Shortcut");
}

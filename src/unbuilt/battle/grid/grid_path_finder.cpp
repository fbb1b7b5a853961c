/*
 * Gives GridPathFinder its reach, cost, range and path queries by sending them to Unbuilt::Result,
 * each under its own label, while construction is passed to Managed. The queries do not call one
 * another here: CanReach does not trigger CreateMoveRange, and GetPath does not consult the cost
 * methods. Nor do they store anything in the finder, so these bodies impose no order of calls
 * among themselves. The typed declval arguments in each signature exist only at compile time, to
 * look up the declared return type.
 */
#include "framework/battle/grid/grid_path_finder.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GridPathFinder::OnConstructed()
    -> decltype(std::declval<QarnFramework::GridPathFinder&>().OnConstructed()) {
    // The qualified call runs the Managed step of construction. Without it this override would
    // hide that step, and without the qualifier it would call itself.
    Managed::OnConstructed();
}

// a5 and a6 have the same type, as do the bools a2 and a3, so swapping either pair at a call site
// still compiles. The optionals are taken by const reference: an existing optional is borrowed for
// the call, while a plain List argument first builds a temporary optional. std::nullopt and an
// empty list remain different inputs.
auto QarnFramework::GridPathFinder::CanReach(
    Foundation::Ref<QarnFramework::Combatant> a0, Foundation::Ref<QarnFramework::BattleGridCellComponent> a1, bool a2,
    bool a3, QarnFramework::MoveRangeType a4,
    std::optional<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>> const& a5,
    std::optional<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>> const& a6)
    -> decltype(std::declval<QarnFramework::GridPathFinder&>().CanReach(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<QarnFramework::MoveRangeType>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>> const&>(),
        std::declval<
            std::optional<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>> const&>())) {
    // The template argument has to repeat the full argument list, because the declared type can be
    // found only through a valid call expression. Changing a parameter type means changing it in
    // the parameter list, after the arrow and here.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridPathFinder&>().CanReach(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<QarnFramework::MoveRangeType>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>> const&>(),
        std::declval<
            std::optional<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>> const&>()))>(
        "GridPathFinder.CanReach");
}

// a0 is not dereferenced, so an empty Ref reaches Unbuilt::Result just as a filled one does. The
// same holds for the other queries here that take a single cell.
auto QarnFramework::GridPathFinder::CheckCosts(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0)
    -> decltype(std::declval<QarnFramework::GridPathFinder&>().CheckCosts(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridPathFinder&>().CheckCosts(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>()))>("GridPathFinder.CheckCosts");
}

// Touches no member of the finder itself, and is separate from GridPath::Clear, from which its
// label differs by the class prefix.
auto QarnFramework::GridPathFinder::Clear() -> decltype(std::declval<QarnFramework::GridPathFinder&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridPathFinder&>().Clear())>("GridPathFinder.Clear");
}

// Takes the same range type and pair of optional cell lists as CanReach, but without the target
// cell and the two bools. Here the lists are the third and fourth arguments, against the sixth and
// seventh there, so an argument list cannot be moved from one call to the other unchanged.
auto QarnFramework::GridPathFinder::CreateMoveRange(
    Foundation::Ref<QarnFramework::Combatant> a0, QarnFramework::MoveRangeType a1,
    std::optional<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>> const& a2,
    std::optional<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>> const& a3)
    -> decltype(std::declval<QarnFramework::GridPathFinder&>().CreateMoveRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::MoveRangeType>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>> const&>(),
        std::declval<
            std::optional<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridPathFinder&>().CreateMoveRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::MoveRangeType>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>> const&>(),
        std::declval<
            std::optional<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>> const&>()))>(
        "GridPathFinder.CreateMoveRange");
}

// Has the same parameter list as GetMoveCost and CheckCosts, so the compiler cannot catch one
// being called in place of another unless their return types differ. The label is what tells them
// apart at run time.
auto QarnFramework::GridPathFinder::GetActionCost(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0)
    -> decltype(std::declval<QarnFramework::GridPathFinder&>().GetActionCost(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridPathFinder&>().GetActionCost(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>()))>("GridPathFinder.GetActionCost");
}

// The cell comes first and the combatant last, the reverse of CanReach, where the combatant leads.
// The class prefix in the label separates this from GridMoveSettings.GetMoveAction, which has the
// same method name but other parameters.
auto QarnFramework::GridPathFinder::GetMoveAction(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
                                                  Foundation::Ref<QarnFramework::GridMoveShortcut> a1,
                                                  Foundation::Ref<QarnFramework::Combatant> a2)
    -> decltype(std::declval<QarnFramework::GridPathFinder&>().GetMoveAction(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Ref<QarnFramework::GridMoveShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridPathFinder&>().GetMoveAction(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Ref<QarnFramework::GridMoveShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("GridPathFinder.GetMoveAction");
}

// Works independently of GetActionCost: neither adds the other's result to its own.
auto QarnFramework::GridPathFinder::GetMoveCost(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0)
    -> decltype(std::declval<QarnFramework::GridPathFinder&>().GetMoveCost(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridPathFinder&>().GetMoveCost(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>()))>("GridPathFinder.GetMoveCost");
}

// a1 is a non-const reference, so the lookup expression needs declval of List& to produce an
// lvalue; declval of plain List would give an rvalue, which cannot bind to it. This body does not
// clear, fill or read a1, so a list that came in with three cells still has those three when
// control leaves here.
auto QarnFramework::GridPathFinder::GetPath(
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
    Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>& a1)
    -> decltype(std::declval<QarnFramework::GridPathFinder&>().GetPath(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridPathFinder&>().GetPath(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>&>()))>(
        "GridPathFinder.GetPath");
}

// The label begins with the whole of "GridPathFinder.GetPath", so a plain text search for the
// shorter label also finds this one. Match the full string to keep the two apart.
auto QarnFramework::GridPathFinder::GetPathDirection(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0)
    -> decltype(std::declval<QarnFramework::GridPathFinder&>().GetPathDirection(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridPathFinder&>().GetPathDirection(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>()))>("GridPathFinder.GetPathDirection");
}

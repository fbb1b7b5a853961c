/*
 * Collects grid operations such as cell lookup, directions, ranges, highlighting and turning a
 * combatant. Except for SetInstance, which has an empty body, the methods pass their return type
 * and name to Unbuilt::Result and do not call one another. Several names have two overloads, told
 * apart by their parameter types, while both overloads send the same name string. The decltype
 * calls go through an object, which C++ allows for static members as well, so the definitions read
 * the same whether or not a method is declared static.
 */
#include "framework/battle/grid/battle_grid_helper.h"

#include "unbuilt/unbuilt.h"

// The cell types are passed as a const list, so several can be given in one call. An empty list
// gets no special case here.
auto QarnFramework::BattleGridHelper::IsCellType(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
                                                 Foundation::List<int> const& a1)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().IsCellType(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::List<int> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().IsCellType(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::List<int> const&>()))>("BattleGridHelper.IsCellType");
}

// One of two GetCell overloads: this one takes a list of world objects, the other a single object.
// Each decltype resolves its own overload, so the two may return different types without any edit
// here.
auto QarnFramework::BattleGridHelper::GetCell(Foundation::List<Foundation::Ref<Engine::WorldObject>> const& a0)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().GetCell(
        std::declval<Foundation::List<Foundation::Ref<Engine::WorldObject>> const&>())) {
    // The name sent is the same as in the single object overload, so the text alone does not tell
    // which of the two was called.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().GetCell(
        std::declval<Foundation::List<Foundation::Ref<Engine::WorldObject>> const&>()))>("BattleGridHelper.GetCell");
}

// The target is a position; RotateToDirection takes an int direction in its place. The vector is
// passed by value, so the caller's copy stays unchanged.
auto QarnFramework::BattleGridHelper::RotateToPosition(Foundation::Ref<QarnFramework::Combatant> a0, Engine::Vector3 a1,
                                                       bool a2)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().RotateToPosition(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Engine::Vector3>(),
        std::declval<bool>())) {
    // Has no call to AngleToDirection or GetCellDirection, so the position is not turned into a
    // direction in this body.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().RotateToPosition(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Engine::Vector3>(),
        std::declval<bool>()))>("BattleGridHelper.RotateToPosition");
}

// Takes a world object, not a combatant as the RotateTo methods do, and the rotation type sits
// between the object and the flag.
auto QarnFramework::BattleGridHelper::GetDirectionRotation(Foundation::Ref<Engine::WorldObject> a0,
                                                           QarnFramework::GridDirectionRotationType a1, bool a2)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().GetDirectionRotation(
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<QarnFramework::GridDirectionRotationType>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().GetDirectionRotation(
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<QarnFramework::GridDirectionRotationType>(),
        std::declval<bool>()))>("BattleGridHelper.GetDirectionRotation");
}

// Does not ask the cell itself: BattleGridCellComponent::IsBlocked and IsEmpty are not called. A
// change to either of them therefore leaves this result as it is.
auto QarnFramework::BattleGridHelper::IsUnblockedEmptyCell(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().IsUnblockedEmptyCell(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().IsUnblockedEmptyCell(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>()))>(
        "BattleGridHelper.IsUnblockedEmptyCell");
}

// Every battle picks its grid geometry at the start, whether it uses a grid or not: a project without grids misses
// nothing here, so it is told nothing.
void QarnFramework::BattleGridHelper::SetInstance(Foundation::Ref<QarnFramework::BattleSystemSettings>) {}

// The list overload of Highlight. It does not loop over the cells or call the single cell
// overload, so a change made in one has to be made in the other too.
auto QarnFramework::BattleGridHelper::Highlight(
    Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>> const& a0,
    QarnFramework::GridHighlightType a1)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().Highlight(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>> const&>(),
        std::declval<QarnFramework::GridHighlightType>())) {
    // The const in the declval type matches the parameter, so the unevaluated call binds the list
    // exactly as a real caller's const list would.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().Highlight(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>> const&>(),
        std::declval<QarnFramework::GridHighlightType>()))>("BattleGridHelper.Highlight");
}

// Takes the same pair of types as Highlight. No record of highlighted cells is kept in these
// bodies, so nothing checks that the type matches an earlier Highlight call.
auto QarnFramework::BattleGridHelper::StopHighlight(
    Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>> const& a0,
    QarnFramework::GridHighlightType a1)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().StopHighlight(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>> const&>(),
        std::declval<QarnFramework::GridHighlightType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().StopHighlight(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>> const&>(),
        std::declval<QarnFramework::GridHighlightType>()))>("BattleGridHelper.StopHighlight");
}

// The overload for a single object. A caller with one object can pass it directly and need not
// build a list first.
auto QarnFramework::BattleGridHelper::GetCell(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().GetCell(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().GetCell(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("BattleGridHelper.GetCell");
}

// The angle is not brought into a fixed range here: 370 and 10 are different inputs to this
// method, and no unit is stated by the code. The arguments also convert if exchanged, so (true,
// 90) would arrive as 1.0 and true.
auto QarnFramework::BattleGridHelper::AngleToDirection(float a0, bool a1)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().AngleToDirection(std::declval<float>(),
                                                                                  std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().AngleToDirection(
        std::declval<float>(), std::declval<bool>()))>("BattleGridHelper.AngleToDirection");
}

// Not used by AngleToDirection in this code, so changing this offset does not shift the directions
// found there.
auto QarnFramework::BattleGridHelper::GetNeighbourAngleOffset()
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().GetNeighbourAngleOffset()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().GetNeighbourAngleOffset())>(
        "BattleGridHelper.GetNeighbourAngleOffset");
}

// The int is passed without a bounds check, so a value beyond the number of neighbours, or a
// negative one, is not caught here.
auto QarnFramework::BattleGridHelper::GetNeighbourCell(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
                                                       int a1)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().GetNeighbourCell(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().GetNeighbourCell(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>()))>(
        "BattleGridHelper.GetNeighbourCell");
}

// Both cells have the same type, so exchanging them compiles. This body does not compare them, and
// the same cell passed twice gets no case of its own.
auto QarnFramework::BattleGridHelper::IsNeighbourCell(
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a1, bool a2,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a3)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().IsNeighbourCell(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    // The callback's type holds a whole function signature, bool from one cell reference. It must
    // match the parameter or convert to it, otherwise the decltype fails to compile.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().IsNeighbourCell(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>(
        "BattleGridHelper.IsNeighbourCell");
}

// Two ints and four bools follow the cell, and the types alone do not reveal an exchange. The cell
// form of GetRange has the same run of types with a list and a map put in after the ints, so a3 to
// a6 here line up by position with a5 to a8 there.
auto QarnFramework::BattleGridHelper::CheckRange(
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a0, int a1, int a2, bool a3, bool a4, bool a5, bool a6,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a7)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().CheckRange(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>(),
        std::declval<int>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().CheckRange(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>(),
        std::declval<int>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>(
        "BattleGridHelper.CheckRange");
}

// The list and the map are non-const references, so the caller owns both and must pass named
// objects. This body does not clear or fill either one, which means entries from an earlier call
// stay in them when the same objects are used again.
auto QarnFramework::BattleGridHelper::GetRange(
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a0, int a1, int a2,
    Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>& a3,
    Foundation::OrderedMap<Foundation::Ref<QarnFramework::BattleGridCellComponent>, bool>& a4, bool a5, bool a6,
    bool a7, bool a8, Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a9)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().GetRange(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>(),
        std::declval<int>(), std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>&>(),
        std::declval<Foundation::OrderedMap<Foundation::Ref<QarnFramework::BattleGridCellComponent>, bool>&>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    // The declval types for the list and the map end in &. Without it std::declval would give an
    // rvalue, which cannot bind to a non-const reference, and the overload lookup would fail.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().GetRange(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>(),
        std::declval<int>(), std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>&>(),
        std::declval<Foundation::OrderedMap<Foundation::Ref<QarnFramework::BattleGridCellComponent>, bool>&>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>(
        "BattleGridHelper.GetRange");
}

// The combatant overload has seven parameters against ten in the cell overload: one bool in place
// of four, and a callback that receives the combatant and two cells. A callback written for one
// form has the wrong number of arguments for the other.
auto QarnFramework::BattleGridHelper::GetRange(
    Foundation::Ref<QarnFramework::Combatant> a0, int a1, int a2,
    Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>& a3,
    Foundation::OrderedMap<Foundation::Ref<QarnFramework::BattleGridCellComponent>, bool>& a4, bool a5,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                              Foundation::Ref<QarnFramework::BattleGridCellComponent>,
                              Foundation::Ref<QarnFramework::BattleGridCellComponent>)>
        a6)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().GetRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>&>(),
        std::declval<Foundation::OrderedMap<Foundation::Ref<QarnFramework::BattleGridCellComponent>, bool>&>(),
        std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::BattleGridCellComponent>,
                                               Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    // The template argument has to name the combatant overload again in full; shortening the list
    // of declvals could select nothing, or a different GetRange.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().GetRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>&>(),
        std::declval<Foundation::OrderedMap<Foundation::Ref<QarnFramework::BattleGridCellComponent>, bool>&>(),
        std::declval<bool>(),
        std::declval<Foundation::Callback<bool(
            Foundation::Ref<QarnFramework::Combatant>, Foundation::Ref<QarnFramework::BattleGridCellComponent>,
            Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>("BattleGridHelper.GetRange");
}

// Four ints come in by value and four more are int references, so a6 to a9 must be variables of
// the caller. They are not written in this body, so a caller should give them a value before the
// call and not read them uninitialised afterwards.
auto QarnFramework::BattleGridHelper::GetRoughArea(Foundation::Ref<QarnFramework::BattleGridComponent> a0,
                                                   Engine::Vector3 a1, int a2, int a3, int a4, int a5, int& a6, int& a7,
                                                   int& a8, int& a9)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().GetRoughArea(
        std::declval<Foundation::Ref<QarnFramework::BattleGridComponent>>(), std::declval<Engine::Vector3>(),
        std::declval<int>(), std::declval<int>(), std::declval<int>(), std::declval<int>(), std::declval<int&>(),
        std::declval<int&>(), std::declval<int&>(), std::declval<int&>())) {
    // std::declval<int&>() stands for the reference parameters. A plain std::declval<int>() is an
    // rvalue and would not bind to int&, while for the four value parameters either form would do.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().GetRoughArea(
        std::declval<Foundation::Ref<QarnFramework::BattleGridComponent>>(), std::declval<Engine::Vector3>(),
        std::declval<int>(), std::declval<int>(), std::declval<int>(), std::declval<int>(), std::declval<int&>(),
        std::declval<int&>(), std::declval<int&>(), std::declval<int&>()))>("BattleGridHelper.GetRoughArea");
}

// Should the header return a reference, decltype keeps it, where a plain auto return would drop it
// and hand out a copy.
auto QarnFramework::BattleGridHelper::HexagonalDirections()
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().HexagonalDirections()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().HexagonalDirections())>(
        "BattleGridHelper.HexagonalDirections");
}

// The single cell overload. The cell type in the declval is what separates it from the list
// overload, as the second parameter is the same in both.
auto QarnFramework::BattleGridHelper::Highlight(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
                                                QarnFramework::GridHighlightType a1)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().Highlight(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<QarnFramework::GridHighlightType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().Highlight(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<QarnFramework::GridHighlightType>()))>("BattleGridHelper.Highlight");
}

// Kept apart from HexagonalDirections by name and with no parameter to choose the shape, so the
// caller decides which set of directions it needs.
auto QarnFramework::BattleGridHelper::SquareDirectionsDiagonal()
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().SquareDirectionsDiagonal()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().SquareDirectionsDiagonal())>(
        "BattleGridHelper.SquareDirectionsDiagonal");
}

// The cell comes first and the highlight type second, as in Highlight. A null cell is not tested
// for here.
auto QarnFramework::BattleGridHelper::StopHighlight(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
                                                    QarnFramework::GridHighlightType a1)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().StopHighlight(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<QarnFramework::GridHighlightType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().StopHighlight(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<QarnFramework::GridHighlightType>()))>("BattleGridHelper.StopHighlight");
}

// The order of the two cells matters to a caller asking for a direction, yet both have the same
// type, so the compiler accepts them either way round.
auto QarnFramework::BattleGridHelper::GetCellDirection(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
                                                       Foundation::Ref<QarnFramework::BattleGridCellComponent> a1,
                                                       bool a2)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().GetCellDirection(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<bool>())) {
    // The direction's type comes from the declaration. GetNeighbourCell and RotateToDirection take
    // an int, so a changed return type there also needs a look at code that feeds one into the
    // other.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().GetCellDirection(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<bool>()))>(
        "BattleGridHelper.GetCellDirection");
}

// The bool is the second argument here but the third in GetCellDirection, because one combatant
// stands in place of two cells.
auto QarnFramework::BattleGridHelper::GetCombatantDirection(Foundation::Ref<QarnFramework::Combatant> a0, bool a1)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().GetCombatantDirection(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().GetCombatantDirection(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>(
        "BattleGridHelper.GetCombatantDirection");
}

// The int and the bool convert into each other: arguments of 3 and true given in the wrong order
// arrive as direction 1 and true, with no compile error.
auto QarnFramework::BattleGridHelper::RotateToDirection(Foundation::Ref<QarnFramework::Combatant> a0, int a1, bool a2)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().RotateToDirection(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().RotateToDirection(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<bool>()))>(
        "BattleGridHelper.RotateToDirection");
}

/*
 * Supplies bodies for three grid classes: GridHelperBase, with its range, ring and line queries,
 * and the hexagonal and square helpers, with coordinate, direction, neighbour and walking
 * operations. The hexagonal and square sets match method for method in their parameter lists, so a
 * change to one signature usually concerns both. Control takes a single step in each method: the
 * return type is read from the class declaration and Unbuilt::Result is called with a Class.Method
 * tag. Callbacks are not invoked and containers taken by reference are not written along the way.
 */
#include "framework/battle/grid/grid_helper.h"

#include "unbuilt/unbuilt.h"

// Takes a start cell, two ints, four flags and a cell predicate. It has no container parameters,
// unlike GetRange, so its return value is the one thing a caller gets back.
auto QarnFramework::GridHelperBase::CheckRange(
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a0, int a1, int a2, bool a3, bool a4, bool a5, bool a6,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a7)
    -> decltype(std::declval<QarnFramework::GridHelperBase&>().CheckRange(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>(),
        std::declval<int>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    // The int and bool entries must stay in parameter order. The two types convert to each other
    // implicitly, so a mix-up could still compile here and go unnoticed.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridHelperBase&>().CheckRange(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>(),
        std::declval<int>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>(
        "GridHelperBase.CheckRange");
}

// Has one int where CheckRange has two; the rest of the list is the same. A call moved from one to
// the other therefore needs an argument added or dropped, not merely a new name.
auto QarnFramework::GridHelperBase::CheckRing(
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a0, int a1, bool a2, bool a3, bool a4, bool a5,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a6)
    -> decltype(std::declval<QarnFramework::GridHelperBase&>().CheckRing(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    // The predicate takes a cell and returns bool. It is named here for its type and is not
    // applied to a0 or to any other cell.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridHelperBase&>().CheckRing(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>(
        "GridHelperBase.CheckRing");
}

// Takes two cells, a cell list and a map from cell to bool. The list and map are non-const
// references, so they belong to the caller and must outlive the call. This body leaves both as
// they were, including entries from earlier use.
auto QarnFramework::GridHelperBase::GetLine(
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a1,
    Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>& a2,
    Foundation::OrderedMap<Foundation::Ref<QarnFramework::BattleGridCellComponent>, bool>& a3, bool a4)
    -> decltype(std::declval<QarnFramework::GridHelperBase&>().GetLine(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>&>(),
        std::declval<Foundation::OrderedMap<Foundation::Ref<QarnFramework::BattleGridCellComponent>, bool>&>(),
        std::declval<bool>())) {
    // The ampersands inside declval matter for the list and map. Without them the expressions
    // would be rvalues, which cannot bind to non-const reference parameters, and the lookup would
    // fail to compile.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridHelperBase&>().GetLine(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>&>(),
        std::declval<Foundation::OrderedMap<Foundation::Ref<QarnFramework::BattleGridCellComponent>, bool>&>(),
        std::declval<bool>()))>("GridHelperBase.GetLine");
}

// This overload starts from a cell and takes ten parameters, among them four flags and a predicate
// on a single cell. The overload that follows starts from a combatant, with one flag and a
// predicate on a combatant and two cells.
auto QarnFramework::GridHelperBase::GetRange(
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a0, int a1, int a2,
    Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>& a3,
    Foundation::OrderedMap<Foundation::Ref<QarnFramework::BattleGridCellComponent>, bool>& a4, bool a5, bool a6,
    bool a7, bool a8, Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a9)
    -> decltype(std::declval<QarnFramework::GridHelperBase&>().GetRange(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>(),
        std::declval<int>(), std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>&>(),
        std::declval<Foundation::OrderedMap<Foundation::Ref<QarnFramework::BattleGridCellComponent>, bool>&>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    // The first argument type and the predicate type steer the lookup to the cell overload.
    // Replacing the cell with a combatant while keeping the rest would no longer describe either
    // signature.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridHelperBase&>().GetRange(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>(),
        std::declval<int>(), std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>&>(),
        std::declval<Foundation::OrderedMap<Foundation::Ref<QarnFramework::BattleGridCellComponent>, bool>&>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>(
        "GridHelperBase.GetRange");
}

// Combatant version of GetRange, with seven parameters. Its predicate receives the combatant along
// with two cells, so a predicate written for the cell overload does not have the right shape.
auto QarnFramework::GridHelperBase::GetRange(
    Foundation::Ref<QarnFramework::Combatant> a0, int a1, int a2,
    Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>& a3,
    Foundation::OrderedMap<Foundation::Ref<QarnFramework::BattleGridCellComponent>, bool>& a4, bool a5,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                              Foundation::Ref<QarnFramework::BattleGridCellComponent>,
                              Foundation::Ref<QarnFramework::BattleGridCellComponent>)>
        a6)
    -> decltype(std::declval<QarnFramework::GridHelperBase&>().GetRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>&>(),
        std::declval<Foundation::OrderedMap<Foundation::Ref<QarnFramework::BattleGridCellComponent>, bool>&>(),
        std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::BattleGridCellComponent>,
                                               Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    // The tag is the same string the cell overload uses, GridHelperBase.GetRange, so the tag alone
    // does not tell which of the two was called.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridHelperBase&>().GetRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>&>(),
        std::declval<Foundation::OrderedMap<Foundation::Ref<QarnFramework::BattleGridCellComponent>, bool>&>(),
        std::declval<bool>(),
        std::declval<Foundation::Callback<bool(
            Foundation::Ref<QarnFramework::Combatant>, Foundation::Ref<QarnFramework::BattleGridCellComponent>,
            Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>("GridHelperBase.GetRange");
}

// Differs from the cell version of GetRange in its containers: it takes a list of combatants and
// no map. Code switching between them has to change the list's element type and drop the map
// argument.
auto QarnFramework::GridHelperBase::GetRangeCombatants(
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a0, int a1, int a2,
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>>& a3, bool a4, bool a5, bool a6, bool a7,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a8)
    -> decltype(std::declval<QarnFramework::GridHelperBase&>().GetRangeCombatants(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>(),
        std::declval<int>(), std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    // The combatant list is referred to as an lvalue through declval, matching a3. The caller's
    // list is not cleared or extended by this body, so it keeps its earlier contents.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridHelperBase&>().GetRangeCombatants(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>(),
        std::declval<int>(), std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>(
        "GridHelperBase.GetRangeCombatants");
}

// Starts from a combatant and takes one flag and a three-argument predicate, in parallel with the
// combatant overload of GetRange but without the map.
auto QarnFramework::GridHelperBase::GetRangeCombatants(
    Foundation::Ref<QarnFramework::Combatant> a0, int a1, int a2,
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>>& a3, bool a4,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                              Foundation::Ref<QarnFramework::BattleGridCellComponent>,
                              Foundation::Ref<QarnFramework::BattleGridCellComponent>)>
        a5)
    -> decltype(std::declval<QarnFramework::GridHelperBase&>().GetRangeCombatants(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::BattleGridCellComponent>,
                                               Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    // The whole callback type, including its three parameter types, is repeated for the lookup.
    // Changing the predicate's signature means editing the parameter, the trailing type and this
    // line together.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridHelperBase&>().GetRangeCombatants(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(
            Foundation::Ref<QarnFramework::Combatant>, Foundation::Ref<QarnFramework::BattleGridCellComponent>,
            Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>("GridHelperBase.GetRangeCombatants");
}

// Has the same cell, int, flags and predicate as CheckRing, with a cell list and a cell-to-bool
// map inserted after the int. Both containers are the caller's and remain unchanged here.
auto QarnFramework::GridHelperBase::GetRing(
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a0, int a1,
    Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>& a2,
    Foundation::OrderedMap<Foundation::Ref<QarnFramework::BattleGridCellComponent>, bool>& a3, bool a4, bool a5,
    bool a6, bool a7, Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a8)
    -> decltype(std::declval<QarnFramework::GridHelperBase&>().GetRing(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>&>(),
        std::declval<Foundation::OrderedMap<Foundation::Ref<QarnFramework::BattleGridCellComponent>, bool>&>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    // The map type contains a comma between key and value. It sits inside its own angle brackets,
    // so it still counts as one template argument to declval.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridHelperBase&>().GetRing(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>&>(),
        std::declval<Foundation::OrderedMap<Foundation::Ref<QarnFramework::BattleGridCellComponent>, bool>&>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>(
        "GridHelperBase.GetRing");
}

// Ring counterpart of GetRangeCombatants for a start cell, with one int instead of two. There is
// no overload starting from a combatant among the ring methods defined here.
auto QarnFramework::GridHelperBase::GetRingCombatants(
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a0, int a1,
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>>& a2, bool a3, bool a4, bool a5, bool a6,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a7)
    -> decltype(std::declval<QarnFramework::GridHelperBase&>().GetRingCombatants(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    // Does not go through GetRing or GetRangeCombatants. A change made in either of those bodies
    // would have no effect on this one.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridHelperBase&>().GetRingCombatants(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>(
        "GridHelperBase.GetRingCombatants");
}

// Takes the angle as a float, while DirectionToAngle takes its direction as an int. The two have
// mirrored roles in their signatures but are independent bodies, with neither calling the other.
auto QarnFramework::HexagonalGridHelper::AngleToDirection(float a0, bool a1)
    -> decltype(std::declval<QarnFramework::HexagonalGridHelper&>().AngleToDirection(std::declval<float>(),
                                                                                     std::declval<bool>())) {
    // An int passed as the angle would convert to float before the call, so the declval<float>()
    // here describes the parameter as the body receives it.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HexagonalGridHelper&>().AngleToDirection(
        std::declval<float>(), std::declval<bool>()))>("HexagonalGridHelper.AngleToDirection");
}

// Accepts one CubeCoord and a flag, where Distance accepts two coordinates. The coordinate is
// passed by value, so the caller's copy cannot be altered through a0.
auto QarnFramework::HexagonalGridHelper::BandDistance(QarnFramework::CubeCoord a0, bool a1)
    -> decltype(std::declval<QarnFramework::HexagonalGridHelper&>().BandDistance(
        std::declval<QarnFramework::CubeCoord>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HexagonalGridHelper&>().BandDistance(
        std::declval<QarnFramework::CubeCoord>(), std::declval<bool>()))>("HexagonalGridHelper.BandDistance");
}

// The callback's parameter types match the first three parameters in order: combatant, cell, cell.
// The final float comes after the callback, so a call that sets it must also supply the callback.
auto QarnFramework::HexagonalGridHelper::CheckLineOfSight(
    Foundation::Ref<QarnFramework::Combatant> a0, Foundation::Ref<QarnFramework::BattleGridCellComponent> a1,
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a2,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                              Foundation::Ref<QarnFramework::BattleGridCellComponent>,
                              Foundation::Ref<QarnFramework::BattleGridCellComponent>)>
        a3,
    float a4)
    -> decltype(std::declval<QarnFramework::HexagonalGridHelper&>().CheckLineOfSight(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::BattleGridCellComponent>,
                                               Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>(),
        std::declval<float>())) {
    // The callback is not consulted here, so its answer cannot influence the returned value, and
    // neither can the float.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HexagonalGridHelper&>().CheckLineOfSight(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::BattleGridCellComponent>,
                                               Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>(),
        std::declval<float>()))>("HexagonalGridHelper.CheckLineOfSight");
}

// Takes an int direction. No range check is made on it in this body, so negative and large values
// follow the same path as small ones.
auto QarnFramework::HexagonalGridHelper::DirectionToAngle(int a0, bool a1)
    -> decltype(std::declval<QarnFramework::HexagonalGridHelper&>().DirectionToAngle(std::declval<int>(),
                                                                                     std::declval<bool>())) {
    // The result type comes from the class declaration, so it need not match the float parameter
    // type of AngleToDirection for this line to compile.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HexagonalGridHelper&>().DirectionToAngle(
        std::declval<int>(), std::declval<bool>()))>("HexagonalGridHelper.DirectionToAngle");
}

// Two-argument overload. Distance(a, b) resolves here and Distance(a, b, true) to the next one.
// Giving the third parameter of that overload a default value would make the two-argument call
// ambiguous, both for callers and in the decltype below.
auto QarnFramework::HexagonalGridHelper::Distance(QarnFramework::CubeCoord a0, QarnFramework::CubeCoord a1)
    -> decltype(std::declval<QarnFramework::HexagonalGridHelper&>().Distance(
        std::declval<QarnFramework::CubeCoord>(), std::declval<QarnFramework::CubeCoord>())) {
    // Passing exactly two coordinates selects this overload for the type lookup, so the two
    // Distance overloads may have different return types without disturbing each other.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HexagonalGridHelper&>().Distance(
        std::declval<QarnFramework::CubeCoord>(), std::declval<QarnFramework::CubeCoord>()))>(
        "HexagonalGridHelper.Distance");
}

// Three-argument overload with an extra flag. It neither calls the two-argument version nor is
// called by it, so their results are not linked by this code.
auto QarnFramework::HexagonalGridHelper::Distance(QarnFramework::CubeCoord a0, QarnFramework::CubeCoord a1, bool a2)
    -> decltype(std::declval<QarnFramework::HexagonalGridHelper&>().Distance(std::declval<QarnFramework::CubeCoord>(),
                                                                             std::declval<QarnFramework::CubeCoord>(),
                                                                             std::declval<bool>())) {
    // The tag equals that of the two-argument overload, so a message or lookup based on the string
    // treats both alike.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HexagonalGridHelper&>().Distance(
        std::declval<QarnFramework::CubeCoord>(), std::declval<QarnFramework::CubeCoord>(), std::declval<bool>()))>(
        "HexagonalGridHelper.Distance");
}

// The neighbour is chosen by an int in the signature, but the body checks neither that int nor the
// cell reference before making its call.
auto QarnFramework::HexagonalGridHelper::GetNeighbourCell(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
                                                          int a1)
    -> decltype(std::declval<QarnFramework::HexagonalGridHelper&>().GetNeighbourCell(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>())) {
    // If the class declares a cell reference as the return type, callers should handle what
    // Unbuilt::Result gives for that type, since this body does not test or replace it.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HexagonalGridHelper&>().GetNeighbourCell(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>()))>(
        "HexagonalGridHelper.GetNeighbourCell");
}

// Takes two cells, a flag and a predicate on a single cell. It does not call GetNeighbourCell, so
// the answer is not derived from that method's result.
auto QarnFramework::HexagonalGridHelper::IsNeighbourCell(
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a1, bool a2,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a3)
    -> decltype(std::declval<QarnFramework::HexagonalGridHelper&>().IsNeighbourCell(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    // The two cell references have the same type, so swapping a0 and a1 would not be caught by the
    // compiler, either here or at a call site.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HexagonalGridHelper&>().IsNeighbourCell(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>(
        "HexagonalGridHelper.IsNeighbourCell");
}

// The coordinate is a by-value copy, so the caller's value stays unrotated and the return value
// has to be used. CubeCoord::Rotate is a separate const member that takes the int alone.
auto QarnFramework::HexagonalGridHelper::Rotate(QarnFramework::CubeCoord a0, int a1)
    -> decltype(std::declval<QarnFramework::HexagonalGridHelper&>().Rotate(std::declval<QarnFramework::CubeCoord>(),
                                                                           std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HexagonalGridHelper&>().Rotate(
        std::declval<QarnFramework::CubeCoord>(), std::declval<int>()))>("HexagonalGridHelper.Rotate");
}

// Takes an int and a visitor that receives a CubeCoord and returns bool. The visitor type is
// FunctionRef, not the Callback used for predicates elsewhere, so the two spellings must be kept
// apart in the lookup.
auto QarnFramework::HexagonalGridHelper::ScanOffsets(int a0, Foundation::FunctionRef<bool(QarnFramework::CubeCoord)> a1)
    -> decltype(std::declval<QarnFramework::HexagonalGridHelper&>().ScanOffsets(
        std::declval<int>(), std::declval<Foundation::FunctionRef<bool(QarnFramework::CubeCoord)>>())) {
    // The visitor is not run by this body, so anything it would have gathered in the caller's
    // variables stays as the caller set it.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HexagonalGridHelper&>().ScanOffsets(
        std::declval<int>(), std::declval<Foundation::FunctionRef<bool(QarnFramework::CubeCoord)>>()))>(
        "HexagonalGridHelper.ScanOffsets");
}

// Seven-parameter overload: a cell, a visitor taking a cell and an int, a cell list by reference,
// two flags and two predicates. The shorter overload below has no list and one flag.
auto QarnFramework::HexagonalGridHelper::UsePathNeighbourCells(
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
    Foundation::Callback<void(Foundation::Ref<QarnFramework::BattleGridCellComponent>, int)> a1,
    Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>& a2, bool a3, bool a4,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a5,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a6)
    -> decltype(std::declval<QarnFramework::HexagonalGridHelper&>().UsePathNeighbourCells(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::BattleGridCellComponent>, int)>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>&>(),
        std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    // The two trailing predicates share one type, so exchanging a5 and a6 compiles without
    // complaint. Their order is a matter for callers to respect.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HexagonalGridHelper&>().UsePathNeighbourCells(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::BattleGridCellComponent>, int)>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>&>(),
        std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>(
        "HexagonalGridHelper.UsePathNeighbourCells");
}

// Five-parameter overload. The third argument separates it from the longer one: here it is a bool,
// there a non-const list reference, and a bool cannot bind to that.
auto QarnFramework::HexagonalGridHelper::UsePathNeighbourCells(
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
    Foundation::Callback<void(Foundation::Ref<QarnFramework::BattleGridCellComponent>, int)> a1, bool a2,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a3,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a4)
    -> decltype(std::declval<QarnFramework::HexagonalGridHelper&>().UsePathNeighbourCells(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::BattleGridCellComponent>, int)>>(),
        std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    // Uses the same tag as the seven-parameter overload. To tell the two apart by tag, both
    // strings would have to change, along with anything that matches on them.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HexagonalGridHelper&>().UsePathNeighbourCells(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::BattleGridCellComponent>, int)>>(),
        std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>(
        "HexagonalGridHelper.UsePathNeighbourCells");
}

// Goes from one cell to another with a visitor that receives cells and returns bool. GetLine takes
// the same pair of cells but has containers in place of a visitor.
auto QarnFramework::HexagonalGridHelper::WalkLine(
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a1,
    Foundation::FunctionRef<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a2)
    -> decltype(std::declval<QarnFramework::HexagonalGridHelper&>().WalkLine(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::FunctionRef<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    // The reference to the visitor is not saved here, so this body does not extend how long the
    // caller's function object must live.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HexagonalGridHelper&>().WalkLine(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::FunctionRef<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>(
        "HexagonalGridHelper.WalkLine");
}

// Works in coordinates: the centre argument and the visitor's argument are both CubeCoord values,
// whereas WalkLine takes and visits cell references.
auto QarnFramework::HexagonalGridHelper::WalkRing(QarnFramework::CubeCoord a0, int a1, bool a2,
                                                  Foundation::FunctionRef<bool(QarnFramework::CubeCoord)> a3)
    -> decltype(std::declval<QarnFramework::HexagonalGridHelper&>().WalkRing(
        std::declval<QarnFramework::CubeCoord>(), std::declval<int>(), std::declval<bool>(),
        std::declval<Foundation::FunctionRef<bool(QarnFramework::CubeCoord)>>())) {
    // The int and the flag are adjacent and convert to each other, so keep declval<int>() before
    // declval<bool>() to match a1 and a2.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HexagonalGridHelper&>().WalkRing(
        std::declval<QarnFramework::CubeCoord>(), std::declval<int>(), std::declval<bool>(),
        std::declval<Foundation::FunctionRef<bool(QarnFramework::CubeCoord)>>()))>("HexagonalGridHelper.WalkRing");
}

// Same parameters as the hexagonal version. The return type is looked up on SquareGridHelper
// itself, so it follows this class's declaration even where the hexagonal one differs.
auto QarnFramework::SquareGridHelper::AngleToDirection(float a0, bool a1)
    -> decltype(std::declval<QarnFramework::SquareGridHelper&>().AngleToDirection(std::declval<float>(),
                                                                                  std::declval<bool>())) {
    // The angle is not normalised or tested before the call; a negative or not-a-number value
    // takes the same route as any other.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SquareGridHelper&>().AngleToDirection(
        std::declval<float>(), std::declval<bool>()))>("SquareGridHelper.AngleToDirection");
}

// Square counterpart taking a single CubeCoord. The coordinate type is shared with the hexagonal
// helper, so nothing in the type itself records which kind of grid a value belongs to.
auto QarnFramework::SquareGridHelper::BandDistance(QarnFramework::CubeCoord a0, bool a1)
    -> decltype(std::declval<QarnFramework::SquareGridHelper&>().BandDistance(std::declval<QarnFramework::CubeCoord>(),
                                                                              std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SquareGridHelper&>().BandDistance(
        std::declval<QarnFramework::CubeCoord>(), std::declval<bool>()))>("SquareGridHelper.BandDistance");
}

// The callback sits fourth and the float fifth, as in the hexagonal version, which lets the same
// argument list be used for either helper.
auto QarnFramework::SquareGridHelper::CheckLineOfSight(
    Foundation::Ref<QarnFramework::Combatant> a0, Foundation::Ref<QarnFramework::BattleGridCellComponent> a1,
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a2,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                              Foundation::Ref<QarnFramework::BattleGridCellComponent>,
                              Foundation::Ref<QarnFramework::BattleGridCellComponent>)>
        a3,
    float a4)
    -> decltype(std::declval<QarnFramework::SquareGridHelper&>().CheckLineOfSight(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::BattleGridCellComponent>,
                                               Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>(),
        std::declval<float>())) {
    // The class name occurs both in the lookup and in the tag. The compiler checks the first but
    // not the string, so a renamed class needs its tag edited by hand.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SquareGridHelper&>().CheckLineOfSight(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::BattleGridCellComponent>,
                                               Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>(),
        std::declval<float>()))>("SquareGridHelper.CheckLineOfSight");
}

// Does not call AngleToDirection, so this code gives no guarantee that converting a direction to
// an angle and back returns the starting value.
auto QarnFramework::SquareGridHelper::DirectionToAngle(int a0, bool a1)
    -> decltype(std::declval<QarnFramework::SquareGridHelper&>().DirectionToAngle(std::declval<int>(),
                                                                                  std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SquareGridHelper&>().DirectionToAngle(
        std::declval<int>(), std::declval<bool>()))>("SquareGridHelper.DirectionToAngle");
}

// Overload without the flag. As with the hexagonal pair, the argument count separates the two, and
// a default value on the other overload's flag would break that.
auto QarnFramework::SquareGridHelper::Distance(QarnFramework::CubeCoord a0, QarnFramework::CubeCoord a1)
    -> decltype(std::declval<QarnFramework::SquareGridHelper&>().Distance(std::declval<QarnFramework::CubeCoord>(),
                                                                          std::declval<QarnFramework::CubeCoord>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SquareGridHelper&>().Distance(
        std::declval<QarnFramework::CubeCoord>(), std::declval<QarnFramework::CubeCoord>()))>(
        "SquareGridHelper.Distance");
}

// Overload with the flag. Its value is not read, so passing true or false makes no difference to
// the call made here.
auto QarnFramework::SquareGridHelper::Distance(QarnFramework::CubeCoord a0, QarnFramework::CubeCoord a1, bool a2)
    -> decltype(std::declval<QarnFramework::SquareGridHelper&>().Distance(std::declval<QarnFramework::CubeCoord>(),
                                                                          std::declval<QarnFramework::CubeCoord>(),
                                                                          std::declval<bool>())) {
    // Three declval entries select this overload: two coordinates and one bool. Dropping the last
    // would silently look up the two-argument version's return type instead.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SquareGridHelper&>().Distance(
        std::declval<QarnFramework::CubeCoord>(), std::declval<QarnFramework::CubeCoord>(), std::declval<bool>()))>(
        "SquareGridHelper.Distance");
}

// The int parameter is passed through unchecked by this body, and no bound based on a square
// cell's neighbour count is applied to it.
auto QarnFramework::SquareGridHelper::GetNeighbourCell(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
                                                       int a1)
    -> decltype(std::declval<QarnFramework::SquareGridHelper&>().GetNeighbourCell(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SquareGridHelper&>().GetNeighbourCell(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>()))>(
        "SquareGridHelper.GetNeighbourCell");
}

// The predicate comes after the flag, in the same positions as in the hexagonal version. It is not
// called, so a predicate with side effects has none here.
auto QarnFramework::SquareGridHelper::IsNeighbourCell(
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a1, bool a2,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a3)
    -> decltype(std::declval<QarnFramework::SquareGridHelper&>().IsNeighbourCell(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    // The lookup names SquareGridHelper rather than the base, so a version declared in this class
    // is considered ahead of one with the same name in a base class.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SquareGridHelper&>().IsNeighbourCell(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>(
        "SquareGridHelper.IsNeighbourCell");
}

// The int is not reduced or range checked before the call, so Rotate(c, 0) takes the same path as
// any other count.
auto QarnFramework::SquareGridHelper::Rotate(QarnFramework::CubeCoord a0, int a1)
    -> decltype(std::declval<QarnFramework::SquareGridHelper&>().Rotate(std::declval<QarnFramework::CubeCoord>(),
                                                                        std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SquareGridHelper&>().Rotate(
        std::declval<QarnFramework::CubeCoord>(), std::declval<int>()))>("SquareGridHelper.Rotate");
}

// The visitor returns bool, but no return value is read here, so it has no means of stopping or
// steering anything in this body.
auto QarnFramework::SquareGridHelper::ScanOffsets(int a0, Foundation::FunctionRef<bool(QarnFramework::CubeCoord)> a1)
    -> decltype(std::declval<QarnFramework::SquareGridHelper&>().ScanOffsets(
        std::declval<int>(), std::declval<Foundation::FunctionRef<bool(QarnFramework::CubeCoord)>>())) {
    // Naming FunctionRef with its full signature keeps the lookup exact. If the visitor's
    // parameter changed from CubeCoord, the hexagonal ScanOffsets would need the same edit to keep
    // the pair alike.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SquareGridHelper&>().ScanOffsets(
        std::declval<int>(), std::declval<Foundation::FunctionRef<bool(QarnFramework::CubeCoord)>>()))>(
        "SquareGridHelper.ScanOffsets");
}

// Overload with a caller-owned cell list between the visitor and the flags. The list is neither
// read nor filled, so a caller reusing one across calls sees its old contents after this returns.
auto QarnFramework::SquareGridHelper::UsePathNeighbourCells(
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
    Foundation::Callback<void(Foundation::Ref<QarnFramework::BattleGridCellComponent>, int)> a1,
    Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>& a2, bool a3, bool a4,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a5,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a6)
    -> decltype(std::declval<QarnFramework::SquareGridHelper&>().UsePathNeighbourCells(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::BattleGridCellComponent>, int)>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>&>(),
        std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    // The list is written as a reference type in declval so that it forms an lvalue and can bind
    // to a2. The other arguments are values and need no ampersand.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SquareGridHelper&>().UsePathNeighbourCells(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::BattleGridCellComponent>, int)>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>&>(),
        std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>(
        "SquareGridHelper.UsePathNeighbourCells");
}

// Overload without the list and with a single flag. It does not build a temporary list to pass to
// the longer overload; each stands alone.
auto QarnFramework::SquareGridHelper::UsePathNeighbourCells(
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
    Foundation::Callback<void(Foundation::Ref<QarnFramework::BattleGridCellComponent>, int)> a1, bool a2,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a3,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a4)
    -> decltype(std::declval<QarnFramework::SquareGridHelper&>().UsePathNeighbourCells(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::BattleGridCellComponent>, int)>>(),
        std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    // The visitor type void(cell, int) and the predicate type bool(cell) are distinct, so the
    // first callback position must keep its own type in this lookup.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SquareGridHelper&>().UsePathNeighbourCells(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::BattleGridCellComponent>, int)>>(),
        std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>(
        "SquareGridHelper.UsePathNeighbourCells");
}

// The two cells are taken in order, a0 then a1. They have one type, so a reversed pair compiles
// just as well.
auto QarnFramework::SquareGridHelper::WalkLine(
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a1,
    Foundation::FunctionRef<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a2)
    -> decltype(std::declval<QarnFramework::SquareGridHelper&>().WalkLine(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::FunctionRef<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    // With equal cells, for example WalkLine(c, c, f), the path is no different: the tag is passed
    // and the visitor f is not called.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SquareGridHelper&>().WalkLine(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::FunctionRef<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>(
        "SquareGridHelper.WalkLine");
}

// Parameters match the hexagonal WalkRing, including a visitor on CubeCoord that returns bool. A
// zero or negative int is not treated specially by this body.
auto QarnFramework::SquareGridHelper::WalkRing(QarnFramework::CubeCoord a0, int a1, bool a2,
                                               Foundation::FunctionRef<bool(QarnFramework::CubeCoord)> a3)
    -> decltype(std::declval<QarnFramework::SquareGridHelper&>().WalkRing(
        std::declval<QarnFramework::CubeCoord>(), std::declval<int>(), std::declval<bool>(),
        std::declval<Foundation::FunctionRef<bool(QarnFramework::CubeCoord)>>())) {
    // The tag carries the SquareGridHelper prefix, which separates it from the hexagonal WalkRing
    // although the two argument lists are identical.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SquareGridHelper&>().WalkRing(
        std::declval<QarnFramework::CubeCoord>(), std::declval<int>(), std::declval<bool>(),
        std::declval<Foundation::FunctionRef<bool(QarnFramework::CubeCoord)>>()))>("SquareGridHelper.WalkRing");
}

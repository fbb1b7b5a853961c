/*
 * Routes calls on StoredCell, CombatantGrid and CombatantGridDistanceSorter into the Unbuilt
 * helpers instead of working out grid results here. Methods with a trailing decltype hand their
 * return type and a dotted name to Unbuilt::Result and leave their arguments unread. The two void
 * setters differ: they first test their argument and a stored cell, then pass the outcome to
 * Unbuilt::ResultIf. Those stored cells are the only object state read, and no body runs another
 * method of these classes, so the bodies impose no order of calls.
 */
#include "framework/battle/grid/combatant_grid.h"

#include "unbuilt/unbuilt.h"

// The body takes nothing from a0 and touches no StoredCell field, so a null reference gets as far
// as Unbuilt::Result like any other. The type of a0 still counts, because an out-of-class
// definition must match a member declared in the header.
auto QarnFramework::StoredCell::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::StoredCell&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StoredCell&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("StoredCell.LoadGame");
}

// SaveGame names itself inside decltype without recursing: the operand is never evaluated, only
// its type is taken. For the same reason declval can stand in for an object without a StoredCell
// being constructed.
auto QarnFramework::StoredCell::SaveGame() -> decltype(std::declval<QarnFramework::StoredCell&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StoredCell&>().SaveGame())>("StoredCell.SaveGame");
}

// The parameter types are spelled three times: in the signature, in the trailing return type and
// in the template argument of Unbuilt::Result. A change to the header's parameter list has to be
// carried through all three, or the definition stops matching or the inner calls describe
// different arguments.
auto QarnFramework::CombatantGrid::InRange(
    Foundation::Ref<QarnFramework::Combatant> a0, bool a1, int a2, int a3,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                              Foundation::Ref<QarnFramework::BattleGridCellComponent>,
                              Foundation::Ref<QarnFramework::BattleGridCellComponent>)>
        a4)
    -> decltype(std::declval<QarnFramework::CombatantGrid&>().InRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<int>(),
        std::declval<int>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::BattleGridCellComponent>,
                                               Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    // The template argument has to be written out because the only function argument is a string,
    // which says nothing about the return type wanted. The same statement also works where the
    // header declares void, since C++ lets a void function return a void expression.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantGrid&>().InRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<int>(),
        std::declval<int>(),
        std::declval<Foundation::Callback<bool(
            Foundation::Ref<QarnFramework::Combatant>, Foundation::Ref<QarnFramework::BattleGridCellComponent>,
            Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>("CombatantGrid.InRange");
}

// Takes the same parameters as InRange but does not forward to it. The two bodies are independent,
// so a change in one does not reach the other, and the name string is what tells their calls
// apart.
auto QarnFramework::CombatantGrid::InRangeNoCellSize(
    Foundation::Ref<QarnFramework::Combatant> a0, bool a1, int a2, int a3,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                              Foundation::Ref<QarnFramework::BattleGridCellComponent>,
                              Foundation::Ref<QarnFramework::BattleGridCellComponent>)>
        a4)
    -> decltype(std::declval<QarnFramework::CombatantGrid&>().InRangeNoCellSize(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<int>(),
        std::declval<int>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::BattleGridCellComponent>,
                                               Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantGrid&>().InRangeNoCellSize(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<int>(),
        std::declval<int>(),
        std::declval<Foundation::Callback<bool(
            Foundation::Ref<QarnFramework::Combatant>, Foundation::Ref<QarnFramework::BattleGridCellComponent>,
            Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>("CombatantGrid.InRangeNoCellSize");
}

// Both decltype expressions pass a Combatant reference, so the return type is that of the
// CheckDiagonal declaration accepting one.
auto QarnFramework::CombatantGrid::CheckDiagonal(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantGrid&>().CheckDiagonal(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantGrid&>().CheckDiagonal(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantGrid.CheckDiagonal");
}

// One of two CheckDistance overloads. They differ in the first parameter alone, a Combatant here
// and a BattleGridCellComponent in the other; the flag, both ints, the check type and the callback
// are alike. Keep the shared part in step when either changes.
auto QarnFramework::CombatantGrid::CheckDistance(
    Foundation::Ref<QarnFramework::Combatant> a0, bool a1, int a2, int a3, QarnFramework::ValueCheckType a4,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                              Foundation::Ref<QarnFramework::BattleGridCellComponent>,
                              Foundation::Ref<QarnFramework::BattleGridCellComponent>)>
        a5)
    -> decltype(std::declval<QarnFramework::CombatantGrid&>().CheckDistance(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<int>(),
        std::declval<int>(), std::declval<QarnFramework::ValueCheckType>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::BattleGridCellComponent>,
                                               Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    // Keep the declval list in parameter order. bool and int convert to each other implicitly, so
    // swapping those entries would still compile and the mismatch would go unnoticed. The callback
    // is neither invoked nor stored in this body.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantGrid&>().CheckDistance(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<int>(),
        std::declval<int>(), std::declval<QarnFramework::ValueCheckType>(),
        std::declval<Foundation::Callback<bool(
            Foundation::Ref<QarnFramework::Combatant>, Foundation::Ref<QarnFramework::BattleGridCellComponent>,
            Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>("CombatantGrid.CheckDistance");
}

// The Combatant type inside declval selects this overload rather than the one taking a cell, so
// the two may declare different return types without disturbing each other.
auto QarnFramework::CombatantGrid::GetLowestDistance(Foundation::Ref<QarnFramework::Combatant> a0, bool a1)
    -> decltype(std::declval<QarnFramework::CombatantGrid&>().GetLowestDistance(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantGrid&>().GetLowestDistance(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>(
        "CombatantGrid.GetLowestDistance");
}

// Does not combine GetLowestDistance and GetFarthestDistance; each of the three getters goes to
// Unbuilt::Result on its own.
auto QarnFramework::CombatantGrid::GetAverageDistance(Foundation::Ref<QarnFramework::Combatant> a0, bool a1)
    -> decltype(std::declval<QarnFramework::CombatantGrid&>().GetAverageDistance(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantGrid&>().GetAverageDistance(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>(
        "CombatantGrid.GetAverageDistance");
}

// Like the average, the farthest distance is defined here for a Combatant only, whereas
// GetLowestDistance also has a definition taking a cell.
auto QarnFramework::CombatantGrid::GetFarthestDistance(Foundation::Ref<QarnFramework::Combatant> a0, bool a1)
    -> decltype(std::declval<QarnFramework::CombatantGrid&>().GetFarthestDistance(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantGrid&>().GetFarthestDistance(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>(
        "CombatantGrid.GetFarthestDistance");
}

// Declared void outright, so it needs no decltype and returns nothing. The body reads
// cellMarkedForAI but does not assign it.
void QarnFramework::CombatantGrid::SetCellMarkedForAI(Foundation::Ref<QarnFramework::BattleGridCellComponent> cell) {
    // The condition is false only when there is nothing to clear: null passed while
    // cellMarkedForAI is null gives false || false. Null passed while a cell is marked gives false
    // || true, which is true. A non-null cell gives true at once, and the stored field is then not
    // read.
    Unbuilt::ResultIf<void>(!cell.IsNull() || !cellMarkedForAI.IsNull(), "CombatantGrid.SetCellMarkedForAI");
}

// Every combatant leaves its cell when it leaves a battle, also where there was no grid.
void QarnFramework::CombatantGrid::SetCell(Foundation::Ref<QarnFramework::BattleGridCellComponent> cell) {
    // Same test as in SetCellMarkedForAI, but against gridCell, so the two stored cells are judged
    // separately. A combatant leaving a battle that had no grid passes null while gridCell is
    // null, which yields false; one that still holds a cell yields true. Dropping the gridCell
    // half would make those two cases look the same to ResultIf.
    Unbuilt::ResultIf<void>(!cell.IsNull() || !gridCell.IsNull(), "CombatantGrid.SetCell");
}

// Cell counterpart of the Combatant overload above. The signature must keep
// BattleGridCellComponent as its first type, since that alone separates the two definitions.
auto QarnFramework::CombatantGrid::GetLowestDistance(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
                                                     bool a1)
    -> decltype(std::declval<QarnFramework::CombatantGrid&>().GetLowestDistance(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<bool>())) {
    // Passes the same name string as the Combatant overload, so the string does not show which of
    // the two was called.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantGrid&>().GetLowestDistance(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<bool>()))>(
        "CombatantGrid.GetLowestDistance");
}

// Consults neither gridCell nor any other field; the answer is whatever Unbuilt::Result returns
// for the declared type.
auto QarnFramework::CombatantGrid::CanMove() -> decltype(std::declval<QarnFramework::CombatantGrid&>().CanMove()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantGrid&>().CanMove())>("CombatantGrid.CanMove");
}

// Overload chosen by a highlight type alone. The other HighlightCells also takes a cell and an
// int, so the number of arguments already tells them apart.
auto QarnFramework::CombatantGrid::HighlightCells(QarnFramework::GridHighlightType a0)
    -> decltype(std::declval<QarnFramework::CombatantGrid&>().HighlightCells(
        std::declval<QarnFramework::GridHighlightType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantGrid&>().HighlightCells(
        std::declval<QarnFramework::GridHighlightType>()))>("CombatantGrid.HighlightCells");
}

// Keeps no record of an earlier HighlightCells call and does not check for one, so calling it
// first or twice follows the same path.
auto QarnFramework::CombatantGrid::StopHighlightCells(QarnFramework::GridHighlightType a0)
    -> decltype(std::declval<QarnFramework::CombatantGrid&>().StopHighlightCells(
        std::declval<QarnFramework::GridHighlightType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantGrid&>().StopHighlightCells(
        std::declval<QarnFramework::GridHighlightType>()))>("CombatantGrid.StopHighlightCells");
}

// The trailing const is part of the signature and must agree with the header. declval therefore
// names a const sorter, so the return type is looked up among members callable on a const object.
auto QarnFramework::CombatantGridDistanceSorter::Compare(Foundation::Ref<QarnFramework::Combatant> a0,
                                                         Foundation::Ref<QarnFramework::Combatant> a1) const
    -> decltype(std::declval<const QarnFramework::CombatantGridDistanceSorter&>().Compare(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    // The two combatants are not compared here, and equal or null references take the same path as
    // any other pair.
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::CombatantGridDistanceSorter&>().Compare(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantGridDistanceSorter.Compare");
}

// The list comes by const reference, and declval is given that same reference type, so the
// decltype call sees a const lvalue just as the parameter is. An empty list is treated no
// differently, as the body does not look inside it.
auto QarnFramework::CombatantGrid::IsOnCellType(Foundation::List<int> const& a0)
    -> decltype(std::declval<QarnFramework::CombatantGrid&>().IsOnCellType(
        std::declval<Foundation::List<int> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantGrid&>().IsOnCellType(
        std::declval<Foundation::List<int> const&>()))>("CombatantGrid.IsOnCellType");
}

// Adds nothing to any collection in this body, and does not ask CanPlaceOn first.
auto QarnFramework::CombatantGrid::AddGuestCell(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0)
    -> decltype(std::declval<QarnFramework::CombatantGrid&>().AddGuestCell(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantGrid&>().AddGuestCell(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>()))>("CombatantGrid.AddGuestCell");
}

// The int is passed on to the decltype calls only as a type; its value has no effect on the path
// taken.
auto QarnFramework::CombatantGrid::CanPlaceOn(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0, int a1)
    -> decltype(std::declval<QarnFramework::CombatantGrid&>().CanPlaceOn(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantGrid&>().CanPlaceOn(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>()))>(
        "CombatantGrid.CanPlaceOn");
}

// Mirrors AddGuestCell in shape, yet does not test whether the cell was added before.
auto QarnFramework::CombatantGrid::RemoveGuestCell(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0)
    -> decltype(std::declval<QarnFramework::CombatantGrid&>().RemoveGuestCell(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantGrid&>().RemoveGuestCell(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>()))>("CombatantGrid.RemoveGuestCell");
}

// Applies no range check or wrap-around to a0, so a negative value goes the same way as a positive
// one.
auto QarnFramework::CombatantGrid::CanRotateTo(int a0)
    -> decltype(std::declval<QarnFramework::CombatantGrid&>().CanRotateTo(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantGrid&>().CanRotateTo(std::declval<int>()))>(
        "CombatantGrid.CanRotateTo");
}

// Cell version of CheckDistance. Because the first declval names BattleGridCellComponent, the
// return type comes from this overload and not from the Combatant one.
auto QarnFramework::CombatantGrid::CheckDistance(
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a0, bool a1, int a2, int a3,
    QarnFramework::ValueCheckType a4,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                              Foundation::Ref<QarnFramework::BattleGridCellComponent>,
                              Foundation::Ref<QarnFramework::BattleGridCellComponent>)>
        a5)
    -> decltype(std::declval<QarnFramework::CombatantGrid&>().CheckDistance(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<bool>(),
        std::declval<int>(), std::declval<int>(), std::declval<QarnFramework::ValueCheckType>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>,
                                               Foundation::Ref<QarnFramework::BattleGridCellComponent>,
                                               Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    // Shares its name string with the Combatant version, so anyone searching for that string will
    // find both bodies.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantGrid&>().CheckDistance(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<bool>(),
        std::declval<int>(), std::declval<int>(), std::declval<QarnFramework::ValueCheckType>(),
        std::declval<Foundation::Callback<bool(
            Foundation::Ref<QarnFramework::Combatant>, Foundation::Ref<QarnFramework::BattleGridCellComponent>,
            Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>("CombatantGrid.CheckDistance");
}

// Does not loop over cells or delegate to the one-argument HighlightCells; each overload makes its
// own call to Unbuilt::Result.
auto QarnFramework::CombatantGrid::HighlightCells(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0, int a1,
                                                  QarnFramework::GridHighlightType a2)
    -> decltype(std::declval<QarnFramework::CombatantGrid&>().HighlightCells(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>(),
        std::declval<QarnFramework::GridHighlightType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantGrid&>().HighlightCells(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>(),
        std::declval<QarnFramework::GridHighlightType>()))>("CombatantGrid.HighlightCells");
}

// Takes the same three parameter types in the same order as the matching HighlightCells overload,
// so the arguments of one call also fit the other.
auto QarnFramework::CombatantGrid::StopHighlightCells(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
                                                      int a1, QarnFramework::GridHighlightType a2)
    -> decltype(std::declval<QarnFramework::CombatantGrid&>().StopHighlightCells(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>(),
        std::declval<QarnFramework::GridHighlightType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantGrid&>().StopHighlightCells(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>(),
        std::declval<QarnFramework::GridHighlightType>()))>("CombatantGrid.StopHighlightCells");
}

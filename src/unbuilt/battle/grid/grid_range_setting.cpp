/*
 * Handles range queries for GridRangeSetting, plus the Create method of GridShapeMask, by
 * forwarding a label and the declared return type to Unbuilt::Result. SetData is the exception and
 * goes to BaseData. GetCells and InRange each come in two overloads, one aimed at a cell and one
 * at a combatant, and the overloads share a label, so the label alone does not tell which one was
 * called. Output lists and filter callbacks are accepted but not used in these bodies, and no
 * query builds on another.
 */
#include "framework/battle/grid/grid_range_setting.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GridRangeSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GridRangeSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Calls the base version by its qualified name, because an unqualified call would resolve to
    // this method again.
    BaseData::SetData(a0);
}

// a5, a6 and a7 share the type Consider, and a0 and a1 are both combatants, so a wrong order
// within either group compiles without complaint. The output list a3 is left as the caller passed
// it, and the cell filter a4 is not called.
auto QarnFramework::GridRangeSetting::GetCellCombatants(
    Foundation::Ref<QarnFramework::Combatant> a0, Foundation::Ref<QarnFramework::Combatant> a1, int a2,
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>>& a3,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a4, QarnFramework::Consider a5,
    QarnFramework::Consider a6, QarnFramework::Consider a7)
    -> decltype(std::declval<QarnFramework::GridRangeSetting&>().GetCellCombatants(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>(),
        std::declval<QarnFramework::Consider>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>())) {
    // All eight arguments are spelled out, so the lookup does not lean on default arguments and
    // goes wrong at compile time, not at run time, if the declaration stops matching.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridRangeSetting&>().GetCellCombatants(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>(),
        std::declval<QarnFramework::Consider>(), std::declval<QarnFramework::Consider>(),
        std::declval<QarnFramework::Consider>()))>("GridRangeSetting.GetCellCombatants");
}

// The overload aimed at a cell. Only the second parameter separates it from the combatant
// overload; the origin, the int, the output list and the filter have the same types in both. a3
// has to be an lvalue list and is not changed here.
auto QarnFramework::GridRangeSetting::GetCells(
    Foundation::Ref<QarnFramework::Combatant> a0, Foundation::Ref<QarnFramework::BattleGridCellComponent> a1, int a2,
    Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>& a3,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a4)
    -> decltype(std::declval<QarnFramework::GridRangeSetting&>().GetCells(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>&>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    // The second declval names a cell, which makes overload resolution pick this method's own
    // declaration. Naming a combatant there would fetch the return type of the other overload.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridRangeSetting&>().GetCells(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>&>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>(
        "GridRangeSetting.GetCells");
}

// The overload aimed at a combatant. It does not convert a1 to a cell and call the cell overload;
// both go to Unbuilt::Result on their own, so a change to one does not carry over to the other.
auto QarnFramework::GridRangeSetting::GetCells(
    Foundation::Ref<QarnFramework::Combatant> a0, Foundation::Ref<QarnFramework::Combatant> a1, int a2,
    Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>& a3,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a4)
    -> decltype(std::declval<QarnFramework::GridRangeSetting&>().GetCells(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>&>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    // Uses the same label text as the cell overload, so "GridRangeSetting.GetCells" stands for
    // either of them.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridRangeSetting&>().GetCells(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>>&>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>(
        "GridRangeSetting.GetCells");
}

// The int comes before the target here, whereas GetCells puts the target before the int. a1 is not
// checked, so zero and negative values take the same path as positive ones.
auto QarnFramework::GridRangeSetting::InRange(Foundation::Ref<QarnFramework::Combatant> a0, int a1,
                                              Foundation::Ref<QarnFramework::BattleGridCellComponent> a2)
    -> decltype(std::declval<QarnFramework::GridRangeSetting&>().InRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridRangeSetting&>().InRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>()))>("GridRangeSetting.InRange");
}

// Differs from the cell overload in the last parameter only, and shares its label. An argument of
// exactly the Ref<Combatant> type selects this one, being the exact match.
auto QarnFramework::GridRangeSetting::InRange(Foundation::Ref<QarnFramework::Combatant> a0, int a1,
                                              Foundation::Ref<QarnFramework::Combatant> a2)
    -> decltype(std::declval<QarnFramework::GridRangeSetting&>().InRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridRangeSetting&>().InRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("GridRangeSetting.InRange");
}

// Belongs to GridShapeMask, not to GridRangeSetting, which is why the label has a different
// prefix. Calling through an object expression in decltype works for static and non-static members
// alike, so this form does not show which of them Create is.
auto QarnFramework::GridShapeMask::Create(int a0)
    -> decltype(std::declval<QarnFramework::GridShapeMask&>().Create(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridShapeMask&>().Create(std::declval<int>()))>(
        "GridShapeMask.Create");
}

// Takes the leading parameters of the cell form of GetCells but no output list, so the filter
// moves up to fourth place. The filter is passed by value and not invoked here, so no cell is
// tested by it in this body.
auto QarnFramework::GridRangeSetting::CheckSizeCells(
    Foundation::Ref<QarnFramework::Combatant> a0, Foundation::Ref<QarnFramework::BattleGridCellComponent> a1, int a2,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a3)
    -> decltype(std::declval<QarnFramework::GridRangeSetting&>().CheckSizeCells(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridRangeSetting&>().CheckSizeCells(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>(
        "GridRangeSetting.CheckSizeCells");
}

/*
 * Serves two settings types by two routes. SetData on both classes goes straight to the BaseData
 * version, so at this level neither class adds anything to what the base does with the data
 * object. GetMoveAction and ToString instead go to Unbuilt::Result under their own labels, with
 * the return type taken from the class declaration.
 */
#include "framework/battle/grid/grid_move_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GridMoveHeightLimit::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GridMoveHeightLimit&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The BaseData:: qualifier names the base version and turns off virtual dispatch. A plain
    // SetData(a0) would find this same function and recurse without end.
    BaseData::SetData(a0);
}

// a4 is a non-const reference, so a caller has to pass an lvalue Ref; nothing in this body assigns
// it, so it keeps its earlier value. a2 and a3 are optionals, where std::nullopt is distinct from
// an empty list.
auto QarnFramework::GridMoveSettings::GetMoveAction(
    Foundation::Ref<QarnFramework::Combatant> a0, Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a1,
    std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const& a2,
    std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const& a3,
    Foundation::Ref<QarnFramework::GridMoveAction>& a4, Foundation::Ref<QarnFramework::GridMoveShortcut> a5)
    -> decltype(std::declval<QarnFramework::GridMoveSettings&>().GetMoveAction(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::GridMoveAction>&>(),
        std::declval<Foundation::Ref<QarnFramework::GridMoveShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveSettings&>().GetMoveAction(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::GridMoveAction>&>(),
        std::declval<Foundation::Ref<QarnFramework::GridMoveShortcut>>()))>("GridMoveSettings.GetMoveAction");
}

auto QarnFramework::GridMoveSettings::ToString()
    -> decltype(std::declval<QarnFramework::GridMoveSettings&>().ToString()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveSettings&>().ToString())>(
        "GridMoveSettings.ToString");
}

// a0 goes to the base as received, with no null check at this level.
auto QarnFramework::GridMoveSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GridMoveSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

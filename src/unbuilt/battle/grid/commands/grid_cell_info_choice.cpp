/*
 * Defines the non-inline members of GridCellInfoChoice. Closed and Show pass a Class.Method tag to
 * Unbuilt::Result, while SetData goes to the base class.
 */
#include "framework/battle/grid/commands/grid_cell_info_choice.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GridCellInfoChoice::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::GridCellInfoChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridCellInfoChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("GridCellInfoChoice.Closed");
}

auto QarnFramework::GridCellInfoChoice::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GridCellInfoChoice&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The qualified name binds directly to the base version, so this method cannot call itself.
    // Nothing is returned, which relies on the declared return type being void.
    BaseData::SetData(a0);
}

auto QarnFramework::GridCellInfoChoice::Show() -> decltype(std::declval<QarnFramework::GridCellInfoChoice&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridCellInfoChoice&>().Show())>(
        "GridCellInfoChoice.Show");
}

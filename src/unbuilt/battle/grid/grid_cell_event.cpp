#include "framework/battle/grid/grid_cell_event.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GridCellEvent::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GridCellEvent&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

/*
 * Passes cursor input data unchanged to BaseData::SetData and does nothing else with it.
 */
#include "framework/gui/pointer/cursor_input.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CursorInput::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CursorInput&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

/*
 * Loading GUIBoxFade data is entirely the work of BaseData::SetData, which receives the data
 * object as it came.
 */
#include "framework/gui/boxes/gui_box_fade.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GUIBoxFade::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GUIBoxFade&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

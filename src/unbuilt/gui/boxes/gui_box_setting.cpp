/*
 * GUIBoxSetting loads through BaseIndexData::SetData, not directly through BaseData::SetData as
 * GUIBoxFade and GUIBoxSkins do.
 */
#include "framework/gui/boxes/gui_box_setting.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GUIBoxSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GUIBoxSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseIndexData::SetData(a0);
}

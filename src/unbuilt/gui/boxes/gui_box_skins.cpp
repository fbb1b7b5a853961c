/*
 * GUIBoxSkins and NewUIButtonSettings each forward their data object to BaseData::SetData. Neither
 * calls the other, so each must be given its own data.
 */
#include "framework/gui/boxes/gui_box_skins.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GUIBoxSkins::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GUIBoxSkins&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::NewUIButtonSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::NewUIButtonSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

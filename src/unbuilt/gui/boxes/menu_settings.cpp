/*
 * Two settings classes forward their data to a base, but not to the same one: MenuSettings goes
 * through BaseSettings, NewUISettings through BaseData.
 */
#include "framework/gui/boxes/menu_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::MenuSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::MenuSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseSettings::SetData(a0);
}

auto QarnFramework::NewUISettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::NewUISettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

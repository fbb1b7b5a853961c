/*
 * Forwards settings data for the background and camera types straight to BaseData, with no field
 * handling of its own.
 */
#include "framework/gui/model_view/model_view_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ModelViewBackgroundSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ModelViewBackgroundSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The qualified name matters: a plain SetData(a0) would find this same method and call it
    // again.
    BaseData::SetData(a0);
}

auto QarnFramework::ModelViewCameraSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ModelViewCameraSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

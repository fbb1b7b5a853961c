/*
 * Forwards the data of two image classes to their bases.
 */
#include "framework/hud/core/hud_images.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::DisplayImage::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::DisplayImage&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The target here is BaseImage, whereas HUDImageSettings below goes to BaseData, so the two
    // bodies are not interchangeable.
    BaseImage::SetData(a0);
}

auto QarnFramework::HUDImageSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::HUDImageSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

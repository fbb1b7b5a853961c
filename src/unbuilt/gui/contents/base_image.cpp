#include "framework/gui/contents/base_image.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BaseImage::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BaseImage&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

#include "framework/gui/contents/portrait_position.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::PortraitPosition::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::PortraitPosition&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

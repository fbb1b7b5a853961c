#include "framework/menu/core/information_display.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::InformationDisplay::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::InformationDisplay&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

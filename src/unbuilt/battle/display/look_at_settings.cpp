#include "framework/battle/display/look_at_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::LookAtSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::LookAtSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

#include "framework/battle/targeting/target_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::TargetSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::TargetSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

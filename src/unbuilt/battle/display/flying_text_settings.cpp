#include "framework/battle/display/flying_text_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::FlyingTextSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::FlyingTextSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

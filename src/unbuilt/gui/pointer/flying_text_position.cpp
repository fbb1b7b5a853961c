/*
 * Hands flying text position data to BaseData::SetData as received, reading none of it here.
 */
#include "framework/gui/pointer/flying_text_position.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::FlyingTextPositionSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::FlyingTextPositionSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

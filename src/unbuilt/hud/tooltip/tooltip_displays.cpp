#include "framework/hud/tooltip/tooltip_displays.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::InformationTooltipHUD::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::InformationTooltipHUD&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

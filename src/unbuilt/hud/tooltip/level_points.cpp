#include "framework/hud/tooltip/level_points.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::HUDLevelPoints::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::HUDLevelPoints&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    HUDElement::SetData(a0);
}

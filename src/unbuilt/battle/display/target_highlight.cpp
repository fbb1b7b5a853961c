#include "framework/battle/display/target_highlight.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::TargetHighlight::TooltipAction(Foundation::Ref<QarnFramework::IShortcut> a0)
    -> decltype(std::declval<QarnFramework::TargetHighlight&>().TooltipAction(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetHighlight&>().TooltipAction(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("TargetHighlight.TooltipAction");
}

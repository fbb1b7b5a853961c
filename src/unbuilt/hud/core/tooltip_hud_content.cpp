/*
 * Defines TooltipHUDContent's Init and ShowWindow, each returning Unbuilt::Result under its own
 * label.
 */
#include "framework/hud/core/tooltip_hud_content.h"

#include "unbuilt/unbuilt.h"

// The box is not kept by this body, so ShowWindow has nothing from Init to rely on.
auto QarnFramework::TooltipHUDContent::Init(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::TooltipHUDContent&>().Init(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TooltipHUDContent&>().Init(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("TooltipHUDContent.Init");
}

auto QarnFramework::TooltipHUDContent::ShowWindow()
    -> decltype(std::declval<QarnFramework::TooltipHUDContent&>().ShowWindow()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TooltipHUDContent&>().ShowWindow())>(
        "TooltipHUDContent.ShowWindow");
}

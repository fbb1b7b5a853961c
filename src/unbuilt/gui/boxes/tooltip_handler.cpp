/*
 * TooltipHandler methods pass a label to Unbuilt::Result and return the result in the type the
 * header declares. No current tooltip is held or compared in these bodies, so the setter, the
 * preview methods and Tick have no effect on each other here.
 */
#include "framework/gui/boxes/tooltip_handler.h"

#include "unbuilt/unbuilt.h"

// Preview is const, so its type is looked up through a const TooltipHandler&; the other methods
// use a non-const one.
auto QarnFramework::TooltipHandler::Preview() const
    -> decltype(std::declval<const QarnFramework::TooltipHandler&>().Preview()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::TooltipHandler&>().Preview())>(
        "TooltipHandler.Preview");
}

auto QarnFramework::TooltipHandler::CursorOverChanged()
    -> decltype(std::declval<QarnFramework::TooltipHandler&>().CursorOverChanged()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TooltipHandler&>().CursorOverChanged())>(
        "TooltipHandler.CursorOverChanged");
}

auto QarnFramework::TooltipHandler::RemoveBoxPreview(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::TooltipHandler&>().RemoveBoxPreview(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TooltipHandler&>().RemoveBoxPreview(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("TooltipHandler.RemoveBoxPreview");
}

// The content reference is not inspected, so a null or repeated content takes the same path as a
// new one.
auto QarnFramework::TooltipHandler::SetTooltipContent(Foundation::Ref<QarnFramework::IContentSimple> a0)
    -> decltype(std::declval<QarnFramework::TooltipHandler&>().SetTooltipContent(
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TooltipHandler&>().SetTooltipContent(
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>()))>("TooltipHandler.SetTooltipContent");
}

auto QarnFramework::TooltipHandler::Tick() -> decltype(std::declval<QarnFramework::TooltipHandler&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TooltipHandler&>().Tick())>("TooltipHandler.Tick");
}

#include "framework/gui/boxes/tooltip_handler.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::TooltipHandler::Preview() const
    -> decltype(std::declval<const QarnFramework::TooltipHandler&>().Preview()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::TooltipHandler&>().Preview())>(
        "TooltipHandler.Preview");
}

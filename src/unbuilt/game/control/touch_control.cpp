/*
 * Returns from Clear whatever Unbuilt::Result gives for Clear's own declared return type and text
 * label.
 */
#include "framework/game/control/touch_control.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::TouchControl::Clear() -> decltype(std::declval<QarnFramework::TouchControl&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TouchControl&>().Clear())>("TouchControl.Clear");
}

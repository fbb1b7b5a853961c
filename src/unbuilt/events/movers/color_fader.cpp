/*
 * TargetBlinker's OnWake sets up no members of its own and goes straight to Unbuilt::Result with
 * its label.
 */
#include "framework/events/movers/color_fader.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::TargetBlinker::OnWake() -> decltype(std::declval<QarnFramework::TargetBlinker&>().OnWake()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetBlinker&>().OnWake())>("TargetBlinker.OnWake");
}

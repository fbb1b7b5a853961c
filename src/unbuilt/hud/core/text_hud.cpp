/*
 * Defines the const method ChanceDisplay::GetValueText, which returns Unbuilt::Result for its
 * declared type.
 */
#include "framework/hud/core/text_hud.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ChanceDisplay::GetValueText(bool a0, float a1) const
    -> decltype(std::declval<const QarnFramework::ChanceDisplay&>().GetValueText(std::declval<bool>(),
                                                                                 std::declval<float>())) {
    // bool and float convert to each other implicitly, so swapped arguments would still compile.
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::ChanceDisplay&>().GetValueText(
        std::declval<bool>(), std::declval<float>()))>("ChanceDisplay.GetValueText");
}

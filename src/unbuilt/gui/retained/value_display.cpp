/*
 * Returns Unbuilt::Result from the frame callbacks of the slider and text updaters, two types that
 * share nothing here but this shape.
 */
#include "framework/gui/retained/value_display.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::UpdateUISlider::OnFrame() -> decltype(std::declval<QarnFramework::UpdateUISlider&>().OnFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UpdateUISlider&>().OnFrame())>(
        "UpdateUISlider.OnFrame");
}

auto QarnFramework::UpdateUIText::OnFrame() -> decltype(std::declval<QarnFramework::UpdateUIText&>().OnFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UpdateUIText&>().OnFrame())>("UpdateUIText.OnFrame");
}

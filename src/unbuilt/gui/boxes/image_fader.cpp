/*
 * ImageFader methods return what Unbuilt::Result gives for their label and keep no fade progress
 * between calls in these bodies.
 */
#include "framework/gui/boxes/image_fader.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ImageFader::ClearObject() -> decltype(std::declval<QarnFramework::ImageFader&>().ClearObject()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ImageFader&>().ClearObject())>(
        "ImageFader.ClearObject");
}

auto QarnFramework::ImageFader::ShowGUI() -> decltype(std::declval<QarnFramework::ImageFader&>().ShowGUI()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ImageFader&>().ShowGUI())>("ImageFader.ShowGUI");
}

// The float does not affect the path taken: Tick(0.0f) and Tick(0.5f) both pass on just the label.
auto QarnFramework::ImageFader::Tick(float a0)
    -> decltype(std::declval<QarnFramework::ImageFader&>().Tick(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ImageFader&>().Tick(std::declval<float>()))>(
        "ImageFader.Tick");
}

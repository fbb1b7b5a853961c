/*
 * Answers the label's height, position and size setters with Unbuilt::Result. No geometry is
 * stored here, so SetSize does not go through SetHeight.
 */
#include "framework/gui/text/base_label.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BaseLabel::SetHeight(float a0)
    -> decltype(std::declval<QarnFramework::BaseLabel&>().SetHeight(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseLabel&>().SetHeight(std::declval<float>()))>(
        "BaseLabel.SetHeight");
}

auto QarnFramework::BaseLabel::SetPosition(Engine::Vector2 a0)
    -> decltype(std::declval<QarnFramework::BaseLabel&>().SetPosition(std::declval<Engine::Vector2>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseLabel&>().SetPosition(
        std::declval<Engine::Vector2>()))>("BaseLabel.SetPosition");
}

// Both arguments are plain floats, so the compiler cannot catch them being passed in the wrong
// order.
auto QarnFramework::BaseLabel::SetSize(float a0, float a1)
    -> decltype(std::declval<QarnFramework::BaseLabel&>().SetSize(std::declval<float>(), std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseLabel&>().SetSize(
        std::declval<float>(), std::declval<float>()))>("BaseLabel.SetSize");
}

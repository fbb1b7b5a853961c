/*
 * Defines two const overloads of ValueBar::Create that return Unbuilt::Result for their own
 * declared types. Neither overload forwards to the other.
 */
#include "framework/hud/core/value_bar.h"

#include "unbuilt/unbuilt.h"

// The six declval arguments select this overload by count. If a6 and a7 of the other overload both
// gained default values, a six-argument call would become ambiguous and this return type would not
// compile.
auto QarnFramework::ValueBar::Create(Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>& a0, Engine::Rect a1,
                                     float a2, float a3, float a4, float a5) const
    -> decltype(std::declval<const QarnFramework::ValueBar&>().Create(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>&>(), std::declval<Engine::Rect>(),
        std::declval<float>(), std::declval<float>(), std::declval<float>(), std::declval<float>())) {
    // The label list is a non-const reference, but nothing is added to it here: a list of 3 labels
    // still has 3 afterwards.
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::ValueBar&>().Create(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>&>(), std::declval<Engine::Rect>(),
        std::declval<float>(), std::declval<float>(), std::declval<float>(), std::declval<float>()))>(
        "ValueBar.Create");
}

auto QarnFramework::ValueBar::Create(Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>& a0, Engine::Rect a1,
                                     float a2, float a3, float a4, float a5, float a6, bool a7) const
    -> decltype(std::declval<const QarnFramework::ValueBar&>().Create(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>&>(), std::declval<Engine::Rect>(),
        std::declval<float>(), std::declval<float>(), std::declval<float>(), std::declval<float>(),
        std::declval<float>(), std::declval<bool>())) {
    // Both overloads use the label "ValueBar.Create", so the label alone does not show whether six
    // or eight arguments were passed.
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::ValueBar&>().Create(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>&>(), std::declval<Engine::Rect>(),
        std::declval<float>(), std::declval<float>(), std::declval<float>(), std::declval<float>(),
        std::declval<float>(), std::declval<bool>()))>("ValueBar.Create");
}

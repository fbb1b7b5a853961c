/*
 * Both GUIBoxContent methods return what Unbuilt::Result yields for their label, and neither
 * depends on the other having run.
 */
#include "framework/gui/boxes/gui_box_content.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GUIBoxContent::GetTabTooltip(Engine::Vector2 a0, QarnFramework::TabRow const& a1)
    -> decltype(std::declval<QarnFramework::GUIBoxContent&>().GetTabTooltip(
        std::declval<Engine::Vector2>(), std::declval<QarnFramework::TabRow const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxContent&>().GetTabTooltip(
        std::declval<Engine::Vector2>(), std::declval<QarnFramework::TabRow const&>()))>("GUIBoxContent.GetTabTooltip");
}

// The declval calls use lvalue forms such as float& because a non-const reference cannot bind to
// an rvalue; with plain float the decltype would not compile. This body writes through none of the
// three references, so the caller's values stay as they were.
auto QarnFramework::GUIBoxContent::InitTabs(QarnFramework::TabRow& a0, Engine::Rect& a1, float& a2)
    -> decltype(std::declval<QarnFramework::GUIBoxContent&>().InitTabs(std::declval<QarnFramework::TabRow&>(),
                                                                       std::declval<Engine::Rect&>(),
                                                                       std::declval<float&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxContent&>().InitTabs(
        std::declval<QarnFramework::TabRow&>(), std::declval<Engine::Rect&>(), std::declval<float&>()))>(
        "GUIBoxContent.InitTabs");
}

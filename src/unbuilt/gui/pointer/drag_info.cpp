#include "framework/gui/pointer/drag_info.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::DragInfo::IsShortcut(Foundation::Ref<QarnFramework::ShortcutHUDWrapper>& a0) const
    -> decltype(std::declval<const QarnFramework::DragInfo&>().IsShortcut(
        std::declval<Foundation::Ref<QarnFramework::ShortcutHUDWrapper>&>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::DragInfo&>().IsShortcut(
        std::declval<Foundation::Ref<QarnFramework::ShortcutHUDWrapper>&>()))>("DragInfo.IsShortcut");
}

/*
 * Serves two pointer types in different ways: CursorChange hands its data on to BaseData, while
 * the CursorSettings methods return what Unbuilt::Result yields for their own return type and a
 * "Type.Method" label. No member is read or written here, so the three cursor calls need no
 * particular order among themselves.
 */
#include "framework/gui/pointer/cursor_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CursorChange::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CursorChange&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::CursorSettings::ShowCursor(QarnFramework::CursorType a0)
    -> decltype(std::declval<QarnFramework::CursorSettings&>().ShowCursor(std::declval<QarnFramework::CursorType>())) {
    // The call inside decltype is an unevaluated operand, so ShowCursor does not call itself; it
    // only supplies the return type.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CursorSettings&>().ShowCursor(
        std::declval<QarnFramework::CursorType>()))>("CursorSettings.ShowCursor");
}

auto QarnFramework::CursorSettings::RemoveCustomCursor(Foundation::Ref<QarnFramework::CursorChange> a0)
    -> decltype(std::declval<QarnFramework::CursorSettings&>().RemoveCustomCursor(
        std::declval<Foundation::Ref<QarnFramework::CursorChange>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CursorSettings&>().RemoveCustomCursor(
        std::declval<Foundation::Ref<QarnFramework::CursorChange>>()))>("CursorSettings.RemoveCustomCursor");
}

auto QarnFramework::CursorSettings::ShowCustomCursor(Foundation::Ref<QarnFramework::CursorChange> a0)
    -> decltype(std::declval<QarnFramework::CursorSettings&>().ShowCustomCursor(
        std::declval<Foundation::Ref<QarnFramework::CursorChange>>())) {
    // Takes the same argument type as RemoveCustomCursor, so the label must name the right one.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CursorSettings&>().ShowCustomCursor(
        std::declval<Foundation::Ref<QarnFramework::CursorChange>>()))>("CursorSettings.ShowCustomCursor");
}

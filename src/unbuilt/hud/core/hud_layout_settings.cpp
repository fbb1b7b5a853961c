/*
 * Defines two const methods of HUDLayoutSettings that return Unbuilt::Result for their declared
 * type and label, with no member read.
 */
#include "framework/hud/core/hud_layout_settings.h"

#include "unbuilt/unbuilt.h"

// The const in declval makes the lookup use the const method, even if a non-const overload exists
// beside it.
auto QarnFramework::HUDLayoutSettings::GetLayout() const
    -> decltype(std::declval<const QarnFramework::HUDLayoutSettings&>().GetLayout()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::HUDLayoutSettings&>().GetLayout())>(
        "HUDLayoutSettings.GetLayout");
}

// a1 and a2 have the same handle type, so the compiler cannot catch a call that passes the boxes
// in the wrong order.
auto QarnFramework::HUDLayoutSettings::SetBoxOffset(int a0, Foundation::Ref<QarnFramework::GUIBox> a1,
                                                    Foundation::Ref<QarnFramework::GUIBox> a2) const
    -> decltype(std::declval<const QarnFramework::HUDLayoutSettings&>().SetBoxOffset(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::HUDLayoutSettings&>().SetBoxOffset(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("HUDLayoutSettings.SetBoxOffset");
}

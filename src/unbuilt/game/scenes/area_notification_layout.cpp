/*
 * Passes AreaNotificationLayout::Show to Unbuilt::Result by name; the area a0 is not read, so a
 * null handle gets no special case.
 */
#include "framework/game/scenes/area_notification_layout.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::AreaNotificationLayout::Show(Foundation::Ref<QarnFramework::Area> a0)
    -> decltype(std::declval<QarnFramework::AreaNotificationLayout&>().Show(
        std::declval<Foundation::Ref<QarnFramework::Area>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AreaNotificationLayout&>().Show(
        std::declval<Foundation::Ref<QarnFramework::Area>>()))>("AreaNotificationLayout.Show");
}

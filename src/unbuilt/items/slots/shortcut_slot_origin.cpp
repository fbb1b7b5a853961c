/*
 * Gives ShortcutSlotOrigin::Clear its body, which passes a label to Unbuilt::Result and touches no
 * member of the slot origin itself.
 */
#include "framework/items/slots/shortcut_slot_origin.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ShortcutSlotOrigin::Clear()
    -> decltype(std::declval<QarnFramework::ShortcutSlotOrigin&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShortcutSlotOrigin&>().Clear())>(
        "ShortcutSlotOrigin.Clear");
}

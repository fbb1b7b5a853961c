/*
 * Splits into two paths: slot assignment data goes straight to the base class loader, while the
 * shortcut lookup is answered by Unbuilt::Result under its own label.
 */
#include "framework/items/slots/shortcut_slot.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ShortcutSlotAssignment::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ShortcutSlotAssignment&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The BaseData:: qualifier turns off virtual dispatch. An unqualified SetData(a0) would find
    // this same method and call itself without end.
    BaseData::SetData(a0);
}

// Nothing is stored in a1, so the caller's Combatant reference is the same after the call as
// before it.
auto QarnFramework::ShortcutSlot::GetShortcut(Foundation::Ref<QarnFramework::Combatant> a0,
                                              Foundation::Ref<QarnFramework::Combatant>& a1)
    -> decltype(std::declval<QarnFramework::ShortcutSlot&>().GetShortcut(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShortcutSlot&>().GetShortcut(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>&>()))>("ShortcutSlot.GetShortcut");
}

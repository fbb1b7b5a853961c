#include "framework/items/slots/shortcut_slot.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ShortcutSlotAssignment::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ShortcutSlotAssignment&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

#include "framework/hud/shortcuts/shortcut_slot_layout.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ShortcutSlotLabel::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ShortcutSlotLabel&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

/*
 * Forwards ItemShortcut::GetPreview to Unbuilt::Result, giving it the return type declared in the
 * class and the label "ItemShortcut.GetPreview"; neither the combatant handle nor the preview
 * selection is read on the way.
 */
#include "framework/items/shortcuts/item_shortcut.h"

#include "unbuilt/unbuilt.h"
auto QarnFramework::ItemShortcut::GetPreview(Foundation::Ref<QarnFramework::Combatant> a0,
                                             Foundation::Ref<QarnFramework::PreviewSelection> a1)
    -> decltype(std::declval<QarnFramework::ItemShortcut&>().GetPreview(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::PreviewSelection>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemShortcut&>().GetPreview(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::PreviewSelection>>()))>("ItemShortcut.GetPreview");
}

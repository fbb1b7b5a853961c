#include "framework/items/definitions/item_gain.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ItemCost::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ItemCost&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    ContentReference::SetData(a0);
}

auto QarnFramework::ItemGain::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ItemGain&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    ContentReference::SetData(a0);
}

auto QarnFramework::ItemGain::CreateShortcutChance(Foundation::Ref<QarnFramework::Combatant> a0,
                                                   Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::ItemGain&>().CreateShortcutChance(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemGain&>().CreateShortcutChance(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ItemGain.CreateShortcutChance");
}

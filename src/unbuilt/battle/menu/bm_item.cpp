/*
 * Both methods take a combatant and return what Unbuilt::Result yields for their declared return
 * type; neither reads the combatant or touches the menu item.
 */
#include "framework/battle/menu/bm_item.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BMItem::Selected(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::BMItem&>().Selected(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BMItem&>().Selected(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("BMItem.Selected");
}

// The name string carries BackBMItem and not BMItem, so this call can be told apart from one made
// on the other class.
auto QarnFramework::BackBMItem::Accepted(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::BackBMItem&>().Accepted(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BackBMItem&>().Accepted(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("BackBMItem.Accepted");
}

#include "framework/items/trade/shop_screen.h"

namespace QarnFramework {

QARN_CLASS(ShopScreen, Managed) {
    QARN_HOLDS(starter, combatant, setting, layout, menuScreen, shopData, itemList, openQuantitySelection, changed,
               bgBox, nameBox, buySellBox, typeBox, listBox, descriptionBox, infoBox, userInfoBox, buyCombatantInfoBox,
               typeChoice, itemChoice, items);
}

}  // namespace QarnFramework

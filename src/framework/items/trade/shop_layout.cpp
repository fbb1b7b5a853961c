#include "framework/items/trade/shop_layout.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(ShopLayout, BaseIndexData) {
    QARN_STORED_WITH(closeKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(prevKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(nextKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(typeBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(name, useCloseKey, closeAudioType, display, buyWithoutItems, buyAutoClose, sellWithoutItems,
                sellAutoClose, buyQuantity, sellQuantity, allowComChange, changeOnlyBattle, changeBattleSorted, ownBG,
                background, sorting, showName, namePart, showBuySell, useSellMode, buySellPart, showType, typePart,
                listPart, showDesc, descPart, showInfo, infoPart, showComInfo, comInfoPart);
    QARN_STORED(showBuyCombatantInfo, buyCombatantInfo, showBuyQuestion, buyQuestion, showSellQuestion, sellQuestion);
}

}  // namespace QarnFramework

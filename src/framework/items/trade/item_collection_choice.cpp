#include "framework/items/trade/item_collection_choice.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(ItemCollectionAnimation, BaseData) {
    QARN_STORED_WITH(animationTypeID, Id(QarnDataType::AnimationType));
    QARN_STORED(useAnimation, playSound, audioSetting);
}

QARN_CLASS(ItemCollectionChoice, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(itemTitle, Per(QarnDataType::Language));
    QARN_STORED_WITH(message, Per(QarnDataType::Language));
    QARN_STORED_WITH(moneyTitle, Per(QarnDataType::Language));
    QARN_STORED_WITH(messageMoney, Per(QarnDataType::Language));
    QARN_STORED(animateBefore, animateAfterOk, animateAfterCancel, show, autoClose, closeBlockAccept, closeAfter,
                useItemTitle, useMoneyTitle, showChoice, choiceSettings);
    QARN_HOLDS(box, itemCollector, item, choice);
}

}  // namespace QarnFramework

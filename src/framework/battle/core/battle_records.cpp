#include "framework/battle/core/battle_records.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(BattleMenuSelection, BaseData) {
    QARN_STORED_WITH(defaultMenu, Id(QarnDataType::BattleMenu));
    QARN_STORED_WITH(turnBasedMenuID, Id(QarnDataType::BattleMenu));
    QARN_STORED_WITH(activeTimeMenuID, Id(QarnDataType::BattleMenu));
    QARN_STORED_WITH(realTimeMenuID, Id(QarnDataType::BattleMenu));
    QARN_STORED_WITH(phaseMenuID, Id(QarnDataType::BattleMenu));
    QARN_STORED(useTurnBasedMenu, useActiveTimeMenu, useRealTimeMenu, usePhaseMenu);
}

QARN_CLASS(StealContent, BaseData) {
    QARN_STORED_WITH(stealItemID, IdBy("stealItemType"));
    QARN_STORED(stealItem, stealItemFactor, stealFixItem, stealItemType, stealItemOnce, stealMoney, stealMoneyFactor,
                stealMoneyAmount, stealMoneyOnce);
}

QARN_CLASS(CollectBattleGainsSettings, BaseData) {
    QARN_STORED(display, autoClose, closeTime, blockAccept, collectLoot, collectExp, useItemBox, useAddType, itemBoxID);
}

QARN_CLASS(CastTimeSettings, BaseData) {
    QARN_STORED(useCastTime, castTimeValue, cancelable, castMove, castPlaySound, castAudioSettings, startCastingEvent,
                cancelCastingEvent);
}

QARN_CLASS(FieldMode, BaseData) {
    QARN_STORED(blockPlayerControl, playerBattleMenu, blockCameraControl, cameraBattleMenu, canCounter);
}

}  // namespace QarnFramework

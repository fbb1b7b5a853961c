#include "framework/battle/core/battle_records.h"

#include "framework/core/access/access_handler.h"
#include "framework/core/access/battle_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/values/variables/string_value.h"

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

void BattleMenuSelection::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    data->Get("menuID", defaultMenu);
}

void CollectBattleGainsSettings::CollectGains(Ref<BaseEvent> baseEvent, int next, bool immediateCollection) {
    Qarn::Access()->Battle()->CollectGains(collectLoot, collectExp, /*showGains=*/display,
                                           autoClose ? closeTime : -1.0f, autoClose && blockAccept, useItemBox,
                                           /*itemBoxAddType=*/useAddType,
                                           useItemBox && itemBoxID ? itemBoxID->GetValue() : std::string(), baseEvent,
                                           next, immediateCollection);
}

void CastTimeSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    if (!useCastTime) {
        return;
    }
    for (auto [key, source] :
         {std::pair{"startCastingEvent", &startCastingEvent}, std::pair{"cancelCastingEvent", &cancelCastingEvent}}) {
        Ref<QarnGameEvent> asset;
        if (data->Get(key, asset) && asset) {
            *source = Make<AssetSource<QarnGameEvent>>();
            (*source)->Upgrade(data, key);
        }
    }
}

namespace {

void StartCastEvent(Ref<AssetSource<QarnGameEvent>> source, Ref<Combatant> combatant,
                    Ref<SelectedDataHandler> selectedData) {
    auto asset = source ? source->Get() : Ref<QarnGameEvent>();
    if (!asset) {
        return;
    }
    Qarn::GameEventTicker()->StartEvent(asset, combatant, selectedData, /*inPause=*/false, Notify());
}

}  // namespace

void CastTimeSettings::StartCastingEvent(Ref<Combatant> combatant, Ref<SelectedDataHandler> selectedData) {
    if (combatant && useCastTime) {
        StartCastEvent(startCastingEvent, combatant, selectedData);
    }
}

void CastTimeSettings::CancelCastingEvent(Ref<Combatant> combatant, Ref<SelectedDataHandler> selectedData) {
    if (combatant && useCastTime) {
        StartCastEvent(cancelCastingEvent, combatant, selectedData);
    }
}

}  // namespace QarnFramework

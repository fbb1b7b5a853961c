/*
 * Registers five battle records with their stored fields and the explanation of each field, and
 * implements the ones that do more than hold values. On loading, SetData first lets BaseData fill
 * the fields and then handles single keys itself, so the order of the two steps matters. At run
 * time the records act only as a source of arguments: the gains settings become one call to the
 * battle access handler, and the cast settings start their events through the game event ticker.
 * The switches stored beside the values decide whether those values are used.
 */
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

// Flags and menu IDs are stored independently of each other, so an ID can remain set while its
// flag is off. Code that reads an ID must look at its flag first and otherwise take `defaultMenu`.
QARN_CLASS(BattleMenuSelection, BaseData) {
    QARN_STORED_WITH(defaultMenu, Id(QarnDataType::BattleMenu));
    QARN_STORED_WITH(turnBasedMenuID, Id(QarnDataType::BattleMenu));
    QARN_STORED_WITH(activeTimeMenuID, Id(QarnDataType::BattleMenu));
    QARN_STORED_WITH(realTimeMenuID, Id(QarnDataType::BattleMenu));
    QARN_STORED_WITH(phaseMenuID, Id(QarnDataType::BattleMenu));
    QARN_STORED(useTurnBasedMenu, useActiveTimeMenu, useRealTimeMenu, usePhaseMenu);
    QARN_MEANS(defaultMenu, "The battle menu used in battle systems that have none of their own below.");
    QARN_MEANS(useTurnBasedMenu, "Turn based battles use `turnBasedMenuID`.");
    QARN_MEANS(turnBasedMenuID, "The battle menu of turn based battles, with `useTurnBasedMenu`.");
    QARN_MEANS(useActiveTimeMenu, "Active time battles use `activeTimeMenuID`.");
    QARN_MEANS(activeTimeMenuID, "The battle menu of active time battles, with `useActiveTimeMenu`.");
    QARN_MEANS(useRealTimeMenu, "Real time battles use `realTimeMenuID`.");
    QARN_MEANS(realTimeMenuID, "The battle menu of real time battles, with `useRealTimeMenu`.");
    QARN_MEANS(usePhaseMenu, "Phase battles use `phaseMenuID`.");
    QARN_MEANS(phaseMenuID, "The battle menu of phase battles, with `usePhaseMenu`.");
}

QARN_CLASS(StealContent, BaseData) {
    // What the number refers to depends on another field of the same record, named here by a
    // string. The compiler does not check that string, so renaming `stealItemType` means changing
    // it here as well.
    QARN_STORED_WITH(stealItemID, IdBy("stealItemType"));
    QARN_STORED(stealItem, stealItemFactor, stealFixItem, stealItemType, stealItemOnce, stealMoney, stealMoneyFactor,
                stealMoneyAmount, stealMoneyOnce);
    QARN_MEANS(stealItem, "Items can be stolen from it.");
    QARN_MEANS(stealItemFactor, "A factor on every chance to steal an item from it.");
    QARN_MEANS(
        stealFixItem,
        "A steal takes `stealItemID` in place of a random item from its inventory, unless the use names its own item.");
    QARN_MEANS(stealItemType, "The kind of `stealItemID`: item, equipment, currency or the like.");
    QARN_MEANS(stealItemID, "What a steal takes, with `stealFixItem`.");
    QARN_MEANS(stealItemOnce, "Only one item can be stolen from it in a battle.");
    QARN_MEANS(stealMoney, "Money can be stolen from it.");
    QARN_MEANS(stealMoneyFactor, "A factor on every chance to steal money from it.");
    QARN_MEANS(stealMoneyAmount, "How much money a steal takes, unless the use names its own amount.");
    QARN_MEANS(stealMoneyOnce, "Money can be stolen from it only once in a battle.");
}

// Several fields count only together with a switch, and CollectGains applies these dependencies
// when it builds its call. A new dependent field needs the same treatment there.
QARN_CLASS(CollectBattleGainsSettings, BaseData) {
    QARN_STORED(display, autoClose, closeTime, blockAccept, collectLoot, collectExp, useItemBox, useAddType, itemBoxID);
    QARN_MEANS(display, "Shows what is handed out in the battle end's dialogues.");
    QARN_MEANS(autoClose, "The gains' dialogues close by themselves after `closeTime` seconds.");
    QARN_MEANS(closeTime, "The seconds before the dialogues close, with `autoClose`.");
    QARN_MEANS(blockAccept, "With `autoClose`, the dialogues cannot be accepted before their time.");
    QARN_MEANS(collectLoot, "Hands out the loot gathered so far.");
    QARN_MEANS(collectExp, "Hands out the experience gathered so far.");
    QARN_MEANS(useItemBox, "Puts the items into the item box `itemBoxID` in place of the inventory.");
    QARN_MEANS(useAddType, "Items put into the item box stack as the inventory would stack them.");
    QARN_MEANS(itemBoxID, "The item box that takes the items, with `useItemBox`.");
}

QARN_CLASS(CastTimeSettings, BaseData) {
    QARN_STORED(useCastTime, castTimeValue, cancelable, castMove, castPlaySound, castAudioSettings, startCastingEvent,
                cancelCastingEvent);
    QARN_MEANS(useCastTime, "The use is cast for `castTimeValue` seconds before it takes effect.");
    QARN_MEANS(castTimeValue, "The seconds of the cast, worked out for the user.");
    QARN_MEANS(cancelable, "The cast can be cancelled while it runs.");
    QARN_MEANS(castMove, "The user may move while it casts.");
    QARN_MEANS(castPlaySound, "Plays `castAudioSettings` as the cast starts.");
    QARN_MEANS(castAudioSettings, "The sound of the cast, with `castPlaySound`.");
    QARN_MEANS(startCastingEvent, "An event run as the cast starts.");
    QARN_MEANS(cancelCastingEvent, "An event run when the cast is cancelled.");
}

QARN_CLASS(FieldMode, BaseData) {
    QARN_STORED(blockPlayerControl, playerBattleMenu, blockCameraControl, cameraBattleMenu, canCounter);
    QARN_MEANS(blockPlayerControl, "Outside battle, the player's control is blocked while the player's actions run.");
    QARN_MEANS(playerBattleMenu, "Outside battle, the player's control is blocked while a battle menu is open.");
    QARN_MEANS(blockCameraControl, "Outside battle, the camera's control is blocked while the player's actions run.");
    QARN_MEANS(cameraBattleMenu, "Outside battle, the camera's control is blocked while a battle menu is open.");
    QARN_MEANS(canCounter, "Combatants may counter attack outside battle.");
}

// The base load comes first so that a value under "menuID" has the last word on `defaultMenu`. The
// data must not be null.
void BattleMenuSelection::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    data->Get("menuID", defaultMenu);
}

// Settings whose switch is off are neutralised before they are passed on. With `autoClose` off,
// `closeTime` 3 and `blockAccept` on, the call gets -1 and false, so a leftover value cannot take
// effect. The box ID is an empty string when the box is not used or has no ID value. `baseEvent`
// and `next` are handed through untouched.
void CollectBattleGainsSettings::CollectGains(Ref<BaseEvent> baseEvent, int next, bool immediateCollection) {
    Qarn::Access()->Battle()->CollectGains(collectLoot, collectExp, /*showGains=*/display,
                                           autoClose ? closeTime : -1.0f, autoClose && blockAccept, useItemBox,
                                           /*itemBoxAddType=*/useAddType,
                                           useItemBox && itemBoxID ? itemBoxID->GetValue() : std::string(), baseEvent,
                                           next, immediateCollection);
}

// The base load has to run before the test, because it is what fills `useCastTime`. With the
// switch off, the two event fields stay as that load left them.
void CastTimeSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    if (!useCastTime) {
        return;
    }
    // Each key is paired with the address of its field, so both events go through the same steps,
    // and a further event needs only another pair.
    for (auto [key, source] :
         {std::pair{"startCastingEvent", &startCastingEvent}, std::pair{"cancelCastingEvent", &cancelCastingEvent}}) {
        // An asset found directly under the key is wrapped in a new AssetSource, which replaces
        // whatever the base load put into the field. Without such an asset the field is left
        // alone, so data that already holds a source keeps it.
        Ref<QarnGameEvent> asset;
        if (data->Get(key, asset) && asset) {
            *source = Make<AssetSource<QarnGameEvent>>();
            (*source)->Upgrade(data, key);
        }
    }
}

namespace {

// Having no event is a normal case: a null source and a source without an asset both end here
// quietly.
void StartCastEvent(Ref<AssetSource<QarnGameEvent>> source, Ref<Combatant> combatant,
                    Ref<SelectedDataHandler> selectedData) {
    auto asset = source ? source->Get() : Ref<QarnGameEvent>();
    if (!asset) {
        return;
    }
    Qarn::GameEventTicker()->StartEvent(asset, combatant, selectedData, /*inPause=*/false, Notify());
}

}  // namespace

// The switch is tested again here because SetData does not clear the event when `useCastTime` is
// off, so a stored event alone does not mean that it should run.
void CastTimeSettings::StartCastingEvent(Ref<Combatant> combatant, Ref<SelectedDataHandler> selectedData) {
    if (combatant && useCastTime) {
        StartCastEvent(startCastingEvent, combatant, selectedData);
    }
}

// This does not look at `cancelable` or at whether a cast was started; the caller decides that a
// cast is being cancelled and calls this once for it.
void CastTimeSettings::CancelCastingEvent(Ref<Combatant> combatant, Ref<SelectedDataHandler> selectedData) {
    if (combatant && useCastTime) {
        StartCastEvent(cancelCastingEvent, combatant, selectedData);
    }
}

}  // namespace QarnFramework

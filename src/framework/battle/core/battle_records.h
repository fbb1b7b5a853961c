#pragma once

#include "framework/combatants/abilities/abilities_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The battle menu to use, with exceptions for each battle system.
class BattleMenuSelection : public BaseData {
    QARN_DECLARE(BattleMenuSelection);

public:
    int defaultMenu = 0;
    bool useTurnBasedMenu = false;
    int turnBasedMenuID = 0;
    bool useActiveTimeMenu = false;
    int activeTimeMenuID = 0;
    bool useRealTimeMenu = false;
    int realTimeMenuID = 0;
    bool usePhaseMenu = false;
    int phaseMenuID = 0;

    void SetData(Ref<DataObject> data) override;
};

/// Which of a battle's gains are collected, where they go and whether they are shown.
class CollectBattleGainsSettings : public BaseData {
    QARN_DECLARE(CollectBattleGainsSettings);

public:
    bool display = false;
    bool autoClose = false;
    float closeTime = 3.0f;
    bool blockAccept = false;
    bool collectLoot = true;
    bool collectExp = true;
    bool useItemBox = false;
    bool useAddType = true;
    Ref<StringValue> itemBoxID;

    void CollectGains(Ref<BaseEvent> baseEvent, int next, bool immediateCollection);
};

/// What can be stolen from a kind of combatant.
class StealContent : public BaseData {
    QARN_DECLARE(StealContent);

public:
    bool stealItem = false;
    float stealItemFactor = 1.0f;
    bool stealFixItem = true;
    ItemDropTypeSimple stealItemType = ItemDropTypeSimple::Item;
    int stealItemID = 0;
    bool stealItemOnce = false;
    bool stealMoney = false;
    float stealMoneyFactor = 1.0f;
    int stealMoneyAmount = 0;
    bool stealMoneyOnce = false;
};

/// The time it takes before an action is performed. Nothing else in it counts without `useCastTime`.
class CastTimeSettings : public BaseData {
    QARN_DECLARE(CastTimeSettings);

public:
    bool useCastTime = false;
    Ref<FloatValue> castTimeValue;
    bool cancelable = false;
    bool castMove = false;
    bool castPlaySound = false;
    Ref<PlayAudioCombatant> castAudioSettings;
    Ref<AssetSource<QarnGameEvent>> startCastingEvent;
    Ref<AssetSource<QarnGameEvent>> cancelCastingEvent;

    void SetData(Ref<DataObject> data) override;
    void StartCastingEvent(Ref<Combatant> combatant, Ref<SelectedDataHandler> selectedData);
    void CancelCastingEvent(Ref<Combatant> combatant, Ref<SelectedDataHandler> selectedData);
};

/// Stands in for a battle system when actions are used outside a battle.
class FieldMode : public BaseData {
    QARN_DECLARE(FieldMode);

public:
    bool blockPlayerControl = false;
    bool playerBattleMenu = false;
    bool blockCameraControl = false;
    bool cameraBattleMenu = false;
    bool canCounter = true;
};

}  // namespace QarnFramework

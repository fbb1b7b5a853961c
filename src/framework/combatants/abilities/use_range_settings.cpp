/*
 * Chooses a use range by the user's situation: the battle system's range in a running battle, the
 * field range outside battle, and the default wherever those are off or unset. `SetData` turns
 * older flat keys into the same fields, so `GetUseRange` deals with one layout only. The choice is
 * made anew on each call from the present battle state.
 */
#include "framework/combatants/abilities/use_range_settings.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/targeting/range_value.h"
#include "framework/battle/targeting/use_range.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"

namespace QarnFramework {

QARN_CLASS(UseRangeSettings, BaseData) {
    QARN_STORED(rangeDefault, useFieldRange, rangeField, useTurnBasedRange, rangeTurnBased, useActiveTimeRange,
                rangeActiveTime, useRealTimeRange, rangeRealTime, usePhaseRange, rangePhase);
    QARN_MEANS(rangeDefault, "The range wherever no range below applies.");
    QARN_MEANS(useFieldRange, "Outside battle, `rangeField` applies.");
    QARN_MEANS(rangeField, "The range outside battle, with `useFieldRange`.");
    QARN_MEANS(useTurnBasedRange, "In turn based battles, `rangeTurnBased` applies.");
    QARN_MEANS(rangeTurnBased, "The range in turn based battles, with `useTurnBasedRange`.");
    QARN_MEANS(useActiveTimeRange, "In active time battles, `rangeActiveTime` applies.");
    QARN_MEANS(rangeActiveTime, "The range in active time battles, with `useActiveTimeRange`.");
    QARN_MEANS(useRealTimeRange, "In real time battles, `rangeRealTime` applies.");
    QARN_MEANS(rangeRealTime, "The range in real time battles, with `useRealTimeRange`.");
    QARN_MEANS(usePhaseRange, "In phase battles, `rangePhase` applies.");
    QARN_MEANS(rangePhase, "The range in phase battles, with `usePhaseRange`.");
}

namespace {

Ref<RangeValue> OlderRangeValue(Ref<DataObject> data, const std::string& key) {
    // A missing entry gives an empty reference, which leaves that limit without a value.
    auto older = data->GetFile(key);
    if (!older) {
        return {};
    }
    auto value = Make<RangeValue>();
    value->SetData(older);
    return value;
}

/// One situation's range, which older data kept as flat keys named after it.
Ref<UseRange> OlderUseRange(Ref<DataObject> data, const std::string& name) {
    auto custom = Make<BattleRangeSetting>();
    // For the name "field" the keys are `fieldMin`, `fieldMinRange`, `field` and `fieldRange`; the
    // bare name is the switch for the maximum.
    custom->useMin = data->GetOr(name + "Min", false);
    custom->minRange = OlderRangeValue(data, name + "MinRange");
    custom->useMax = data->GetOr(name, false);
    custom->maxRange = OlderRangeValue(data, name + "Range");
    auto range = Make<UseRange>();
    range->type = BattleRangeType::Custom;
    range->custom = custom;
    return range;
}

}  // namespace

void UseRangeSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // A bool under "field" marks the older layout and stands for all five situations; without it,
    // what the base call read is kept. The base call has to come first, or it could overwrite the
    // converted ranges.
    if (!data->Contains(DataKind::Bool, "field")) {
        return;
    }
    // The converted ranges would be ignored with their switches off. `rangeDefault` is left alone
    // and still serves a user whose battle is not running.
    useFieldRange = useTurnBasedRange = useActiveTimeRange = useRealTimeRange = usePhaseRange = true;
    rangeField = OlderUseRange(data, "field");
    rangeTurnBased = OlderUseRange(data, "turnBased");
    rangeActiveTime = OlderUseRange(data, "activeTime");
    rangeRealTime = OlderUseRange(data, "realTime");
    rangePhase = OlderUseRange(data, "phase");
}

// A battle that is not running yet uses the default range.
Ref<UseRange> UseRangeSettings::GetUseRange(Ref<Combatant> user) {
    // No user counts as outside battle and can therefore get the field range.
    const bool userInBattle = user && user->Battle()->InBattle();
    auto battle = Qarn::Battle();
    auto control = Qarn::Control();
    if (userInBattle && control && control->InBattle() && battle && battle->IsBattleRunning()) {
        // A switch that is on without a range set also falls back to `rangeDefault`, so an empty
        // exception never hides the default.
        const auto pick = [&](bool use, Ref<UseRange> range) { return use && range ? range : rangeDefault; };
        switch (battle->Type()) {
            case BattleSystemType::TurnBased:
                return pick(useTurnBasedRange, rangeTurnBased);
            case BattleSystemType::ActiveTime:
                return pick(useActiveTimeRange, rangeActiveTime);
            case BattleSystemType::RealTime:
                return pick(useRealTimeRange, rangeRealTime);
            case BattleSystemType::Phase:
                return pick(usePhaseRange, rangePhase);
        }
    }
    // Asks about the user and not the battle: a combatant that stays out of a running battle still
    // gets the field range.
    if (!userInBattle && useFieldRange && rangeField) {
        return rangeField;
    }
    return rangeDefault;
}

}  // namespace QarnFramework

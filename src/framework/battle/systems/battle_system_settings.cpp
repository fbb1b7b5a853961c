/*
 * Holds one instance of each battle system beside the grid's settings and finds the system that
 * belongs to a type. The event getters go through that lookup and then load the asset of the
 * system found, so they read the same objects that run the fight. Loading can fill the highlights
 * from the grid's data, and a change of a status value's type clears out the bonuses that no
 * longer fit it.
 */
#include "framework/battle/systems/battle_system_settings.h"

#include "framework/battle/core/battle_bonuses.h"
#include "framework/battle/grid/battle_grid_highlight_settings.h"
#include "framework/battle/systems/active_time_battle.h"
#include "framework/battle/systems/phase_battle.h"
#include "framework/battle/systems/real_time_battle.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/combatants/status/direct_changes.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/project/project_asset.h"

namespace QarnFramework {

QARN_CLASS(BattleSystemSettings, BaseSettings) {
    QARN_STORED(gridSettings, gridHighlights, fieldMode, turnBased, activeTime, realTime, phase);
    QARN_MEANS(gridSettings, "The battle grid: its cells, its commands and how combatants are placed and move on it.");
    QARN_MEANS(gridHighlights, "How the battle grid's cells are highlighted.");
    QARN_MEANS(fieldMode, "What holds for actions outside battle.");
    QARN_MEANS(turnBased, "The turn based battle system.");
    QARN_MEANS(activeTime, "The active time battle system.");
    QARN_MEANS(realTime, "The real time battle system.");
    QARN_MEANS(phase, "The phase battle system.");
}

void BattleSystemSettings::SetData(Ref<DataObject> data) {
    BaseSettings::SetData(data);
    Ref<DataObject> older;
    // Data without an entry of its own for the highlights may carry their values inside the grid's
    // entry, so the highlights read them from there. When `gridHighlights` is present, it alone
    // counts.
    if (!data->Contains<Ref<DataObject>>("gridHighlights") && data->Get("gridSettings", older)) {
        gridHighlights->SetData(older);
    }
}

Ref<BaseBattle> BattleSystemSettings::GetSystem(BattleSystemType type) {
    switch (type) {
        case BattleSystemType::TurnBased:
            return turnBased;
        case BattleSystemType::ActiveTime:
            return activeTime;
        case BattleSystemType::RealTime:
            return realTime;
        case BattleSystemType::Phase:
            return phase;
    }
    // Reached only by a value outside the four cases, such as a number cast to the enum. Callers
    // must expect the empty result.
    return {};
}

// The system is checked before its asset is asked for, so an unknown type gives an empty event
// instead of a call on nothing. The four getters below work the same way.
Ref<QarnBattleStartEvent> BattleSystemSettings::GetStartEvent(BattleSystemType type) {
    auto system = GetSystem(type);
    return system ? system->startEvent->Get() : Ref<QarnBattleStartEvent>();
}

Ref<QarnBattleEndEvent> BattleSystemSettings::GetVictoryEvent(BattleSystemType type) {
    auto system = GetSystem(type);
    return system ? system->victoryEvent->Get() : Ref<QarnBattleEndEvent>();
}

Ref<QarnBattleEndEvent> BattleSystemSettings::GetEscapeEvent(BattleSystemType type) {
    auto system = GetSystem(type);
    return system ? system->escapeEvent->Get() : Ref<QarnBattleEndEvent>();
}

Ref<QarnBattleEndEvent> BattleSystemSettings::GetDefeatEvent(BattleSystemType type) {
    auto system = GetSystem(type);
    return system ? system->defeatEvent->Get() : Ref<QarnBattleEndEvent>();
}

Ref<QarnBattleEndEvent> BattleSystemSettings::GetLeaveArenaEvent(BattleSystemType type) {
    auto system = GetSystem(type);
    return system ? system->leaveArenaEvent->Get() : Ref<QarnBattleEndEvent>();
}

// The bonuses' setters are kept only for consumable status values. When the value at `index` has
// another type, its setters are taken out of all four systems, not just the one in use.
void BattleSystemSettings::SetStatusValueType(int index, StatusValueType type) {
    if (type == StatusValueType::Consumable) {
        return;
    }
    // Empty entries do not match, so they stay in the lists and are never dereferenced.
    auto matches = [index](const Ref<StatusValueSetter>& setter) { return setter && setter->statusID == index; };
    // The phase system's bonuses hold the same setters, so they are cleaned too.
    for (Ref<BaseBattle> system :
         {Ref<BaseBattle>(turnBased), Ref<BaseBattle>(activeTime), Ref<BaseBattle>(realTime), Ref<BaseBattle>(phase)}) {
        auto bonuses = system->bonuses;
        bonuses->startSetter.RemoveIf(matches);
        bonuses->turnSetter.RemoveIf(matches);
        bonuses->endSetter.RemoveIf(matches);
        bonuses->reviveSetter.RemoveIf(matches);
    }
}

}  // namespace QarnFramework

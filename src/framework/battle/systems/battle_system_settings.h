/*
 * Groups the battle systems with the grid and field settings, so that a battle type can be turned
 * into its system or into one of that system's events.
 */
#pragma once

#include "framework/battle/core/battle_enums.h"
#include "framework/battle/fwd.h"
#include "framework/combatants/status/status_enums.h"
#include "framework/core/fwd.h"
#include "framework/settings/base_settings.h"

namespace QarnFramework {

/// The four battle systems and the settings of the grid.
class BattleSystemSettings : public BaseSettings {
    QARN_DECLARE(BattleSystemSettings);

public:
    Ref<BattleGridSettings> gridSettings = MakeDefault();
    Ref<BattleGridHighlightSettings> gridHighlights = MakeDefault();
    Ref<FieldMode> fieldMode = MakeDefault();
    Ref<TurnBasedBattle> turnBased = MakeDefault();
    Ref<ActiveTimeBattle> activeTime = MakeDefault();
    Ref<RealTimeBattle> realTime = MakeDefault();
    Ref<PhaseBattle> phase = MakeDefault();

    std::string FILENAME() override { return "battleSystem"; }
    void SetData(Ref<DataObject> data) override;

    /// Nothing for an unknown type.
    Ref<BaseBattle> GetSystem(BattleSystemType type);
    // Like the four getters below, gives nothing when `GetSystem` finds no system for the type.
    Ref<QarnBattleStartEvent> GetStartEvent(BattleSystemType type);
    Ref<QarnBattleEndEvent> GetVictoryEvent(BattleSystemType type);
    Ref<QarnBattleEndEvent> GetEscapeEvent(BattleSystemType type);
    Ref<QarnBattleEndEvent> GetDefeatEvent(BattleSystemType type);
    Ref<QarnBattleEndEvent> GetLeaveArenaEvent(BattleSystemType type);
    // Takes the setters of status value `index` out of every system's bonuses, unless `type` is
    // `Consumable`.
    void SetStatusValueType(int index, StatusValueType type);
};

}  // namespace QarnFramework

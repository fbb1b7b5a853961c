/*
 * Declares the settings for battles that start by themselves and for combatants that join them.
 * AutoStartBattleSettings owns an optional BattleStartMoveDetection and asks it when the plain
 * range does not already notice the target, while AutoJoinBattle stands alone and gathers
 * combatants around a point.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/status/status_enums.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Starts a battle when a combatant's movement detection notices its target.
class BattleStartMoveDetection : public BaseData {
    QARN_DECLARE(BattleStartMoveDetection);

public:
    Ref<RangeValue> range;
    Needed needed = Needed::One;
    List<Ref<MoveDetection>> detection;

    // Makes the range, 20 by default with height differences ignored, but leaves `detection`
    // empty, so Check returns false until a way of noticing is added.
    BattleStartMoveDetection();

    bool Check(Ref<Combatant> user, Ref<Combatant> target);
};

/// When a combatant that meets the player starts a battle by itself.
class AutoStartBattleSettings : public BaseData {
    QARN_DECLARE(AutoStartBattleSettings);

public:
    bool onlyLeader = true;
    bool useNearestArena = false;
    float arenaRange = 20.0f;
    bool useRange = false;
    // May be null, as may the detection and the requirement below. A null range or detection
    // notices nobody, while a null requirement lets everyone through.
    Ref<RangeValue> range;
    bool useMoveDetection = false;
    Ref<BattleStartMoveDetection> moveDetection;
    RequirementTargetType requirementType = RequirementTargetType::None;
    Ref<SimpleCombatantRequirement> requirement;

    // Leaves both ways of noticing off, so Check is false until data turns one on.
    AutoStartBattleSettings() = default;
    // Explicit, so that a bare bool is not turned into settings by accident.
    explicit AutoStartBattleSettings(bool useRange);

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> user, Ref<Combatant> target);
    bool CheckRequirements(Ref<Combatant> user, Ref<Combatant> target);
};

/// Draws the combatants near an arena into its battle.
class AutoJoinBattle : public BaseData {
    QARN_DECLARE(AutoJoinBattle);

public:
    bool autoJoin = false;
    bool usePlayer = false;
    bool runningBattle = false;
    // In seconds, so 0.1 means about ten tests a second.
    float runnintBattleTimeout = 0.1f;
    bool runningBattleOwnPositionSpot = false;
    bool joinTurnOrder = false;
    Ref<Range> range;

    void GetCombatants(List<Ref<Combatant>>& list, const Vector3& position);
    List<Ref<Combatant>> GetCombatants(const Vector3& position);
};

}  // namespace QarnFramework

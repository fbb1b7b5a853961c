#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/grid/cube_coord.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/settings/registry.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Who leads a grid formation, and what becomes of it when the leader falls.
class BattleGridFormationLeader : public BaseData {
    QARN_DECLARE(BattleGridFormationLeader);

public:
    bool isGroupLeader = true;
    /// The positions turn with the leader's facing.
    bool isLocalSpace = true;
    BattleGridFormationLeaderDeath onDeath = BattleGridFormationLeaderDeath::Keep;
    bool fromPositions = false;
    bool ignoreRequirements = true;
    Ref<SimpleCombatantRequirement> newLeaderRequirement = MakeDefault();
    // The designer's layout; the run time does not read them.
    int row = -1;
    int column = -1;
};

/// One place of a formation, at an offset from the leader's cell.
class BattleGridFormationPosition : public BaseData {
    QARN_DECLARE(BattleGridFormationPosition);

public:
    int priority = 0;
    /// Takes the holder of a later position of lower priority when nobody else fits.
    bool fromPositions = false;
    bool freeOnDeath = false;
    BattleGridFormationRotation setRotation = BattleGridFormationRotation::None;
    float rotation = 0;
    bool useRequirements = false;
    bool ignoreRequirements = true;
    Ref<SimpleCombatantRequirement> requirement = MakeDefault();
    Ref<CubeCoordData> coord = MakeDefault();

    bool CheckRequirements(Ref<Combatant> combatant);
    bool CheckRotation(Ref<Combatant> combatant, Ref<GroupGridFormation> groupFormation);
    void UseRotation(Ref<Combatant> combatant, Ref<GroupGridFormation> groupFormation);

private:
    /// The yaw that `Select` asks of a holder.
    float SelectedYaw(Ref<GroupGridFormation> groupFormation);
};

/// An arrangement of positions around a leader.
class BattleGridFormation : public BaseIndexData {
    QARN_DECLARE(BattleGridFormation);

public:
    std::string name;
    bool allowRearranging = false;
    bool rearrangeUseRequired = false;
    // The designer's layout; the run time does not read them.
    int rows = 3;
    int columns = 3;
    Ref<BattleGridFormationLeader> leader = MakeDefault();
    List<Ref<BattleGridFormationPosition>> position;
    List<Ref<StatusEffectCast>> callEffect;
    List<Ref<StatusEffectCast>> breakEffect;
    bool finishedEffectOnlyFilled = true;
    bool finishedEffectCheckRotation = false;
    List<Ref<StatusEffectCast>> finishedEffect;
    List<Ref<StatusEffectCast>> endFinishedEffect;

    BattleGridFormation() = default;
    explicit BattleGridFormation(const std::string& name) : name(name) {}

    /// Whether every position would find a cell that is not blocked around the combatant.
    bool IsFormationPossible(Ref<Combatant> combatant);

    void UseCallStatusEffects(Ref<Combatant> combatant, Ref<GroupGridFormation> source);
    void UseBreakStatusEffects(Ref<Combatant> combatant, Ref<GroupGridFormation> source);
    void UseFinishedStatusEffects(Ref<Combatant> combatant, Ref<GroupGridFormation> source);
    void UseEndFinishedStatusEffects(Ref<Combatant> combatant, Ref<GroupGridFormation> source);
    bool CheckFinishStatusEffects(Ref<GroupGridFormation> groupFormation);
};

/// The project's grid formations.
class BattleGridFormationsSettings : public Registry<BattleGridFormation> {
    QARN_DECLARE(BattleGridFormationsSettings);

public:
    BattleGridFormationsSettings() : Registry({.file = "gridFormations", .label = "GridFormation"}) {}
};

}  // namespace QarnFramework

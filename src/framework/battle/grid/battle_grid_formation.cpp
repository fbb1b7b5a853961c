/*
 * Describes grid formations as stored data and answers questions about them for a running group
 * formation. A formation has a leader entry and a list of positions; it tells whether all
 * positions fit on the grid, casts its status effects, and decides when the finished effects are
 * due. Each position checks who may hold it and compares or sets the holder's facing. Who leads
 * and whether the group is in formation comes from the GroupGridFormation passed in, and the
 * methods here change no field of the formation data.
 */
#include "framework/battle/grid/battle_grid_formation.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_component.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/group_grid_formation.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/group/group.h"
#include "framework/core/qarn.h"
#include "framework/values/requirements/simple_combatant_requirement.h"

namespace QarnFramework {

QARN_CLASS(BattleGridFormation, BaseIndexData) {
    QARN_STORED(name, allowRearranging, rearrangeUseRequired, rows, columns, leader, position, callEffect, breakEffect,
                finishedEffectOnlyFilled, finishedEffectCheckRotation, finishedEffect, endFinishedEffect);
    QARN_MEANS(
        name,
        "The formation's name in the project's lists and in the debug texts of AI steps; nothing in play shows it.");
    QARN_MEANS(allowRearranging,
               "A member who stands on the cell of another position takes that position and leaves its own, unless its "
               "own has requirements and `rearrangeUseRequired` is off.");
    QARN_MEANS(rearrangeUseRequired,
               "With `allowRearranging`, members may also leave positions that have requirements.");
    QARN_MEANS(
        rows,
        "Stored and shown in the reference; nothing in play reads it (the layout an editor draws the formation in).");
    QARN_MEANS(
        columns,
        "Stored and shown in the reference; nothing in play reads it (the layout an editor draws the formation in).");
    QARN_MEANS(leader, "Who leads the formation, which way it faces, and what happens when the leader falls.");
    QARN_MEANS(position,
               "The places of the formation, each an offset from the leader's cell, filled by the members in order of "
               "priority.");
    QARN_MEANS(callEffect, "Status effects cast on the leader and the members when the formation is called.");
    QARN_MEANS(breakEffect, "Status effects cast on the leader and the members when the formation ends.");
    QARN_MEANS(finishedEffectOnlyFilled,
               "For `finishedEffect`, only positions that have a member must be reached; off, every position must be "
               "held and reached.");
    QARN_MEANS(finishedEffectCheckRotation,
               "For `finishedEffect`, the members must also face the way their positions want.");
    QARN_MEANS(finishedEffect, "Status effects cast on the leader and the members once every position is reached.");
    QARN_MEANS(endFinishedEffect, "Status effects cast on them when a reached formation stops being so.");
}

QARN_CLASS(BattleGridFormationsSettings, Registry<BattleGridFormation>) {}

QARN_CLASS(BattleGridFormationLeader, BaseData) {
    QARN_STORED(isGroupLeader, isLocalSpace, onDeath, fromPositions, ignoreRequirements, newLeaderRequirement, row,
                column);
    QARN_MEANS(isGroupLeader,
               "The group's battle leader leads the formation; off, the combatant who calls it may lead.");
    QARN_MEANS(isLocalSpace,
               "The positions turn with the leader's facing on the grid; off, they keep the grid's directions.");
    QARN_MEANS(onDeath,
               "When the leader dies: the formation goes on, ends, or a new leader is chosen by "
               "`newLeaderRequirement`; a leader who leaves the group always ends it unless a new one is chosen.");
    QARN_MEANS(fromPositions,
               "When no member without a position fits, a member who holds a position may become the new leader.");
    QARN_MEANS(ignoreRequirements, "When no member meets `newLeaderRequirement`, any member may become the leader.");
    QARN_MEANS(newLeaderRequirement, "What a member must meet to become the new leader, with `onDeath` Select.");
    QARN_MEANS(
        row,
        "Stored and shown in the reference; nothing in play reads it (the layout an editor draws the formation in).");
    QARN_MEANS(
        column,
        "Stored and shown in the reference; nothing in play reads it (the layout an editor draws the formation in).");
}

QARN_CLASS(BattleGridFormationPosition, BaseData) {
    QARN_STORED(priority, fromPositions, freeOnDeath, setRotation, rotation, useRequirements, ignoreRequirements,
                requirement, coord);
    QARN_MEANS(priority, "Positions of higher priority are filled first.");
    QARN_MEANS(fromPositions,
               "When no free member fits, the position may take the member of a later position of lower priority.");
    QARN_MEANS(freeOnDeath, "A member who dies frees the position for another member; off, the dead member keeps it.");
    QARN_MEANS(setRotation,
               "Which way a member on the position faces: as it stands, as the leader faces, or by `rotation`.");
    QARN_MEANS(rotation,
               "The facing in degrees of `setRotation` Select, turned with the leader's facing with `isLocalSpace`.");
    QARN_MEANS(useRequirements, "Only a member who meets `requirement` may hold the position.");
    QARN_MEANS(ignoreRequirements, "With `useRequirements`, any member may hold it when none meets `requirement`.");
    QARN_MEANS(requirement, "What a member must meet to hold the position, with `useRequirements`.");
    QARN_MEANS(coord, "Where the position lies, as cube coordinates from the leader's cell.");
}

namespace {

float FormationYaw(Ref<Combatant> combatant) {
    return combatant->WorldObject()->GetTransform()->EulerAngles().y;
}

/// Yaw in [0, 360), so that a wanted 370 matches the 10 that the engine reports.
float NormalizedYaw(float yaw) {
    // fmod keeps the sign of its input, so negative angles need a full turn added: -90 stays -90
    // here and becomes 270, while 730 becomes 10.
    const float wrapped = std::fmod(yaw, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

bool SameYaw(float a, float b) {
    // Two facings just either side of zero end up near 0 and near 360, so a difference of almost
    // 360 also means the same direction. The tolerance is only for rounding: 10 and 15 do not
    // match.
    const float difference = std::abs(NormalizedYaw(a) - NormalizedYaw(b));
    return Math::Approximately(difference, 0) || Math::Approximately(difference, 360);
}

void SetFormationYaw(Ref<Combatant> combatant, float yaw) {
    auto transform = combatant->WorldObject()->GetTransform();
    // All three angles are read and written back, so the combatant's tilt on the other two axes
    // survives the turn.
    auto angles = transform->EulerAngles();
    angles.y = yaw;
    transform->SetEulerAngles(angles);
}

// Serves one combatant a call, who fills both combatant arguments of the cast. Reaching the leader
// and every member takes a call of the public methods for each of them.
void CastFormationEffects(const List<Ref<StatusEffectCast>>& casts, Ref<Combatant> combatant,
                          Ref<GroupGridFormation> source) {
    for (auto cast : casts) {
        cast->ChangeEffect(combatant, combatant, /*isAuto=*/false, source, {}, {}, {});
    }
}

}  // namespace

bool BattleGridFormationPosition::CheckRequirements(Ref<Combatant> combatant) {
    // The requirement is touched only with useRequirements on, and must be set then.
    // ignoreRequirements is not considered here, so a caller that wants its fallback has to apply
    // it after a false answer.
    return !useRequirements || requirement->Check(combatant);
}

// The sum is not wrapped: rotation 90 with the leader at 300 gives 390, which SameYaw and
// NormalizedYaw bring to 30. Without isLocalSpace, or with no leader in the scene, rotation counts
// as a direction of the world. The group formation must exist and be in formation, which both
// callers check first.
float BattleGridFormationPosition::SelectedYaw(Ref<GroupGridFormation> groupFormation) {
    auto leader = groupFormation->Leader();
    const bool turned = groupFormation->Formation()->leader->isLocalSpace && leader && leader->WorldObject();
    return turned ? rotation + FormationYaw(leader) : rotation;
}

bool BattleGridFormationPosition::CheckRotation(Ref<Combatant> combatant, Ref<GroupGridFormation> groupFormation) {
    // A facing that cannot be judged counts as wrong, so a member without an object in the scene
    // fails even where the position asks for no rotation.
    if (!combatant || !combatant->WorldObject() || !groupFormation || !groupFormation->InFormation()) {
        return false;
    }
    switch (setRotation) {
        case BattleGridFormationRotation::Leader: {
            auto leader = groupFormation->Leader();
            // A leader who is missing or not in the scene makes the check fail, unlike Select,
            // which then falls back to the plain rotation.
            return leader && leader->WorldObject() && SameYaw(FormationYaw(combatant), FormationYaw(leader));
        }
        case BattleGridFormationRotation::Select:
            return SameYaw(FormationYaw(combatant), SelectedYaw(groupFormation));
        case BattleGridFormationRotation::None:
            break;
    }
    return true;
}

// The counterpart of CheckRotation: it turns the combatant at once to the facing which that method
// compares with. With None, or with Leader and no leader in the scene, the combatant keeps its
// facing.
void BattleGridFormationPosition::UseRotation(Ref<Combatant> combatant, Ref<GroupGridFormation> groupFormation) {
    if (!combatant || !combatant->WorldObject() || !groupFormation || !groupFormation->InFormation()) {
        return;
    }
    if (setRotation == BattleGridFormationRotation::Select) {
        SetFormationYaw(combatant, NormalizedYaw(SelectedYaw(groupFormation)));
    } else if (setRotation == BattleGridFormationRotation::Leader) {
        auto leader = groupFormation->Leader();
        if (leader && leader->WorldObject()) {
            SetFormationYaw(combatant, FormationYaw(leader));
        }
    }
}

bool BattleGridFormation::IsFormationPossible(Ref<Combatant> combatant) {
    // With isGroupLeader the question is asked about the battle leader's cell, so every member of
    // a group gets the same answer whoever is passed in.
    if (combatant && leader->isGroupLeader) {
        combatant = combatant->Group()->BattleLeader();
    }
    auto grid = Qarn::Battle()->Grid();
    auto cell = combatant ? combatant->Grid()->Cell() : Ref<BattleGridCellComponent>();
    if (!cell || !grid) {
        return false;
    }
    // Zero turns leave the offsets in the grid's own directions; with isLocalSpace they follow the
    // way the leader faces now, so the answer can change when the leader turns.
    const int turns = leader->isLocalSpace ? BattleGridHelper::GetCombatantDirection(combatant, false) : 0;
    for (auto place : position) {
        // The offset is rotated before the leader's cell is added; rotating the sum would swing
        // the place around the grid's origin. With no turns, a leader at (3, -1, -2) and an offset
        // of (1, -1, 0) lead to (4, -2, -2).
        auto target = grid->GetCell(cell->CubeCoord() + place->coord->Coord().Rotate(turns));
        // One place off the grid or blocked rules out the whole formation, however few members
        // there are to fill it. Whether someone stands on the cell is not asked separately.
        // GetCell needs the grid's lookup; without it no place is found and the answer is false.
        if (!target || target->IsBlocked()) {
            return false;
        }
    }
    return true;
}

void BattleGridFormation::UseCallStatusEffects(Ref<Combatant> combatant, Ref<GroupGridFormation> source) {
    CastFormationEffects(callEffect, combatant, source);
}

void BattleGridFormation::UseBreakStatusEffects(Ref<Combatant> combatant, Ref<GroupGridFormation> source) {
    CastFormationEffects(breakEffect, combatant, source);
}

void BattleGridFormation::UseFinishedStatusEffects(Ref<Combatant> combatant, Ref<GroupGridFormation> source) {
    CastFormationEffects(finishedEffect, combatant, source);
}

void BattleGridFormation::UseEndFinishedStatusEffects(Ref<Combatant> combatant, Ref<GroupGridFormation> source) {
    CastFormationEffects(endFinishedEffect, combatant, source);
}

bool BattleGridFormation::CheckFinishStatusEffects(Ref<GroupGridFormation> groupFormation) {
    // Without any finishedEffect the answer is false and the positions are not examined.
    return !finishedEffect.IsEmpty() &&
           groupFormation->PositionsFilled(finishedEffectOnlyFilled, finishedEffectCheckRotation, -1);
}

}  // namespace QarnFramework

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
}

QARN_CLASS(BattleGridFormationsSettings, Registry<BattleGridFormation>) {}

QARN_CLASS(BattleGridFormationLeader, BaseData) {
    QARN_STORED(isGroupLeader, isLocalSpace, onDeath, fromPositions, ignoreRequirements, newLeaderRequirement, row,
                column);
}

QARN_CLASS(BattleGridFormationPosition, BaseData) {
    QARN_STORED(priority, fromPositions, freeOnDeath, setRotation, rotation, useRequirements, ignoreRequirements,
                requirement, coord);
}

namespace {

float FormationYaw(Ref<Combatant> combatant) {
    return combatant->WorldObject()->GetTransform()->EulerAngles().y;
}

/// Yaw in [0, 360), so that a wanted 370 matches the 10 that the engine reports.
float NormalizedYaw(float yaw) {
    const float wrapped = std::fmod(yaw, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

bool SameYaw(float a, float b) {
    const float difference = std::abs(NormalizedYaw(a) - NormalizedYaw(b));
    return Math::Approximately(difference, 0) || Math::Approximately(difference, 360);
}

void SetFormationYaw(Ref<Combatant> combatant, float yaw) {
    auto transform = combatant->WorldObject()->GetTransform();
    auto angles = transform->EulerAngles();
    angles.y = yaw;
    transform->SetEulerAngles(angles);
}

void CastFormationEffects(const List<Ref<StatusEffectCast>>& casts, Ref<Combatant> combatant,
                          Ref<GroupGridFormation> source) {
    for (auto cast : casts) {
        cast->ChangeEffect(combatant, combatant, /*isAuto=*/false, source, {}, {}, {});
    }
}

}  // namespace

bool BattleGridFormationPosition::CheckRequirements(Ref<Combatant> combatant) {
    return !useRequirements || requirement->Check(combatant);
}

float BattleGridFormationPosition::SelectedYaw(Ref<GroupGridFormation> groupFormation) {
    auto leader = groupFormation->Leader();
    const bool turned = groupFormation->Formation()->leader->isLocalSpace && leader && leader->WorldObject();
    return turned ? rotation + FormationYaw(leader) : rotation;
}

bool BattleGridFormationPosition::CheckRotation(Ref<Combatant> combatant, Ref<GroupGridFormation> groupFormation) {
    if (!combatant || !combatant->WorldObject() || !groupFormation || !groupFormation->InFormation()) {
        return false;
    }
    switch (setRotation) {
        case BattleGridFormationRotation::Leader: {
            auto leader = groupFormation->Leader();
            return leader && leader->WorldObject() && SameYaw(FormationYaw(combatant), FormationYaw(leader));
        }
        case BattleGridFormationRotation::Select:
            return SameYaw(FormationYaw(combatant), SelectedYaw(groupFormation));
        default:
            return true;
    }
}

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
    if (combatant && leader->isGroupLeader) {
        combatant = combatant->Group()->BattleLeader();
    }
    auto grid = Qarn::Battle()->Grid();
    auto cell = combatant ? combatant->Grid()->Cell() : Ref<BattleGridCellComponent>();
    if (!cell || !grid) {
        return false;
    }
    const int turns = leader->isLocalSpace ? BattleGridHelper::GetCombatantDirection(combatant, false) : 0;
    for (auto place : position) {
        auto target = grid->GetCell(cell->CubeCoord() + place->coord->Coord().Rotate(turns));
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
    return !finishedEffect.IsEmpty() &&
           groupFormation->PositionsFilled(finishedEffectOnlyFilled, finishedEffectCheckRotation, -1);
}

}  // namespace QarnFramework

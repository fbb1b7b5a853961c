/*
 * Decides which combatants may be placed on a cell at the start of a battle, and creates the
 * combatant that a cell brings itself. The two uses exclude each other: a cell of the Combatant
 * type refuses every candidate in CanDeploy and answers through GetDeploymentCombatant, which
 * returns none for the other types. Both apply the same optional requirement. Around storing and
 * loading, the two nested records are turned into data files and back, as `type` and
 * `useRequirements` direct.
 */
#include "framework/battle/grid/grid_deployment_cell.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_init.h"
#include "framework/combatants/group/group.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/requirements/simple_combatant_requirement.h"

namespace QarnFramework {

QARN_CLASS(GridDeploymentCell, BaseData) {
    QARN_STORED_WITH(factionID, Id(QarnDataType::Faction));
    QARN_STORED(type, combatant, preferredMemberIndex, useRequirements, requirement, serialize_combatant,
                serialize_requirement);
    QARN_MEANS(factionID,
               "With the Faction `type`, the faction whose groups' combatants may be placed here; with the Combatant "
               "`type`, the faction of the combatant's new group.");
    QARN_MEANS(type,
               "Who may be placed on the cell when a battle starts: no one, player-controlled combatants, allies or "
               "enemies of the player's leader, anyone, a faction's combatants, or a combatant the cell brings.");
    QARN_MEANS(combatant, "With the Combatant `type`, the combatant made on the cell, in a group of its own.");
    QARN_MEANS(preferredMemberIndex,
               "Where a placement asks for it, the cell is first offered to the battle group member at this place "
               "(counting from 0); the nearest cell that fits is taken otherwise.");
    QARN_MEANS(useRequirements, "Only combatants that meet `requirement` may be placed (or are brought) here.");
    QARN_MEANS(requirement, "What a combatant must meet to be placed here, with `useRequirements`.");
    QARN_MEANS(serialize_combatant,
               "`combatant` as a data file, written when a scene stores the cell; read back into `combatant` as it "
               "loads.");
    QARN_MEANS(serialize_requirement,
               "`requirement` as a data file, written when a scene stores the cell; read back into `requirement` as "
               "it loads.");
}

// A scene keeps the two records as data files of their own.

void GridDeploymentCell::OnBeforeStore() {
    // A record that the current settings do not use is not written, and OnLoaded, which tests the
    // same settings, does not read it either.
    if (type == GridDeploymentType::Combatant && combatant) {
        serialize_combatant = combatant->GetData()->GetDataFile("combatant", /*encrypt=*/false);
    }
    if (useRequirements && requirement) {
        serialize_requirement = requirement->GetData()->GetDataFile("requirement", /*encrypt=*/false);
    }
}

void GridDeploymentCell::OnLoaded() {
    combatant = {};
    if (type == GridDeploymentType::Combatant) {
        // Made even without a data file, so a cell of this type has a record with default settings
        // after loading.
        combatant = Make<CombatantInit>();
        if (serialize_combatant) {
            combatant->SetData(serialize_combatant->ToDataObject());
        }
    }
    requirement = {};
    if (useRequirements) {
        requirement = Make<SimpleCombatantRequirement>();
        if (serialize_requirement) {
            requirement->SetData(serialize_requirement->ToDataObject());
        }
    }
    // The files are let go once read; from here on the records hold the settings, and the next
    // OnBeforeStore writes the files afresh.
    serialize_combatant = {};
    serialize_requirement = {};
}

bool GridDeploymentCell::CanDeploy(Ref<Combatant> candidate) {
    // Tested ahead of the type, so the requirement also limits cells open to everyone. With
    // `useRequirements` on but no requirement set, the candidate passes this step.
    if (!candidate || (useRequirements && requirement && !requirement->Check(candidate))) {
        return false;
    }
    switch (type) {
        case GridDeploymentType::Player:
            return candidate->IsPlayerControlled();
        case GridDeploymentType::Ally:
        case GridDeploymentType::Enemy: {
            const auto group = Qarn::Game()->ActiveGroup();
            const auto leader = group ? group->Leader() : Ref<Combatant>();
            const bool enemy = leader && candidate->Group() && candidate->Group()->IsEnemy(leader);
            // Ally means "not an enemy of the leader". Without an active group, a leader or a
            // group of the candidate's own, `enemy` is false, so an Ally cell accepts the
            // candidate and an Enemy cell refuses.
            return type == GridDeploymentType::Enemy ? enemy : !enemy;
        }
        case GridDeploymentType::All:
            return true;
        case GridDeploymentType::Faction:
            // A candidate without a group belongs to no faction here, whatever `factionID` is.
            return candidate->Group() && candidate->Group()->FactionID() == factionID;
        case GridDeploymentType::None:
        case GridDeploymentType::Combatant:
            break;
    }
    return false;
}

Ref<Combatant> GridDeploymentCell::GetDeploymentCombatant(BattleSystemType battleType,
                                                          Ref<BattleGridCellComponent> cell) {
    // Gives none without a cell to stand on, or where this side has no authority to create spawned
    // combatants.
    if (type != GridDeploymentType::Combatant || !combatant || !cell ||
        !Qarn::Access()->Combatant()->HasSpawnCreationAuthority()) {
        return {};
    }
    auto group = Make<Group>(factionID);
    // Set before Create, so that the combatant is made into a group that already knows its battle
    // type.
    group->SetBattleType(battleType);
    auto created = combatant->Create(group, /*allowLevelZone=*/true, cell->GetTransform()->Position());
    // The requirement is checked against an actual combatant, so this can happen only after
    // Create. If Create gave none, the check is skipped and none is returned below.
    if (created && useRequirements && requirement && !requirement->Check(created)) {
        return {};
    }
    return created;
}

}  // namespace QarnFramework

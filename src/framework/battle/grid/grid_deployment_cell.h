#pragma once

#include "engine/assets/storage_hooks.h"
#include "framework/battle/core/battle_enums.h"
#include "framework/battle/fwd.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Who may be placed on a cell when a battle starts, or the combatant that the cell brings along.
class GridDeploymentCell : public BaseData, public virtual IStorageHooks {
    QARN_DECLARE(GridDeploymentCell);

public:
    GridDeploymentType type = GridDeploymentType::None;
    int factionID = 0;
    Ref<CombatantInit> combatant;
    /// The battle member index the cell is meant for; -1 for anyone.
    int preferredMemberIndex = -1;
    bool useRequirements = false;
    Ref<SimpleCombatantRequirement> requirement;
    // How a scene keeps the two records
    Ref<QarnDataFile> serialize_combatant;
    Ref<QarnDataFile> serialize_requirement;

    void OnBeforeStore() override;
    void OnLoaded() override;

    bool CanDeploy(Ref<Combatant> candidate);
    /// Creates the cell's own combatant; none if it has none or the created one fails the requirement.
    Ref<Combatant> GetDeploymentCombatant(BattleSystemType battleType, Ref<BattleGridCellComponent> cell);
};

}  // namespace QarnFramework

#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/core/records/base_data.h"
#include "framework/items/fwd.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

/// How far one step may climb or drop.
class GridMoveHeightLimit : public BaseData {
    QARN_DECLARE(GridMoveHeightLimit);

public:
    bool limitUpwardMove = false;
    Ref<FloatValue> maxUpwardDistance = Make<FloatValue>(1.0f);
    bool limitDownwardMove = false;
    Ref<FloatValue> maxDownwardDistance = Make<FloatValue>(1.0f);

    void SetData(Ref<DataObject> data) override;

    bool Check(Ref<Combatant> combatant, Ref<BattleGridCellComponent> origin, Ref<BattleGridCellComponent> target);
};

/// How a computer-controlled combatant picks its move on the grid.
class GridMoveSettings : public BaseData {
    QARN_DECLARE(GridMoveSettings);

public:
    AIGridMove moveType = AIGridMove::MoveTowardTarget;
    AIGridMoveTargetType targetType = AIGridMoveTargetType::Nearest;
    bool ignoreBlockingCombatants = false;

    bool gridCellTypeNearest = true;
    bool gridCellTypeFromTarget = false;
    bool gridCellTypeUseDistance = false;
    int gridCellTypeMinDistance = 1;
    int gridCellTypeMaxDistance = 1;
    List<int> gridCellTypeID = {0};

    bool considerGridFormation = false;
    ConsiderFormationCombatants considerGridFormationCombatants = ConsiderFormationCombatants::None;
    bool considerGridFormationReachable = true;
    bool considerGridFormationCellType = false;
    bool formationRotateToTarget = true;
    bool formationToNearest = true;

    bool blockTargetDiagonalDistance1 = false;
    bool inMoveRange = false;
    bool directMoveOnly = false;
    bool markTargetCell = false;
    bool noMoveOver = false;
    bool avoidEnemies = false;
    bool avoidAllies = false;
    bool ignoreAvoidedCells = false;
    Ref<GridCellAreaSettings> enemyAvoidRange;
    Ref<GridCellAreaSettings> allyAvoidRange;
    Ref<GridCellAreaSettings> targetCells = MakeDefault();

    bool useEnemyDistance = false;
    bool enemyDistanceCheckPath = false;
    bool enemyDistanceIgnoreSizeCells = false;
    int enemyDistanceMin = 1;
    bool useEnemyDistanceMax = false;
    int enemyDistanceMax = 1;
    bool useLineOfSight = false;
    Ref<GridLineOfSight> lineOfSight = MakeDefault();

    void SetData(Ref<DataObject> data) override;

    /// True when the goal can be reached, or has been; `action` is set only when there is a move to make.
    bool GetMoveAction(Ref<Combatant> user, const List<Ref<Combatant>>& targets, const List<Ref<Combatant>>& allies,
                       const List<Ref<Combatant>>& enemies, Ref<GridMoveAction>& action,
                       Ref<GridMoveShortcut> shortcut);
    std::string ToString();
};

}  // namespace QarnFramework

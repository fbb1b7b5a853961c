#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/grid/grid_checks.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// An area of cells around an origin, given by distances, by a range template or by a shape of its own: the cells a
/// big combatant covers, or those an AI move avoids or heads for.
class GridCellAreaSettings : public BaseData {
    QARN_DECLARE(GridCellAreaSettings);

public:
    AIGridMoveRangeType type = AIGridMoveRangeType::Distance;
    int minDistance = 0;
    int maxDistance = 0;
    int templateID = 0;
    Ref<GridRangeSetting> gridRange;

    GridCellAreaSettings() = default;
    /// As older move settings gave it: a ring at that distance, or every cell up to it.
    GridCellAreaSettings(int distance, bool ring);

    void SetData(Ref<DataObject> data) override;

    /// Looked up once.
    Ref<BattleRangeTemplate> TemplateSettings();
    /// It turns with the combatant's facing.
    bool InLocalSpace();
    void GetCells(Ref<Combatant> user, Ref<BattleGridCellComponent> origin, int direction, GridCellCheck check,
                  bool allowSquareDiagonal, List<Ref<BattleGridCellComponent>>& list);
    /// Around the user's own cell.
    void GetCells(Ref<Combatant> user, int direction, GridCellCheck check, bool allowSquareDiagonal,
                  List<Ref<BattleGridCellComponent>>& list);
    bool CheckSizeCells(Ref<Combatant> user, Ref<BattleGridCellComponent> origin, int direction, GridCellCheck check);

private:
    Ref<GridRangeSetting> ShapeRange();

    Ref<BattleRangeTemplate> templateSettings;
};

}  // namespace QarnFramework

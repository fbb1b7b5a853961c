/*
 * Collects the grid cells that form an area around a cell or a combatant. With the Distance type,
 * `BattleGridHelper` searches between the two distances; otherwise `ShapeRange` finds the grid
 * shape, from a template or from this object, and that shape does the work. Both `GetCells`
 * methods and `CheckSizeCells` divide the cases in this way. Where no shape is found, nothing is
 * added and the check fails.
 */
#include "framework/battle/grid/grid_cell_area_settings.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/grid_range_setting.h"
#include "framework/battle/targeting/battle_range_template.h"
#include "framework/battle/targeting/use_range.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"

namespace QarnFramework {

QARN_CLASS(GridCellAreaSettings, BaseData) {
    QARN_STORED_WITH(templateID, Id(QarnDataType::BattleRangeTemplate));
    QARN_STORED(type, minDistance, maxDistance, gridRange);
    QARN_HOLDS(templateSettings);
    QARN_MEANS(type,
               "How the cells are chosen: those between `minDistance` and `maxDistance` cells away (never the cell "
               "itself), the grid shape of the battle range template `templateID`, or the shape `gridRange`.");
    QARN_MEANS(minDistance, "With the Distance `type`, the least distance of a cell, in cells.");
    QARN_MEANS(maxDistance, "With the Distance `type`, the greatest distance of a cell, in cells.");
    QARN_MEANS(templateID,
               "With the Battle Range Template `type`, the template whose grid shape gives the cells; one without a "
               "grid shape gives none.");
    QARN_MEANS(gridRange, "With the Custom `type`, the grid shape that gives the cells.");
}

GridCellAreaSettings::GridCellAreaSettings(int distance, bool ring) {
    if (ring) {
        type = AIGridMoveRangeType::Custom;
        gridRange = Make<GridRangeSetting>();
        gridRange->gridShapeType = GridShapeType::Ring;
        gridRange->gridRange = distance;
    } else {
        // Equal limits pick the cells at exactly this distance: 3 takes those 3 cells away, not
        // those at 2 or 4. `type` keeps its default here.
        minDistance = distance;
        maxDistance = distance;
    }
}

void GridCellAreaSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Read after the base class has loaded its fields, so a "distance" entry in the data takes the
    // place of the `maxDistance` loaded there.
    data->Get("distance", maxDistance);
}

Ref<BattleRangeTemplate> GridCellAreaSettings::TemplateSettings() {
    // The template is looked up on first use and then kept, so `templateID` must be set before
    // that. A lookup that finds nothing is repeated on the next call.
    if (!templateSettings) {
        templateSettings = Qarn::BattleRangeTemplates()->Get(templateID);
    }
    return templateSettings;
}

Ref<GridRangeSetting> GridCellAreaSettings::ShapeRange() {
    switch (type) {
        case AIGridMoveRangeType::BattleRangeTemplate: {
            const auto found = TemplateSettings();
            // The template or its range may be missing; either way the caller gets an empty shape,
            // not a failure.
            return found && found->range ? found->range->gridSettings : Ref<GridRangeSetting>();
        }
        case AIGridMoveRangeType::Custom:
            return gridRange;
        // Distance has no shape, so it ends in the empty result that callers test for.
        case AIGridMoveRangeType::Distance:
            break;
    }
    return {};
}

bool GridCellAreaSettings::InLocalSpace() {
    const auto range = ShapeRange();
    // An area by distance, or one without a shape, counts as not in local space.
    return range && range->InLocalSpace();
}

void GridCellAreaSettings::GetCells(Ref<Combatant> user, Ref<BattleGridCellComponent> origin, int direction,
                                    GridCellCheck check, bool allowSquareDiagonal,
                                    List<Ref<BattleGridCellComponent>>& list) {
    // `allowSquareDiagonal` matters only in this branch, as a shape is not given it. The origin
    // and cells that are blocked or not passable are left out.
    if (type == AIGridMoveRangeType::Distance) {
        GridCellSet set;
        BattleGridHelper::GetRange(origin, minDistance, maxDistance, list, set, /*addOrigin=*/false,
                                   /*addBlocked=*/false, /*addNotPassable=*/false, allowSquareDiagonal, check);
    } else if (const auto range = ShapeRange()) {
        range->GetCells(user, origin, direction, list, check);
    }
}

void GridCellAreaSettings::GetCells(Ref<Combatant> user, int direction, GridCellCheck check, bool allowSquareDiagonal,
                                    List<Ref<BattleGridCellComponent>>& list) {
    if (type == AIGridMoveRangeType::Distance) {
        // This search is passed no flags for the origin and for passability, so the check applies
        // those two rules itself before asking the caller's check. An empty caller's check accepts
        // every cell that is left.
        GridCellOriginCheck originCheck = Bind(
            this,
            [](GridCellCheck cellCheck, Ref<Combatant>, Ref<BattleGridCellComponent> origin,
               Ref<BattleGridCellComponent> cell) {
                return cell && cell != origin && cell->IsPassable() && (cellCheck.IsEmpty() || cellCheck(cell));
            },
            check);
        GridCellSet set;
        BattleGridHelper::GetRange(user, minDistance, maxDistance, list, set, allowSquareDiagonal, originCheck);
    } else if (const auto range = ShapeRange()) {
        // The user is passed twice, as the one acting and as the origin of the shape.
        range->GetCells(user, user, direction, list, check);
    }
}

bool GridCellAreaSettings::CheckSizeCells(Ref<Combatant> user, Ref<BattleGridCellComponent> origin, int direction,
                                          GridCellCheck check) {
    if (type == AIGridMoveRangeType::Distance) {
        // Uses the limits and exclusions of `GetCells`, but with square diagonals always allowed,
        // since callers have no parameter for them here.
        return BattleGridHelper::CheckRange(origin, minDistance, maxDistance, /*addOrigin=*/false,
                                            /*addBlocked=*/false, /*addNotPassable=*/false,
                                            /*allowSquareDiagonal=*/true, check);
    }
    const auto range = ShapeRange();
    // A missing shape counts as a failed check, where `GetCells` just leaves the list as it was.
    return range && range->CheckSizeCells(user, origin, direction, check);
}

}  // namespace QarnFramework

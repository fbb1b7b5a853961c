/*
 * Builds a battle grid's cells by laying them out in the grid's own space and casting a ray from
 * each place to find the ground, which decides the cell's position, type and tilt. Generate picks
 * a creator by the project's kind of grid, and the three creators differ just in the reductions
 * and the layout function they hand to GenerateGridCells. That function empties the grid, has
 * CreateCell fill it row by row, and links the cells last. The results live in the grid component;
 * nothing is kept here.
 */
#include "framework/battle/grid/battle_grid_generator.h"

#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_component.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/local_space.h"
#include "framework/core/helpers/raycast_helper.h"
#include "framework/core/qarn.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

namespace {

// Read anew at each call, so a changed setting counts from the next call on. The battle system has
// to exist by then.
Ref<BattleGridSettings> GeneratorSettings() {
    return Qarn::BattleSystem()->gridSettings;
}

/// Where a cell lies in the grid's own space, from the first cell's place and the step between cells.
using GeneratedCellLayout = Vector2 (*)(int row, int column, Vector2 first, Vector2 step, HexagonalGridType hexType);

// Rows run towards negative y, columns towards positive x. With first at (-4.5, 4.5) and a step of
// 1, row 2, column 3 lies at (-1.5, 2.5).
Vector2 GeneratedSquareLayout(int row, int column, Vector2 first, Vector2 step, HexagonalGridType) {
    return {first.x + step.x * static_cast<float>(column), first.y - step.y * static_cast<float>(row)};
}

// HorizontalEven pushes the even rows half a step to the right, other types push the odd ones.
// With a step of 2 and HorizontalEven, column 3 lies 7 from first.x in row 0 and 6 in row 1.
Vector2 GeneratedHorizontalHexLayout(int row, int column, Vector2 first, Vector2 step, HexagonalGridType hexType) {
    const bool even = row % 2 == 0;
    const bool shifted = hexType == HexagonalGridType::HorizontalEven ? even : !even;
    return {first.x + step.x * (static_cast<float>(column) + (shifted ? 0.5f : 0.0f)),
            first.y - step.y * static_cast<float>(row)};
}

// The same half step, taken along the other axis: a shifted column sits step.y / 2 lower.
Vector2 GeneratedVerticalHexLayout(int row, int column, Vector2 first, Vector2 step, HexagonalGridType hexType) {
    const bool even = column % 2 == 0;
    const bool shifted = hexType == HexagonalGridType::VerticalEven ? even : !even;
    return {first.x + step.x * static_cast<float>(column),
            first.y - step.y * (static_cast<float>(row) + (shifted ? 0.5f : 0.0f))};
}

void GenerateGridCells(Ref<BattleGridComponent> grid, float rowReduction, float columnReduction,
                       GeneratedCellLayout layout) {
    const auto settings = GeneratorSettings();
    const bool xz = settings->horizontalPlane->IsXZ();
    const Vector2 step = settings->CellOffset();
    const Vector3 start = BattleGridGenerator::GetGridStartPosition(grid, rowReduction, columnReduction, step);
    const Vector2 first = {start.x, xz ? start.z : start.y};
    const Vector3 rayDirection = xz ? Vector3::Down() : Vector3::Forward();
    const auto transform = grid->GetTransform();
    const Vector3 gridAngles = transform->EulerAngles();
    // Keeps the grid's turn about the axis that stands on its plane and drops the other two
    // angles.
    const Vector3 angleCorrection = xz ? Vector3{0, gridAngles.y, 0} : Vector3{0, 0, gridAngles.z};

    // Rows, lookup and connection flag are reset together, since they describe the cells being
    // replaced.
    grid->cellRow = {};
    grid->ClearLookup();
    grid->connectionsInitialized = false;
    for (int row = 0; row < grid->rows; row++) {
        // The row goes in before its cells, because CreateCell stores through grid->cellRow[row].
        grid->cellRow.Add(Make<BattleGridCellRow>(grid->columns));
        for (int column = 0; column < grid->columns; column++) {
            const Vector2 planar = layout(row, column, first, step, settings->hexagonalType);
            const Vector3 local = xz ? Vector3{planar.x, start.y, planar.y} : Vector3{planar.x, planar.y, start.z};
            BattleGridGenerator::CreateCell(row, column, transform->TransformPoint(local), rayDirection,
                                            Quaternion::Identity(), angleCorrection, grid);
        }
    }
    // Linking waits for the last cell, as a neighbour may lie in a later row.
    grid->InitConnections();
}

/// Whether anything on those layers lies between the ray's origin and the ground, in 3D or, where the game casts in
/// 2D too, in 2D.
bool GenerationCastFindsLayers(Vector3 origin, Vector3 direction, Ref<BattleGridComponent> grid, Vector3 groundHit,
                               LayerMask layers) {
    // A cellSize of 2 with a sphereCastSize of 0.5 gives a radius of 0.5.
    const float radius = GeneratorSettings()->cellSize * 0.5f * grid->sphereCastSize;
    // Ending the sweep at the ground keeps things farther along the ray from counting.
    const float length = Vector3::Distance(origin, groundHit);
    if (Physics::SphereCast(Ray(origin, direction), radius, length, layers)) {
        return true;
    }
    if (Qarn::GameSettings()->raycastType == RaycastType::Only3D) {
        return false;
    }
    const auto hit = Physics2D::CircleCast({origin.x, origin.y}, radius, Vector2::Down(), length, layers);
    return hit && hit->collider;
}

}  // namespace

void BattleGridGenerator::Generate(Ref<BattleGridComponent> grid) {
    const auto settings = GeneratorSettings();
    // A kind that is none of these three leaves the grid's present cells as they were.
    if (settings->IsSquare()) {
        CreateSquare(grid);
    } else if (settings->IsHorizontalHex()) {
        CreateHexagonalHorizontal(grid);
    } else if (settings->IsVerticalHex()) {
        CreateHexagonalVertical(grid);
    }
}

void BattleGridGenerator::CreateSquare(Ref<BattleGridComponent> grid) {
    GenerateGridCells(grid, 1, 1, GeneratedSquareLayout);
}

void BattleGridGenerator::CreateHexagonalHorizontal(Ref<BattleGridComponent> grid) {
    // Shifted rows reach half a step farther, so the width gives up just half a step: 10 columns
    // span 9.5 steps, not 9.
    GenerateGridCells(grid, 1, 0.5f, GeneratedHorizontalHexLayout);
}

void BattleGridGenerator::CreateHexagonalVertical(Ref<BattleGridComponent> grid) {
    GenerateGridCells(grid, 0.5f, 1, GeneratedVerticalHexLayout);
}

Vector3 BattleGridGenerator::GetGridStartPosition(Ref<BattleGridComponent> grid, float rowReduction,
                                                  float columnReduction, Vector2 cellStep) {
    // Measured between cell centres, hence a reduction of 1 for unshifted cells: 10 columns at a
    // step of 1 are 9 wide, and an anchor fraction of 0.5 starts them at x = -4.5.
    const float width = cellStep.x * (static_cast<float>(grid->columns) - columnReduction);
    const float height = cellStep.y * (static_cast<float>(grid->rows) - rowReduction);
    const Vector2 fraction = AnchorFraction(grid->positionAnchor);
    const float x = -width * fraction.x;
    const float rowAxis = height * fraction.y;
    return GeneratorSettings()->horizontalPlane->IsXZ() ? Vector3{x, 0, rowAxis} : Vector3{x, rowAxis, 0};
}

void BattleGridGenerator::CreateCell(int row, int column, Vector3 position, Vector3 rayDirection,
                                     Quaternion defaultRotation, Vector3 angleCorrection,
                                     Ref<BattleGridComponent> grid) {
    auto object = Make<WorldObject>("Cell " + std::to_string(row) + ", " + std::to_string(column));
    object->GetTransform()->SetParent(grid->GetTransform(), /*keepWorldPose=*/false);
    auto cell = object->AddComponent<BattleGridCellComponent>();
    // Stored before the cast, so a cell whose ray finds nothing still holds its place in the row.
    grid->cellRow[row]->cell[column] = cell;
    cell->Init(grid, row, column);

    const Vector3 origin = position + grid->raySourceOffset;
    Vector3 cellPosition = origin;
    Quaternion rotation = defaultRotation;
    RaycastOutput hit;
    if (!RaycastHelper::Raycast(origin, rayDirection, hit, grid->rayDistance, grid->rayLayerMask)) {
        cell->cellTypeID = grid->emptyCellTypeID;
    } else {
        // The angle is 0 on level ground under a downward ray and 45 on a 45-degree ramp; only
        // more than blockedTypeSlope blocks. The sphere cast runs just for ground that passed the
        // slope test, and blocked wins over empty.
        const bool blocked =
            grid->useBlockedType &&
            (Vector3::Angle(hit.normal, -rayDirection) > grid->blockedTypeSlope ||
             (grid->useBlockedLayerMask && CheckBlockedRaycast(origin, rayDirection, grid, hit.point)));
        if (blocked) {
            cell->cellTypeID = grid->blockedCellTypeID;
        } else if (grid->useEmptyLayerMask && CheckEmptyRaycast(origin, rayDirection, grid, hit.point)) {
            cell->cellTypeID = grid->emptyCellTypeID;
        } else {
            cell->cellTypeID = grid->cellTypeID;
        }
        cellPosition = hit.point + grid->rayHitOffset;
        if (grid->useSlope) {
            // The normal is brought into the grid's own axes because the grid's turn is added
            // afterwards, through angleCorrection.
            rotation = Quaternion::FromTo(Vector3::Up(), grid->GetTransform()->InverseTransformDirection(hit.normal));
        }
    }
    const auto transform = object->GetTransform();
    transform->SetPositionAndRotation(cellPosition, rotation);
    transform->SetEulerAngles(transform->EulerAngles() + angleCorrection);
}

bool BattleGridGenerator::CheckBlockedRaycast(Vector3 origin, Vector3 direction, Ref<BattleGridComponent> grid,
                                              Vector3 groundHit) {
    return GenerationCastFindsLayers(origin, direction, grid, groundHit, grid->blockedLayerMask);
}

bool BattleGridGenerator::CheckEmptyRaycast(Vector3 origin, Vector3 direction, Ref<BattleGridComponent> grid,
                                            Vector3 groundHit) {
    return GenerationCastFindsLayers(origin, direction, grid, groundHit, grid->emptyLayerMask);
}

}  // namespace QarnFramework

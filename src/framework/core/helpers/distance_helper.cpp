/*
 * Reduces the distances between a user and a group of combatants to one number: the average, the
 * nearest or the farthest. Each public method first gathers a list, in world units or in grid
 * cells, and then folds it with `Average`, `Lowest` or `Highest`. Combatants that can't be
 * measured are left out while gathering, so they don't distort the result. When nothing can be
 * measured the list is empty, and the fold decides what the caller gets: 0 for average and
 * farthest, the largest possible value for nearest.
 */
#include "framework/core/helpers/distance_helper.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/cube_coord.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/qarn.h"

namespace QarnFramework {

namespace {

/// The world distance to each combatant that counts: one that is given and spawned, measured from a spawned user.
List<float> WorldDistances(Ref<Combatant> user, const DistanceHelper::Combatants& others, bool ignoreHeightDistance,
                           bool ignComRad, HorizontalPlaneType plane) {
    List<float> distances;
    if (!user || !user->WorldObject()) {
        return distances;
    }
    for (auto other : others) {
        if (other && other->WorldObject()) {
            distances.Add(user->Object()->DistanceTo(other, ignoreHeightDistance, ignComRad, plane));
        }
    }
    return distances;
}

// Chooses how the distance to a single combatant is measured when combatants can cover several
// cells. It matches the fold applied afterwards, so the nearest is the lowest of the lowest
// distances.
enum class GridMeasure { Average, Lowest, Farthest };

/// The cell distance to each combatant on the grid, when the user stands on it in a grid battle.
List<int> GridDistances(Ref<Combatant> user, const DistanceHelper::Combatants& others, bool blockDiagonalDistance1,
                        bool ignoreSizeCells, GridMeasure measure) {
    List<int> distances;
    auto battle = Qarn::Battle();
    // The order matters: the user is tested for null before its grid is asked for a cell. Outside
    // a grid battle the list stays empty.
    if (!battle || !battle->Grid() || !user || !user->Grid()->Cell()) {
        return distances;
    }
    auto grid = user->Grid();
    for (auto other : others) {
        if (!other || !other->Grid()->Cell()) {
            continue;
        }
        // Measures from cell to cell and ignores `measure`, so here the three public methods
        // differ only in how they fold the list.
        if (ignoreSizeCells) {
            distances.Add(
                grid->Cell()->CubeCoord().Distance(other->Grid()->Cell()->CubeCoord(), blockDiagonalDistance1));
        } else if (measure == GridMeasure::Average) {
            distances.Add(grid->GetAverageDistance(other, blockDiagonalDistance1));
        } else if (measure == GridMeasure::Lowest) {
            distances.Add(grid->GetLowestDistance(other, blockDiagonalDistance1));
        } else {
            distances.Add(grid->GetFarthestDistance(other, blockDiagonalDistance1));
        }
    }
    return distances;
}

// Sums as floats, so whole cell distances can give a fraction: 2, 3 and 5 average to about 3.33.
// The test for an empty list avoids dividing by zero.
template <class T>
float Average(const List<T>& values) {
    float sum = 0;
    for (T value : values) {
        sum += static_cast<float>(value);
    }
    return values.IsEmpty() ? 0 : sum / static_cast<float>(values.Count());
}

// `start` is also the result for an empty list. It must have the list's element type, because `T`
// is deduced from both arguments.
template <class T>
T Lowest(const List<T>& values, T start) {
    for (T value : values) {
        start = std::min(start, value);
    }
    return start;
}

template <class T>
T Highest(const List<T>& values) {
    // Starting at 0 suits distances, which are not negative, and makes 0 the answer for an empty
    // list.
    T highest = 0;
    for (T value : values) {
        highest = std::max(highest, value);
    }
    return highest;
}

}  // namespace

float DistanceHelper::GetAverage(Ref<Combatant> user, const Combatants& others, bool ignoreHeightDistance,
                                 bool ignComRad, HorizontalPlaneType plane) {
    return Average(WorldDistances(user, others, ignoreHeightDistance, ignComRad, plane));
}

// Infinity for no measurable combatant makes a check such as "nearest <= range" fail for any
// finite range, where 0 would pass it.
float DistanceHelper::GetNearest(Ref<Combatant> user, const Combatants& others, bool ignoreHeightDistance,
                                 bool ignComRad, HorizontalPlaneType plane) {
    return Lowest(WorldDistances(user, others, ignoreHeightDistance, ignComRad, plane), Math::kInfinity);
}

float DistanceHelper::GetFarthest(Ref<Combatant> user, const Combatants& others, bool ignoreHeightDistance,
                                  bool ignComRad, HorizontalPlaneType plane) {
    return Highest(WorldDistances(user, others, ignoreHeightDistance, ignComRad, plane));
}

float DistanceHelper::GetAverageGrid(Ref<Combatant> user, const Combatants& others, bool blockDiagonalDistance1,
                                     bool ignoreSizeCells) {
    return Average(GridDistances(user, others, blockDiagonalDistance1, ignoreSizeCells, GridMeasure::Average));
}

// The counterpart of infinity for whole numbers is the largest int. Callers must compare with it
// before adding to it, since the sum would overflow.
int DistanceHelper::GetNearestGrid(Ref<Combatant> user, const Combatants& others, bool blockDiagonalDistance1,
                                   bool ignoreSizeCells) {
    return Lowest(GridDistances(user, others, blockDiagonalDistance1, ignoreSizeCells, GridMeasure::Lowest),
                  std::numeric_limits<int>::max());
}

// Folds whole cell counts and converts only the result. A 0 can mean that nobody was measured or
// that the distance is 0.
float DistanceHelper::GetFarthestGrid(Ref<Combatant> user, const Combatants& others, bool blockDiagonalDistance1,
                                      bool ignoreSizeCells) {
    return static_cast<float>(
        Highest(GridDistances(user, others, blockDiagonalDistance1, ignoreSizeCells, GridMeasure::Farthest)));
}

}  // namespace QarnFramework

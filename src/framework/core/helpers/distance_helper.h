#pragma once

#include "framework/core/enums.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// How far a combatant is from a number of others. With nobody to count, the nearest is endlessly far and the other
/// measures are 0.
class DistanceHelper {
public:
    using Combatants = List<Ref<Combatant>>;

    // In world units, among combatants that are spawned.
    static float GetAverage(Ref<Combatant> user, const Combatants& others, bool ignoreHeightDistance, bool ignComRad,
                            HorizontalPlaneType plane);
    static float GetNearest(Ref<Combatant> user, const Combatants& others, bool ignoreHeightDistance, bool ignComRad,
                            HorizontalPlaneType plane);
    static float GetFarthest(Ref<Combatant> user, const Combatants& others, bool ignoreHeightDistance, bool ignComRad,
                             HorizontalPlaneType plane);

    // In cells, among combatants on the battle's grid.
    static float GetAverageGrid(Ref<Combatant> user, const Combatants& others, bool blockDiagonalDistance1,
                                bool ignoreSizeCells);
    static int GetNearestGrid(Ref<Combatant> user, const Combatants& others, bool blockDiagonalDistance1,
                              bool ignoreSizeCells);
    static float GetFarthestGrid(Ref<Combatant> user, const Combatants& others, bool blockDiagonalDistance1,
                                 bool ignoreSizeCells);
};

}  // namespace QarnFramework

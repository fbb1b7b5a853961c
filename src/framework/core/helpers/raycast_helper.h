#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

/// A hit in either physics.
struct RaycastOutput {
    /// From the ray's origin, in three dimensions.
    float distance = Math::kInfinity;
    Vector3 point;
    Vector3 normal;
    Ref<Transform> transform;

    QARN_TRACED(transform);
};

/// Casts rays in the 3D physics, the 2D physics or both, as the game settings say.
class RaycastHelper {
public:
    /// With both physics, the second is asked only when the first misses.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastOutput& output, float distance = Math::kInfinity,
                        LayerMask layers = LayerMask::DefaultCasts());
    /// The nearest hit of both physics that is not under the same root as `ignore`.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastOutput& output, float distance, LayerMask layers,
                        Ref<Transform> ignore);
    /// Nearest first.
    static List<RaycastOutput> RaycastAll(Vector3 origin, Vector3 direction, float distance, LayerMask layers,
                                          Ref<Transform> ignore = {});
};

}  // namespace QarnFramework

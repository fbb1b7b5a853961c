/*
 * Compares two points by the straight distance between them, not axis by axis, and shows both when
 * an assertion fails.
 */
#pragma once

namespace Engine {

inline testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    return testing::AssertionResult(Vector3::Distance(actual, expected) <= tolerance)
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") against (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

}  // namespace Engine

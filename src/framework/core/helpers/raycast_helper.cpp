/*
 * Answers ray queries against the 3D physics, the 2D physics or both, with the game settings'
 * raycast type choosing which and in what order. Hits of either kind are turned into one output
 * type, so the steps after the casts no longer care where a hit came from. The plain query stops
 * at the first physics that hits, while the queries with an ignored object gather the hits of
 * both, drop the ignored hierarchy and then compare distances. Nothing is kept between calls, and
 * the settings are read anew on each one.
 */
#include "framework/core/helpers/raycast_helper.h"

#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "framework/core/qarn.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

namespace {

// The distance that an output keeps is measured from the ray's origin in three dimensions, for both physics alike.

RaycastOutput OutputOf(const RaycastHit& hit, Vector3 origin) {
    return {.distance = Vector3::Distance(origin, hit.point),
            .point = hit.point,
            .normal = hit.normal,
            .transform = hit.transform};
}

// The hit point is put at z 0, so an origin off that plane adds its own depth to the distance:
// from (0, 0, -12) to a hit at (3, 4) the output says 13, not 5.
RaycastOutput OutputOf(const RaycastHit2D& hit, Vector3 origin) {
    const Vector3 point{hit.point.x, hit.point.y, 0};
    return {.distance = Vector3::Distance(origin, point),
            .point = point,
            .normal = {hit.normal.x, hit.normal.y, 0},
            .transform = hit.transform};
}

std::optional<RaycastOutput> Cast3D(Vector3 origin, Vector3 direction, float distance, LayerMask layers) {
    auto hit = Physics::Raycast(Ray(origin, direction), distance, layers);
    return hit ? std::optional(OutputOf(*hit, origin)) : std::nullopt;
}

// Origin and direction lose their z, so `distance` limits the length within the plane, and the
// distance in the output can be larger than that limit. A result without a collider counts as a
// miss.
std::optional<RaycastOutput> Cast2D(Vector3 origin, Vector3 direction, float distance, LayerMask layers) {
    auto hit = Physics2D::Raycast(origin.XY(), direction.XY(), distance, layers);
    return hit && hit->collider ? std::optional(OutputOf(*hit, origin)) : std::nullopt;
}

void CollectAll3D(Vector3 origin, Vector3 direction, float distance, LayerMask layers, List<RaycastOutput>& outputs) {
    for (const auto& hit : Physics::RaycastAll(Ray(origin, direction), distance, layers)) {
        outputs.Add(OutputOf(hit, origin));
    }
}

void CollectAll2D(Vector3 origin, Vector3 direction, float distance, LayerMask layers, List<RaycastOutput>& outputs) {
    for (const auto& hit : Physics2D::RaycastAll(origin.XY(), direction.XY(), distance, layers)) {
        if (hit.collider) {
            outputs.Add(OutputOf(hit, origin));
        }
    }
}

/// Every hit of the physics that the game settings name, the first of them first.
List<RaycastOutput> CollectAll(Vector3 origin, Vector3 direction, float distance, LayerMask layers,
                               Ref<Transform> ignore) {
    List<RaycastOutput> outputs;
    // The order of the two calls matters to `Raycast` with `ignore`, which keeps the earlier of
    // two equally distant hits.
    switch (Qarn::GameSettings()->raycastType) {
        case RaycastType::Only2D:
            CollectAll2D(origin, direction, distance, layers, outputs);
            break;
        case RaycastType::First3D:
            CollectAll3D(origin, direction, distance, layers, outputs);
            CollectAll2D(origin, direction, distance, layers, outputs);
            break;
        case RaycastType::First2D:
            CollectAll2D(origin, direction, distance, layers, outputs);
            CollectAll3D(origin, direction, distance, layers, outputs);
            break;
        default:
            CollectAll3D(origin, direction, distance, layers, outputs);
            break;
    }
    if (ignore) {
        // The whole hierarchy of the ignored object is invisible to the cast.
        auto ignoredRoot = ignore->Root();
        // Roots are compared, not the transforms themselves, so a hit on a sibling of `ignore`
        // goes too. Hits without a transform belong to no hierarchy and stay.
        outputs.RemoveIf(
            [&](const RaycastOutput& output) { return output.transform && output.transform->Root() == ignoredRoot; });
    }
    return outputs;
}

// A miss still overwrites `output`, with an infinite distance and no transform, so no values of an
// earlier cast survive in a reused variable.
bool Deliver(std::optional<RaycastOutput> found, RaycastOutput& output) {
    output = found.value_or(RaycastOutput{});
    return found.has_value();
}

}  // namespace

// The order of the physics outranks distance here: with `First3D`, a 3D hit at 50 is delivered
// even if a 2D collider lies at 5. The overload with `ignore` would deliver the one at 5.
bool RaycastHelper::Raycast(Vector3 origin, Vector3 direction, RaycastOutput& output, float distance,
                            LayerMask layers) {
    std::optional<RaycastOutput> found;
    switch (Qarn::GameSettings()->raycastType) {
        case RaycastType::Only2D:
            found = Cast2D(origin, direction, distance, layers);
            break;
        case RaycastType::First3D:
            found = Cast3D(origin, direction, distance, layers);
            if (!found) {
                found = Cast2D(origin, direction, distance, layers);
            }
            break;
        case RaycastType::First2D:
            found = Cast2D(origin, direction, distance, layers);
            if (!found) {
                found = Cast3D(origin, direction, distance, layers);
            }
            break;
        default:
            found = Cast3D(origin, direction, distance, layers);
            break;
    }
    return Deliver(found, output);
}

bool RaycastHelper::Raycast(Vector3 origin, Vector3 direction, RaycastOutput& output, float distance, LayerMask layers,
                            Ref<Transform> ignore) {
    // All hits are needed, not just the first of each physics, because the nearest may belong to
    // the ignored hierarchy and hide the one that counts. The strict comparison lets the physics
    // that was collected first win a tie.
    std::optional<RaycastOutput> nearest;
    for (const auto& candidate : CollectAll(origin, direction, distance, layers, ignore)) {
        if (!nearest || candidate.distance < nearest->distance) {
            nearest = candidate;
        }
    }
    return Deliver(nearest, output);
}

List<RaycastOutput> RaycastHelper::RaycastAll(Vector3 origin, Vector3 direction, float distance, LayerMask layers,
                                              Ref<Transform> ignore) {
    List<RaycastOutput> outputs = CollectAll(origin, direction, distance, layers, ignore);
    // The hits arrive grouped by physics, so they need sorting even if each group is already in
    // order.
    outputs.SortBy([](const RaycastOutput& output) { return output.distance; });
    return outputs;
}

}  // namespace QarnFramework

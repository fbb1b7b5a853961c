/*
 * Answers whether a point lies in a zone, and moves a point to the zone, using the 3D or 2D
 * collider on the zone's own object. The public methods fetch both colliders and hand them to the
 * static versions, where the 3D collider takes precedence. With neither, no point is within and
 * ClosestPoint leaves the point alone.
 */
#include "framework/combatants/scene/base_collider_zone.h"

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics.h"
#include "engine/scene/world_object.h"

namespace QarnFramework {

QARN_CLASS(BaseColliderZone, Component) {}

bool BaseColliderZone::IsWithin(const Vector3& point) {
    return IsWithin(point, Object()->GetComponent<Collider>(), Object()->GetComponent<Collider2D>());
}

void BaseColliderZone::ClosestPoint(Vector3& point) {
    ClosestPoint(point, Object()->GetComponent<Collider>(), Object()->GetComponent<Collider2D>());
}

bool BaseColliderZone::IsWithin(const Vector3& point, Ref<Collider> collider, Ref<Collider2D> collider2D) {
    if (collider) {
        const Bounds bounds = collider->WorldBounds();
        // The point takes the height of the bounds' center, so this test can fail only on x or z.
        if (!bounds.Contains(Vector3(point.x, bounds.center.y, point.z))) {
            return false;
        }
        // Only the horizontal position counts: the ray comes down from above the zone onto its own collider.
        const Vector3 top(point.x, bounds.Max().y + 1, point.z);
        return collider->Raycast(Ray(top, Vector3(0, -1, 0)), bounds.Size().y).has_value();
    }
    if (collider2D) {
        // In 2D both x and y count and z is dropped.
        return collider2D->OverlapPoint(Vector2(point.x, point.y));
    }
    return false;
}

void BaseColliderZone::ClosestPoint(Vector3& point, Ref<Collider> collider, Ref<Collider2D> collider2D) {
    if (collider) {
        const Bounds bounds = collider->WorldBounds();
        point = bounds.ClosestPoint(point);
        const Vector3 toCenter = bounds.center - point;
        // The bounds are only a box around the shape, so the point moves on toward the center
        // until it meets the collider itself. On a miss the point on the box stands.
        if (const auto hit = collider->Raycast(Ray(point, toCenter), toCenter.Length())) {
            point = hit->point;
        }
    } else if (collider2D) {
        const Bounds bounds = collider2D->WorldBounds();
        point = bounds.ClosestPoint(point);
        const Vector2 from(point.x, point.y);
        const Vector2 toCenter = Vector2(bounds.center.x, bounds.center.y) - from;
        for (const auto& hit : Physics2D::RaycastAll(from, toCenter, toCenter.Length(), LayerMask::All())) {
            // Other colliders may lie on the way to the center, so the hits are searched for this
            // zone's own. The point keeps its z, which a 2D hit doesn't have.
            if (hit.collider == collider2D) {
                point = Vector3(hit.point.x, hit.point.y, point.z);
                break;
            }
        }
    }
}

}  // namespace QarnFramework

/*
 * Answers questions about points in the scene from the lists of zones that `SceneHandler` keeps:
 * the level zone that applies, whether something is barred there, where a move AI destination may
 * lie, and which points of interest are in range. Each query walks its list and skips the unusable
 * entries, so the lists themselves change only in `ClearZones`, as far as these methods go.
 */
#include "engine/scene/transform.h"
#include "framework/battle/move_ai/move_ai_zones.h"
#include "framework/battle/move_ai/point_of_interest.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/spawn_zones.h"
#include "framework/game/player/no_click_move.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

namespace {

/// Zones of objects that were destroyed, made inactive or disabled stay listed, and are passed over.
template <class Zone>
bool Usable(const Ref<Zone>& zone) {
    // The null test has to come first, as the second call needs a zone.
    return zone && zone->IsActiveAndEnabled();
}

template <class Zone>
bool WithinAny(const List<Ref<Zone>>& zones, Vector3 point) {
    return zones.Any([&point](const Ref<Zone>& zone) { return Usable(zone) && zone->IsWithin(point); });
}

bool Applies(const Ref<MoveAIArea>& area, bool inBattle) {
    return Usable(area) && (inBattle ? area->usedInBattle : area->usedInField);
}

}  // namespace

void SceneHandler::ClearZones() {
    levelZones.Clear();
    noSpawns.Clear();
    noClickMove.Clear();
    noRandomPatrol.Clear();
    moveAIArea.Clear();
    pointOfInterest.Clear();
}

// A level zone without a collider stands for the whole scene, where no zone with one holds the point.
Ref<LevelZone> SceneHandler::GetLevelZone(Vector3 point) {
    // List order decides between rivals: the first zone with a collider that holds the point, or
    // else the first without one.
    Ref<LevelZone> fallback;
    for (auto zone : levelZones) {
        if (!Usable(zone)) {
            continue;
        }
        if (zone->HasCollider()) {
            if (zone->IsWithin(point)) {
                return zone;
            }
        } else if (!fallback) {
            fallback = zone;
        }
    }
    return fallback;
}

bool SceneHandler::WithinNoSpawn(Vector3 point) {
    return WithinAny(noSpawns, point);
}

bool SceneHandler::WithinNoClickMove(Vector3 point) {
    return WithinAny(noClickMove, point);
}

bool SceneHandler::WithinNoRandomPatrol(Vector3 point) {
    return WithinAny(noRandomPatrol, point);
}

// A destination in a forbidden area moves to that area's edge nearest the user; one outside every allowed area
// moves to the edge of the nearest allowed area.
void SceneHandler::GetPointWithinMoveAIArea(Ref<Combatant> user, Vector3& point, Vector3 origin) {
    if (moveAIArea.IsEmpty()) {
        return;
    }
    const bool inBattle = user->Battle()->InBattle();
    // Starts as the point itself, so that the destination is unchanged when no area applies.
    Vector3 best = point;
    float bestDistance = std::numeric_limits<float>::infinity();
    const auto consider = [&](const Ref<MoveAIArea>& area) {
        // From outside the area the search starts at `origin`, which finds the edge facing the
        // user; from inside it starts at the destination. With the user at 0 and a forbidden area
        // from 4 to 6 on one axis, a destination of 5 becomes 4. Distances are measured from
        // `origin`, and the first of two equal ones is kept.
        Vector3 candidate = area->IsWithin(origin) ? point : origin;
        area->ClosestPoint(candidate);
        const float distance = Vector3::Distance(origin, candidate);
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    };

    bool hit = false;
    for (auto area : moveAIArea) {
        if (Applies(area, inBattle) && !area->allowMoveAI && area->IsWithin(point)) {
            hit = true;
            consider(area);
        }
    }
    // Forbidden areas go first: once one holds the point, allowed areas are not asked, even if one
    // of them holds it too.
    if (!hit) {
        for (auto area : moveAIArea) {
            if (!Applies(area, inBattle) || !area->allowMoveAI) {
                continue;
            }
            if (area->IsWithin(point)) {
                // Returns before `point` is written, which drops any edge that an earlier area in
                // the list had offered.
                return;
            }
            consider(area);
        }
    }
    point = best;
}

void SceneHandler::GetPointsOfInterest(Ref<Combatant> user, Ref<IRange> range, List<Ref<PointOfInterest>>& list) {
    // No range at all counts as an infinite one.
    const bool everywhere = !range || range->IsInfinity();
    for (auto point : pointOfInterest) {
        if (Usable(point) && (everywhere || range->InRange(point->GetTransform()->Position(), user))) {
            // The caller's list is added to and not cleared, so points from an earlier call stay,
            // without being listed twice.
            list.AddUnique(point);
        }
    }
}

}  // namespace QarnFramework

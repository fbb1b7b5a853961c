/*
 * Compares two combatants by distance, name or ID and returns a negative number, zero or a
 * positive number. Both distance sorters pass their own way of measuring to CompareByDistance,
 * which settles missing models first and measures afterwards. The sorters keep only their options
 * and read everything else from the combatants at each call.
 */
#include "framework/combatants/group/combatant_sorters.h"

#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

namespace {

// Reduces a difference to -1, 0 or 1. Converting the float straight to int would turn a difference
// of 0.4 into 0 and make two different distances look equal.
int Sign(float value) {
    return value < 0.0f ? -1 : (value > 0.0f ? 1 : 0);
}

/// Spawned before unspawned, then by distance; `inverse` turns both round.
template <class Measure>
int CompareByDistance(Ref<Combatant> x, Ref<Combatant> y, bool inverse, Measure distanceOf) {
    const bool xSpawned = !!x->Object()->WorldObject();
    const bool ySpawned = !!y->Object()->WorldObject();
    // Two combatants without a model tie, since neither has a place to measure.
    if (!xSpawned && !ySpawned) {
        return 0;
    }
    // With inverse set, a spawned x against an unspawned y gives -1 * -1 = 1, so the unspawned one
    // comes first.
    if (xSpawned != ySpawned) {
        return (xSpawned ? -1 : 1) * (inverse ? -1 : 1);
    }
    // Reached only when both have a model, which distanceOf relies on: the position sorter reads
    // the transform without a check.
    const int nearestFirst = Sign(distanceOf(x) - distanceOf(y));
    return inverse ? -nearestFirst : nearestFirst;
}

}  // namespace

int CombatantDistanceSorter::Compare(Ref<Combatant> x, Ref<Combatant> y) const {
    const HorizontalPlaneType plane = Qarn::GameSettings()->horizontalPlane;
    return CompareByDistance(x, y, inverse, [&](Ref<Combatant> other) {
        return user->Object()->DistanceTo(other, ignoreHeightDistance, ignoreCombatantRadius, plane);
    });
}

int CombatantPositionDistanceSorter::Compare(Ref<Combatant> x, Ref<Combatant> y) const {
    return CompareByDistance(x, y, inverse, [&](Ref<Combatant> other) {
        return VectorHelper::Distance(position, other->Object()->WorldObject()->GetTransform()->Position(),
                                      ignoreHeightDistance);
    });
}

int NameCombatantSorter::Compare(Ref<Combatant> x, Ref<Combatant> y) const {
    // Swapping the arguments reverses the order, and equal names still compare as equal.
    return invert ? CompareNames(y->GetName(), x->GetName()) : CompareNames(x->GetName(), y->GetName());
}

int IDCombatantSorter::Compare(Ref<Combatant> x, Ref<Combatant> y) const {
    // Compared and not subtracted, as the difference of two large IDs of opposite sign could
    // overflow.
    const int order = x->ID() < y->ID() ? -1 : (x->ID() > y->ID() ? 1 : 0);
    return invert ? -order : order;
}

}  // namespace QarnFramework

#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

/// Orders combatants by their distance from another; those without a model count as farthest.
struct CombatantDistanceSorter {
    Ref<Combatant> user;
    bool ignoreHeightDistance = false;
    bool ignoreCombatantRadius = false;
    bool inverse = false;

    int Compare(Ref<Combatant> x, Ref<Combatant> y) const;
    int operator()(Ref<Combatant> x, Ref<Combatant> y) const { return Compare(x, y); }
};

/// Orders combatants by their distance from a point; those without a model count as farthest.
struct CombatantPositionDistanceSorter {
    Vector3 position;
    bool ignoreHeightDistance = false;
    bool inverse = false;

    int Compare(Ref<Combatant> x, Ref<Combatant> y) const;
    int operator()(Ref<Combatant> x, Ref<Combatant> y) const { return Compare(x, y); }
};

/// Orders combatants by their displayed names.
struct NameCombatantSorter {
    bool invert = false;

    int Compare(Ref<Combatant> x, Ref<Combatant> y) const;
    int operator()(Ref<Combatant> x, Ref<Combatant> y) const { return Compare(x, y); }
};

/// Orders combatants by the IDs of their definitions.
struct IDCombatantSorter {
    bool invert = false;

    int Compare(Ref<Combatant> x, Ref<Combatant> y) const;
    int operator()(Ref<Combatant> x, Ref<Combatant> y) const { return Compare(x, y); }
};

}  // namespace QarnFramework

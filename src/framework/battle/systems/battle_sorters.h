#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

/// Orders combatants by turn value, highest first. A formula may break ties; `inverse` reverses everything.
struct TurnSorter {
    bool inverse = false;
    int secondaryFormulaID = -1;
    float secondaryInitialValue = 0.0f;
    bool leadersFirst = false;

    int Compare(Ref<Combatant> x, Ref<Combatant> y) const;
    int operator()(Ref<Combatant> x, Ref<Combatant> y) const { return Compare(x, y); }
};

/// Orders combatants like `TurnSorter`, by the turn values of a forecast.
struct DummyTurnSorter {
    bool inverse = false;
    int secondaryFormulaID = -1;
    float secondaryInitialValue = 0.0f;
    bool leadersFirst = false;

    int Compare(Ref<Combatant> x, Ref<Combatant> y) const;
    int operator()(Ref<Combatant> x, Ref<Combatant> y) const { return Compare(x, y); }
};

/// Puts the leaders of groups first.
struct GroupLeaderSorter {
    bool inverse = false;

    int Compare(Ref<Combatant> x, Ref<Combatant> y) const;
    int operator()(Ref<Combatant> x, Ref<Combatant> y) const { return Compare(x, y); }
};

/// Orders combatants across the screen, rightwards from `origin` and then on from the left edge.
struct CombatantScreenSorter {
    float origin = 0.0f;
    bool inverse = false;

    int Compare(Ref<Combatant> x, Ref<Combatant> y) const;
    int operator()(Ref<Combatant> x, Ref<Combatant> y) const { return Compare(x, y); }
};

/// Orders the factions of a phase battle by their values, highest first.
struct PhaseSorter {
    /// A faction and its value.
    using Entry = std::pair<int, float>;

    int Compare(const Entry& x, const Entry& y) const;
    int operator()(const Entry& x, const Entry& y) const { return Compare(x, y); }
};

}  // namespace QarnFramework

/*
 * Compares two combatants, or two factions' values, answering -1 when the first belongs earlier, 1
 * when it belongs later and 0 when neither does. The comparisons by turn value and by leadership
 * share helpers and swap the sign at the end for `inverse`; the one across the screen writes out
 * both directions. Turn values are only read here, so they must be set before a list is sorted by
 * them.
 */
#include "framework/battle/systems/battle_sorters.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_call.h"

namespace QarnFramework {

namespace {

int SorterNegated(int result, bool inverse) {
    return inverse ? -result : result;
}

/// Higher first: -1 when x's value is the higher one.
int SorterHigherFirst(float x, float y) {
    if (x > y) {
        return -1;
    }
    return x < y ? 1 : 0;
}

int SorterLeadersFirst(Ref<Combatant> x, Ref<Combatant> y) {
    const bool xLeader = x->IsLeader();
    const bool yLeader = y->IsLeader();
    if (xLeader == yLeader) {
        return 0;
    }
    return xLeader ? -1 : 1;
}

// Ranks by up to three keys, each asked only when the one before ties: leadership, value, formula.
// The sign is swapped last, so `inverse` also puts leaders behind the others.
int SorterByValue(Ref<Combatant> x, Ref<Combatant> y, float xValue, float yValue, bool inverse, bool leadersFirst,
                  int secondaryFormulaID, float secondaryInitialValue) {
    int result = leadersFirst ? SorterLeadersFirst(x, y) : 0;
    if (result == 0) {
        result = SorterHigherFirst(xValue, yValue);
    }
    // A negative ID means that ties stay ties. Each combatant fills both combatant places of its
    // own call, so neither is measured against the other.
    if (result == 0 && secondaryFormulaID >= 0) {
        auto formula = Qarn::Formulas()->Get(secondaryFormulaID);
        const float xSecondary = formula->Calculate(FormulaCall(secondaryInitialValue, x, x));
        const float ySecondary = formula->Calculate(FormulaCall(secondaryInitialValue, y, y));
        result = SorterHigherFirst(xSecondary, ySecondary);
    }
    return SorterNegated(result, inverse);
}

}  // namespace

int TurnSorter::Compare(Ref<Combatant> x, Ref<Combatant> y) const {
    return SorterByValue(x, y, x->Battle()->TurnValue(), y->Battle()->TurnValue(), inverse, leadersFirst,
                         secondaryFormulaID, secondaryInitialValue);
}

int DummyTurnSorter::Compare(Ref<Combatant> x, Ref<Combatant> y) const {
    return SorterByValue(x, y, x->Battle()->TurnValueDummy(), y->Battle()->TurnValueDummy(), inverse, leadersFirst,
                         secondaryFormulaID, secondaryInitialValue);
}

int GroupLeaderSorter::Compare(Ref<Combatant> x, Ref<Combatant> y) const {
    return SorterNegated(SorterLeadersFirst(x, y), inverse);
}

int CombatantScreenSorter::Compare(Ref<Combatant> x, Ref<Combatant> y) const {
    auto xObject = x->WorldObject();
    auto yObject = y->WorldObject();
    // A combatant without an object has no position: it goes last, or first with `inverse`, and
    // two such combatants tie.
    if (!xObject || !yObject) {
        if (!xObject && !yObject) {
            return 0;
        }
        return SorterNegated(xObject ? -1 : 1, inverse);
    }
    const float dx = VectorHelper::WorldToScreenPosition(xObject->GetTransform()->Position(), true).x - origin;
    const float dy = VectorHelper::WorldToScreenPosition(yObject->GetTransform()->Position(), true).x - origin;
    // Offsets from 0 up come first, then the negative ones, each side rising. With `origin` 100,
    // positions 50, 120 and 300 give -50, 20 and 200, so the order is 120, 300, 50.
    if (!inverse) {
        if (dy >= 0.0f && dx < 0.0f) {
            return 1;
        }
        if (dx >= 0.0f && dy < 0.0f) {
            return -1;
        }
        return dx < dy ? -1 : (dx > dy ? 1 : 0);
    }
    // The exact reverse: negative offsets first, each side falling, so the same three positions
    // come out as 50, 300, 120.
    if (dx < 0.0f && dy >= 0.0f) {
        return -1;
    }
    if (dx >= 0.0f && dy < 0.0f) {
        return 1;
    }
    return dy < dx ? -1 : (dy > dx ? 1 : 0);
}

int PhaseSorter::Compare(const Entry& x, const Entry& y) const {
    return SorterHigherFirst(x.second, y.second);
}

}  // namespace QarnFramework

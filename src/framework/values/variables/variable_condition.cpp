/*
 * Decides whether a list of variable checks holds, for conditions with full entries and for the
 * plain ones nested inside them. Both kinds pass their list to CheckEntries, which asks each entry
 * in order and stops as soon as the outcome is settled. A full entry may lead on to a nested
 * condition or to a template, whose own condition comes back through here. Failure runs the same
 * test and then goes over the entries again to put the reason into words.
 */
#include "framework/values/variables/variable_condition.h"

#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/variable_check.h"

namespace QarnFramework {

QARN_CLASS(VariableCondition, BaseData) {
    QARN_STORED(needed, gameVariable);
    QARN_MEANS(needed, "Whether one of the variable conditions or all of them must hold; an empty list holds.");
    QARN_MEANS(gameVariable, "The variable conditions tested against the variables: a key and what its value must be.");
}

QARN_CLASS(SimpleVariableCondition, BaseData) {
    QARN_STORED(needed, gameVariable);
    QARN_MEANS(needed, "Whether one of `gameVariable` or all of them must hold.");
    QARN_MEANS(gameVariable,
               "The variable checks made on the variables given, else the game's; none, the condition holds.");
}

QARN_CLASS(VariableConditionTemplate, BaseIndexData) {
    QARN_STORED(name, condition);
    QARN_MEANS(name, "Names the template in the project's lists; the player never sees it.");
    QARN_MEANS(condition,
               "The variable conditions that a check naming this template tests, on the variables it is given.");
}

namespace {

/// All or one of the entries; an empty list holds even without a store.
template <class Entry>
bool CheckEntries(const List<Ref<Entry>>& entries, Needed needed, Ref<VariableHandler> handler) {
    if (entries.IsEmpty()) {
        return true;
    }
    if (!handler) {
        return false;
    }
    for (auto entry : entries) {
        // An empty slot in the list counts as a failed check: it ends an All condition and is
        // passed over when One is enough.
        const bool holds = entry && entry->Check(handler);
        if (needed == Needed::One && holds) {
            return true;
        }
        if (needed == Needed::All && !holds) {
            return false;
        }
    }
    // The loop ran out without settling it: for All no entry failed, for One none held.
    return needed == Needed::All;
}

}  // namespace

bool VariableCondition::CheckVariables() {
    return CheckVariables(Qarn::Game()->Variables());
}

bool VariableCondition::CheckVariables(Ref<VariableHandler> handler) {
    return CheckEntries(gameVariable, needed, handler);
}

std::string VariableCondition::Failure(Ref<VariableHandler> handler) {
    // Lives until the function returns, so it spans the first test, the repeated checks and the
    // values Describe works out.
    const EngineWrapper::KeptDraws kept;
    // An empty list returns here, before the store is looked at.
    if (CheckVariables(handler)) {
        return {};
    }
    if (!handler) {
        return "there are no variables to test";
    }
    std::string failures;
    for (int index = 0; index < gameVariable.Count(); ++index) {
        auto entry = gameVariable[index];
        if (entry && entry->Check(handler)) {
            continue;
        }
        const std::string failure =
            "gameVariable " + ToString(index) + (entry ? entry->Describe(handler) : " is empty");
        // For All the first failing entry explains the outcome; for One each of them had to fail,
        // so they are gathered, with the opening words put before the first and "; " between the
        // rest.
        if (needed == Needed::All) {
            return failure;
        }
        failures += (failures.empty() ? "none of them holds: " : "; ") + failure;
    }
    return failures;
}

bool SimpleVariableCondition::CheckVariables() {
    return CheckVariables(Qarn::Game()->Variables());
}

bool SimpleVariableCondition::CheckVariables(Ref<VariableHandler> handler) {
    return CheckEntries(gameVariable, needed, handler);
}

bool VariableConditionTemplate::Check(Ref<VariableHandler> handler) {
    return condition->CheckVariables(handler);
}

}  // namespace QarnFramework

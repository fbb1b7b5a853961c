/*
 * Decides whether a combatant meets both a list of status requirements and a variable condition.
 * Check runs the status part first and reaches the variables only when that part passed;
 * FilterList puts a whole list through the same test. The status part is handed on to
 * StatusRequirement, while the variable part first has to settle whose variables it reads.
 * RegisterChanges and UnregisterChanges walk the same two parts, so a listener hears of changes on
 * either side, and the two calls must be made with matching arguments.
 */
#include "framework/values/requirements/simple_combatant_requirement.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/requirements/status_requirement.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(SimpleCombatantRequirement, BaseData) {
    QARN_STORED(needed, req, useObjectVariable, condition);
    QARN_MEANS(needed, "Whether one of `req` or all of them must be met.");
    QARN_MEANS(req, "The status requirements the combatant must meet; none, any combatant passes them.");
    QARN_MEANS(useObjectVariable,
               "`condition` is tested on the combatant's own variables; off, on the variables given, else the game's.");
    QARN_MEANS(condition, "The variable conditions that must hold too; without any, only `req` counts.");
}

Ref<SimpleCombatantRequirement> SimpleCombatantRequirement::FromFlatData(Ref<DataObject> data) {
    auto requirements = Make<SimpleCombatantRequirement>();
    // A missing key gives the enumerator numbered 0, whatever default the member itself has.
    requirements->needed = static_cast<Needed>(data->GetOr("needed", 0));
    List<Ref<DataObject>> older;
    data->Get("learnRequirement", older);
    for (auto entry : older) {
        // Null entries are left out, because the walks over `req` dereference each entry.
        if (entry) {
            auto requirement = Make<StatusRequirement>();
            requirement->SetData(entry);
            requirements->req.Add(requirement);
        }
    }
    return requirements;
}

bool SimpleCombatantRequirement::Check(Ref<Combatant> combatant, Ref<VariableHandler> handler) {
    return CheckStatus(combatant) && CheckVariables(combatant, handler);
}

bool SimpleCombatantRequirement::CheckStatus(Ref<Combatant> combatant) {
    if (req.IsEmpty()) {
        return true;
    }
    // An empty list has already passed, even for a null combatant. With requirements a null
    // combatant fails here, before a requirement type would dereference it.
    return !combatant.IsNull() && StatusRequirement::Check(combatant, req, needed);
}

bool SimpleCombatantRequirement::CheckVariables(Ref<Combatant> combatant, Ref<VariableHandler> handler) {
    // Without a condition no handler is looked up, so a missing combatant or handler cannot fail
    // this part.
    if (!condition->Has()) {
        return true;
    }
    auto used = GetUsedVariableHandler(combatant, handler);
    return !used.IsNull() && condition->CheckVariables(used);
}

Ref<VariableHandler> SimpleCombatantRequirement::GetUsedVariableHandler(Ref<Combatant> combatant,
                                                                        Ref<VariableHandler> handler) {
    if (useObjectVariable) {
        // The combatant's own variables take precedence over a handler that was given. A null
        // combatant yields a null handler, which CheckVariables turns into a failure and the
        // registering methods skip.
        return combatant.IsNull() ? Ref<VariableHandler>() : combatant->Variables();
    }
    return handler.IsNull() ? Qarn::Game()->Variables() : handler;
}

void SimpleCombatantRequirement::FilterList(List<Ref<Combatant>>& list) {
    list.RemoveIf([this](const Ref<Combatant>& combatant) { return !Check(combatant); });
}

void SimpleCombatantRequirement::RegisterChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener,
                                                 const Notify& variablesChanged) {
    for (auto entry : req) {
        entry->RegisterStatusChanges(combatant, listener);
    }
    if (condition->Has()) {
        // The empty handler makes this pick the combatant's own variables or the game's, the same
        // choice Check makes when it is called without a handler.
        if (auto handler = GetUsedVariableHandler(combatant, {})) {
            handler->Changed() += variablesChanged;
        }
    }
}

// The handler is looked up again rather than remembered. If `useObjectVariable` or `condition`
// changed since RegisterChanges, the removal would miss the variables subscribed to and the old
// subscription would stay.
void SimpleCombatantRequirement::UnregisterChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener,
                                                   const Notify& variablesChanged) {
    for (auto entry : req) {
        entry->UnregisterStatusChanges(combatant, listener);
    }
    if (condition->Has()) {
        if (auto handler = GetUsedVariableHandler(combatant, {})) {
            handler->Changed() -= variablesChanged;
        }
    }
}

}  // namespace QarnFramework

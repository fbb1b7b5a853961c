/*
 * Describes what is spawned for a combatant and when another model takes its place. A conditional
 * model holds a whole CombatantModel and two sets of conditions, on status and on variables, which
 * Check joins. Status conditions can report changes to a listener, which has to be registered for
 * the combatant and taken off again.
 */
#include "framework/combatants/core/combatant_model.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/model_view_portraits.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/requirements/status_requirement.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(CombatantModel, BaseData) {
    QARN_STORED(model, modelRoot, boxRadius, spawnOffset);
    QARN_MEANS(model, "The model spawned for the combatant.");
    QARN_MEANS(modelRoot,
               "The child of the spawned model that counts as the combatant's object; empty, the model itself.");
    QARN_MEANS(boxRadius, "The combatant's radius, taken off distances such as ranges and move stops.");
    QARN_MEANS(spawnOffset, "Added to the position where the model spawns.");
}

QARN_CLASS(CombatantConditionalModel, BaseData) {
    QARN_STORED(model, useSpawnedScale, needed, req, useObjectVariable, condition);
    QARN_MEANS(model, "The model used while the conditions hold.");
    QARN_MEANS(useSpawnedScale,
               "Changing to this model keeps the scale the spawned model had; off, the new model's own scale.");
    QARN_MEANS(needed, "Whether one of `req` must be met or all of them.");
    QARN_MEANS(req, "Status conditions the combatant must meet, checked again as its status changes.");
    QARN_MEANS(useObjectVariable, "`condition` checks the combatant's own variables in place of the game's.");
    QARN_MEANS(condition, "Variable conditions that must hold too.");
}

QARN_CLASS(CombatantPortraitSet, BaseData) {
    QARN_STORED(portrait);
    QARN_MEANS(portrait, "The set's portraits, one for each portrait type.");
}

void CombatantModel::SetData(Ref<DataObject> data) {
    // The fields are read first, so that the upgrade works on the asset source as loaded.
    BaseData::SetData(data);
    // Older data held the model itself under "model".
    model->Upgrade(data, "model");
}

void CombatantConditionalModel::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Older data kept the model's fields in the entry itself.
    if (data->Contains<float>("boxRadius")) {
        // The call goes to CombatantModel::SetData, so its upgrade of "model" runs on the entry as
        // well.
        model->SetData(data);
    }
}

// An entry with no model to spawn does not pass, whatever its conditions say. The combatant is
// tested before the status conditions, so a null one gives false.
bool CombatantConditionalModel::Check(Ref<Combatant> combatant) {
    return model->model->Get() && combatant && StatusRequirement::Check(combatant, req, needed) &&
           CheckVariables(combatant);
}

// Without a combatant, a condition on object variables fails, while one on the game's variables
// can still hold.
bool CombatantConditionalModel::CheckVariables(Ref<Combatant> combatant) {
    if (useObjectVariable) {
        return combatant && condition->CheckVariables(combatant->Variables());
    }
    return condition->CheckVariables(Qarn::Game()->Variables());
}

// Covers `req` only: a change of variables reaches no listener through here.
void CombatantConditionalModel::RegisterStatusChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener) {
    for (auto requirement : req) {
        requirement->RegisterStatusChanges(combatant, listener);
    }
}

// Takes the same combatant and listener as the registration, and walks the same `req`, so the list
// should not change between the two calls.
void CombatantConditionalModel::UnregisterStatusChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener) {
    for (auto requirement : req) {
        requirement->UnregisterStatusChanges(combatant, listener);
    }
}

}  // namespace QarnFramework

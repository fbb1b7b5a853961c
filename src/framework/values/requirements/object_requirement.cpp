/*
 * Decides whether a scene object passes its difficulty, quest and variable conditions, and tells a
 * caller when to ask again. `Check` joins the three tests and stops at the first that fails.
 * `Register` and `Unregister` both go through `Listen`, which picks the change events from the
 * current settings, so object and settings must be the same in both calls for a callback to be
 * removed where it was added.
 */
#include "framework/values/requirements/object_requirement.h"

#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/state/difficulty.h"
#include "framework/game/state/game_handler.h"
#include "framework/journal/quests/quest_condition.h"
#include "framework/journal/quests/quest_handler.h"
#include "framework/values/variables/object_variables.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(ObjectRequirement, BaseData) {
    QARN_STORED(useDifficultyCheck, difficultyCheck, useVariableCondition, useObjectVariables, variableCondition,
                useQuestCondition, questCondition);
    QARN_MEANS(useDifficultyCheck,
               "The game's difficulty must pass `difficultyCheck`; it is tested again when it changes.");
    QARN_MEANS(difficultyCheck, "The comparison the game's difficulty must pass, with `useDifficultyCheck`.");
    QARN_MEANS(useVariableCondition,
               "The variables must meet `variableCondition`; they are tested again when they change.");
    QARN_MEANS(useObjectVariables,
               "`variableCondition` tests the object variables of the object itself (or of one below it); with none "
               "there, it fails. Off, the game's variables.");
    QARN_MEANS(variableCondition, "The variable conditions that must hold, with `useVariableCondition`.");
    QARN_MEANS(useQuestCondition, "The quests must meet `questCondition`; they are tested again when a quest changes.");
    QARN_MEANS(questCondition, "The quest conditions that must hold, with `useQuestCondition`.");
}

bool ObjectRequirement::Check(Ref<WorldObject> object) {
    return CheckDifficulty() && CheckQuests() && CheckVariables(object);
}

bool ObjectRequirement::CheckDifficulty() {
    // Switched off, the test passes; switched on without a `difficultyCheck`, it fails.
    return !useDifficultyCheck || (!difficultyCheck.IsNull() && difficultyCheck->Check());
}

bool ObjectRequirement::CheckQuests() {
    return !useQuestCondition || (!questCondition.IsNull() && questCondition->Check());
}

bool ObjectRequirement::CheckVariables(Ref<WorldObject> object) {
    // An empty condition passes before a handler is looked up, so an object without variables does
    // not fail over a condition that asks for nothing.
    if (!useVariableCondition || !variableCondition->Has()) {
        return true;
    }
    auto handler = GetVariableHandler(object);
    // A missing handler fails the test instead of being dereferenced.
    return !handler.IsNull() && variableCondition->CheckVariables(handler);
}

// May return null: with `useObjectVariables` on, a null object or one without the component has no
// handler. Both callers, `CheckVariables` and `Listen`, test for this.
Ref<VariableHandler> ObjectRequirement::GetVariableHandler(Ref<WorldObject> object) {
    if (!useObjectVariables) {
        return Qarn::Game()->Variables();
    }
    auto component =
        object ? ComponentHelper::GetInChildren<ObjectVariablesComponent>(object) : Ref<ObjectVariablesComponent>();
    return component ? component->GetHandler() : Ref<VariableHandler>();
}

void ObjectRequirement::Register(Ref<WorldObject> object, const Notify& changed) {
    Listen(object, changed, true);
}

void ObjectRequirement::Unregister(Ref<WorldObject> object, const Notify& changed) {
    Listen(object, changed, false);
}

void ObjectRequirement::Listen(Ref<WorldObject> object, const Notify& changed, bool add) {
    // Takes the event by reference, so that the callback is added to the handler's own event and
    // not to a copy.
    auto toggle = [&](Notify& event) {
        if (add) {
            event += changed;
        } else {
            event -= changed;
        }
    };
    if (useDifficultyCheck) {
        toggle(Qarn::Game()->DifficultyChanged());
    }
    if (variableCondition->Has()) {
        // Without a handler there is no event to listen to, and the step is skipped.
        if (auto handler = GetVariableHandler(object)) {
            toggle(handler->Changed());
        }
    }
    // A quest condition that is null or empty adds no callback, as no quest change could alter its
    // result.
    if (useQuestCondition && !questCondition.IsNull() && questCondition->Has()) {
        toggle(Qarn::Game()->Quests()->Changed());
    }
}

}  // namespace QarnFramework

/*
 * Tests combatants against status requirements and chooses the exit by which the event goes on.
 * CheckStatusStep wants every tested combatant to pass and ends with success or failure, while
 * StatusForkStep stops at the first match and takes that entry's own exit. Each Execute calls
 * StepFinished once, as its last act. The check can also collect the objects of those that pass,
 * and it stores them before it ends the step.
 */
#include "framework/events/steps/status/status_check_steps.h"

#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/base_event.h"
#include "framework/events/core/next_nodes.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(CheckStatusStep, BaseEventCheckStep) {
    QARN_STORED(usedObject, wholeGroup, onlyBattle, storeCombatants, foundObject, needed, req);
    QARN_MEANS(usedObject, "The combatants tested; every one must pass, and with none found the test fails.");
    QARN_MEANS(wholeGroup, "Tests every member of each chosen combatant's group, not only the combatant.");
    QARN_MEANS(onlyBattle, "With `wholeGroup`, only the group's battle members are tested.");
    QARN_MEANS(storeCombatants, "Stores the objects of the combatants that pass, whatever the test's outcome.");
    QARN_MEANS(foundObject, "With `storeCombatants`, where they are stored.");
    QARN_MEANS(needed, "Whether one of `req` or all of them must be met by a combatant.");
    QARN_MEANS(req, "The status requirements tested: status values, effects, levels, classes and the like.");
}

QARN_CLASS(StatusForkStep, ForkStep) {
    QARN_STORED(usedObject, req);
    QARN_MEANS(usedObject,
               "The combatants tested in turn; the first that meets one of `req` decides, else `next` follows.");
    QARN_MEANS(req, "The requirements tested in order, each with its own exit; the first met is followed.");
}

void CheckStatusStep::SetData(Ref<DataObject> data) {
    BaseEventCheckStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

// Holds whatever the settings are, not only when `storeCombatants` is on.
bool CheckStatusStep::ExecuteOnStop() {
    return true;
}

void StatusForkStep::SetData(Ref<DataObject> data) {
    ForkStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

void CheckStatusStep::Execute(Ref<BaseEvent> event) {
    // No list means that nothing is collected; an empty list means that collecting is on and
    // nobody has passed yet. The pointer `store` carries this difference to Check and to the early
    // break.
    std::optional<List<Ref<WorldObject>>> passed;
    if (storeCombatants && OrDefault(foundObject)->changeType != ListChangeType::Clear) {
        passed.emplace();
    }
    auto* store = passed ? &*passed : nullptr;
    bool anyTested = false;
    bool allValid = true;
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (!combatant) {
            continue;
        }
        if (wholeGroup) {
            auto group = combatant->Group();
            for (auto member : onlyBattle ? group->GetBattle() : group->GetGroup()) {
                // Check stands to the left of && so that it runs even after a failure. The other
                // way round, members who pass after the first failure would never be collected.
                allValid = Check(member, store) && allValid;
            }
        } else {
            allValid = Check(combatant, store) && allValid;
        }
        // Without this an empty selection, or one of null entries only, would succeed, since
        // `allValid` starts as true.
        anyTested = true;
        // One failure settles the outcome, so the rest is skipped unless objects are still being
        // collected. If the second of three combatants fails, the third is tested only with a
        // `store`.
        if (!allValid && !store) {
            break;
        }
    }
    if (storeCombatants) {
        auto setting = OrDefault(foundObject);
        if (!setting->IsClear(event)) {
            // When nobody passed, an empty list is stored. This comes before StepFinished, so the
            // objects are in place when the event goes on.
            setting->Store(event, passed.value_or(List<Ref<WorldObject>>{}));
        }
    }
    event->StepFinished(Exit(anyTested && allValid));
}

// A null combatant fails here, whereas Execute skips null entries of the selection; a null group
// member therefore fails the whole test.
bool CheckStatusStep::Check(Ref<Combatant> combatant, List<Ref<WorldObject>>* passed) {
    if (!combatant || !StatusRequirement::Check(combatant, req, needed)) {
        return false;
    }
    if (passed) {
        auto object = combatant->WorldObject();
        // A combatant without a world object still passes but adds nothing, and an object already
        // in the list is not added again.
        if (object && !passed->Contains(object)) {
            passed->Add(object);
        }
    }
    return true;
}

void StatusForkStep::Execute(Ref<BaseEvent> event) {
    int exit = next;
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (!combatant) {
            continue;
        }
        // Combatants are the outer order and requirements the inner one. If the first combatant
        // meets only the second entry and the second combatant meets the first entry, the second
        // entry's exit is taken.
        auto met =
            req.Find([&](const Ref<StatusRequirementNextNode>& entry) { return entry->CheckRequirement(combatant); });
        if (met) {
            exit = met->next;
            break;
        }
    }
    event->StepFinished(exit);
}

int StatusForkStep::BranchCount() {
    return req.Count();
}

// Gives a reference, so a caller can change the exit in place. `branch` has to be from 0 to
// BranchCount() - 1; the fallback `next` is not among these branches.
int& StatusForkStep::BranchExit(int branch) {
    return req[branch]->next;
}

std::string StatusForkStep::BranchText(int branch) {
    return req[branch]->GetInfoText();
}

}  // namespace QarnFramework::Events::Steps

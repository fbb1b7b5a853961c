/*
 * Carries out the event steps that add to, remove from, test, count and show the bestiary. The
 * blocks at the top register each step's stored fields with their explanations, and the functions
 * below do the work. Adding, removing and testing take one of two routes: with `useObject` on,
 * `usedObject` is resolved through the event and the bestiary handler is called for each combatant
 * found; off, the call goes to `entry`, which names its combatant by settings. The counting steps
 * ask the handler for its total, and the dialogue step leaves the event's progress to its
 * dialogue.
 */
#include "framework/events/steps/journal/bestiary_steps.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"
#include "framework/journal/bestiary/bestiary_choice.h"
#include "framework/journal/bestiary/bestiary_handler.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(AddToBestiaryStep, InstantStep) {
    QARN_STORED(complete, ignoreNotScanable, ignoreNoEntry, useObject, usedObject, entry, currentArea);
    QARN_STORED_WITH(areaID, Id(QarnDataType::Area));
    QARN_MEANS(complete,
               "The entry is added complete, with all it tells; off, as a blank entry that tells only that the "
               "combatant was met.");
    QARN_MEANS(ignoreNotScanable,
               "With `complete`, a combatant that cannot be scanned is added complete all the same; off, blank.");
    QARN_MEANS(ignoreNoEntry, "Adds even a combatant whose settings keep it out of the bestiary.");
    QARN_MEANS(useObject, "Adds the combatants of `usedObject`; off, the combatant that `entry` names.");
    QARN_MEANS(usedObject, "With `useObject`, the combatants added.");
    QARN_MEANS(entry, "Without `useObject`, the combatant added, by its settings.");
    QARN_MEANS(currentArea, "The entry notes the area the player is in, in place of `areaID`.");
    QARN_MEANS(areaID, "Without `currentArea`, the areas the entry notes the combatant was met in.");
}

QARN_CLASS(RemoveFromBestiaryStep, InstantStep) {
    QARN_STORED(useObject, usedObject, entry);
    QARN_MEANS(useObject, "Removes the entries of the combatants of `usedObject`; off, that of `entry`.");
    QARN_MEANS(usedObject, "With `useObject`, the combatants whose entries are removed.");
    QARN_MEANS(entry, "Without `useObject`, the combatant whose entry is removed, by its settings.");
}

QARN_CLASS(CheckBestiaryStep, ConditionStep) {
    QARN_STORED(isComplete, useObject, usedObject, allCombatants, entry);
    QARN_MEANS(isComplete, "The entry must be complete; off, known at all.");
    QARN_MEANS(useObject, "Tests the entries of the combatants of `usedObject`; off, that of `entry`.");
    QARN_MEANS(usedObject, "With `useObject`, the combatants whose entries are tested.");
    QARN_MEANS(allCombatants, "With `useObject`, every combatant's entry must pass; off, one is enough.");
    QARN_MEANS(entry, "Without `useObject`, the combatant whose entry is tested, by its settings.");
}

QARN_CLASS(CheckBestiaryCountStep, ConditionStep) {
    QARN_STORED(check);
    QARN_MEANS(check, "How the number of bestiary entries is compared, and with what, for `next` to follow.");
}

QARN_CLASS(BestiaryCountToVariableStep, InstantStep) {
    QARN_STORED(variableOrigin, key, floatOperator);
    QARN_MEANS(variableOrigin, "Whose variables the number of bestiary entries is stored in.");
    QARN_MEANS(key, "The variable the number goes to.");
    QARN_MEANS(floatOperator, "How the number is put into the variable: set, added and so on.");
}

QARN_CLASS(BestiaryDialogueStep, BaseEventStep) {
    QARN_STORED(dialogue);
    QARN_MEANS(dialogue,
               "The box that shows a bestiary entry, and how the player chooses it; the event goes on when it closes.");
}

namespace {

// Looked up through the current game at each call, so no step keeps a handler between runs.
Ref<BestiaryHandler> Bestiary() {
    return Qarn::Game()->Bestiary();
}

/// The combatants that a selection finds, each present one.

}  // namespace

void AddToBestiaryStep::Apply(Ref<BaseEvent> event) {
    // Settled before the routes part, so all combatants added in one run note the same areas. With
    // the player in area 7 and `currentArea` on, the list is {7} and `areaID` is not read; off,
    // `areaID` is passed as stored, even when it is empty.
    const List<int> areas = currentArea ? List<int>{Qarn::Game()->AreaID()} : areaID;
    if (!useObject) {
        // `entry` gets `complete` as an argument, while the handler route below chooses between
        // two calls by it. A change to what `complete` means has to reach both routes.
        entry->Add(complete, areas, ignoreNotScanable, ignoreNoEntry);
        return;
    }
    auto bestiary = Bestiary();
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (complete) {
            bestiary->SetComplete(combatant, areas, ignoreNotScanable, ignoreNoEntry);
        } else {
            // `ignoreNotScanable` is not passed on, as it bears on complete entries alone.
            bestiary->AddBlank(combatant, areas, ignoreNoEntry);
        }
    }
}

void RemoveFromBestiaryStep::Apply(Ref<BaseEvent> event) {
    if (!useObject) {
        // The event is not needed on this route, since `entry` finds its combatant by settings and
        // not by what the event has selected.
        entry->Remove();
        return;
    }
    auto bestiary = Bestiary();
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        bestiary->Remove(combatant);
    }
}

bool CheckBestiaryStep::Holds(Ref<BaseEvent> event) {
    if (!useObject) {
        return isComplete ? entry->IsComplete() : entry->IsKnown();
    }
    auto bestiary = Bestiary();
    const auto combatants = SelectedCombatants(event, usedObject);
    // When the selection finds nobody the test fails, even with `allCombatants` on, because
    // `whenEmpty` is false. With two combatants, one entry complete and the other only known,
    // `isComplete` passes when one is needed and fails when all are.
    return Satisfies(allCombatants ? Needed::All : Needed::One, combatants, /*whenEmpty=*/false,
                     [&](const Ref<Combatant>& combatant) {
                         return isComplete ? bestiary->IsComplete(combatant) : bestiary->IsKnown(combatant);
                     });
}

void CheckBestiaryCountStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    // Runs after the base call, so that a check stored in the older form, under these three keys,
    // is applied on top of the normal read and not overwritten by it.
    check->UpgradeEventFloat(data, "check", "value", "value2");
}

bool CheckBestiaryCountStep::Holds(Ref<BaseEvent> event) {
    return check->Check(Bestiary()->Count(), event);
}

void BestiaryCountToVariableStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    // Follows the base call for the same reason: the older, flat form of the origin must have the
    // last word.
    UpgradeFlatOrigin(data, variableOrigin);
}

void BestiaryCountToVariableStep::Apply(Ref<BaseEvent> event) {
    const std::string name = key->GetValue(event);
    // The total is a whole number, but variables are changed as floats. With 5 entries and a
    // variable at 3, setting gives 5 and adding gives 8.
    variableOrigin->ChangeFloat(event, name, static_cast<float>(Bestiary()->Count()), floatOperator);
}

void BestiaryDialogueStep::Execute(Ref<BaseEvent> event) {
    // `next` is handed to the dialogue instead of finishing the step here, so the event stays on
    // this step while the box is open.
    dialogue->Show(event, next);
}

}  // namespace QarnFramework::Events::Steps

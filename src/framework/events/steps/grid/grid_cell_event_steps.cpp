/*
 * Carries out the steps that start, add, test and remove grid cell events and that change or test
 * the grid formations of groups. The cell steps turn their selected objects into cells through
 * `CellsOfSelectedObjects`. The formation steps share two fixed loops:
 * `GridFormationChangeStep::Apply` calls `Change` for each selected combatant, and
 * `GridFormationCheckStep::Holds` asks `Passes`, which normally hands on to `PassesInFormation`.
 * The formation itself belongs to the combatant's group, so selecting several members of one group
 * works on the same formation repeatedly. `GridCellEventStep` alone finishes its step here and
 * picks the exit; the others just act or answer true or false.
 */
#include "framework/events/steps/grid/grid_cell_event_steps.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_formation.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/grid_cell_event.h"
#include "framework/battle/grid/group_grid_formation.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/values/event_values.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(GridCellEventStep, BaseEventStep) {
    QARN_STORED(startType, wait, useEventNextSlot, cellObject, combatantObject, nextEvent);
    QARN_MEANS(startType,
               "Which cell events of the cells start: those for moving onto, over or off a cell, a turn's start or "
               "end, or any.");
    QARN_MEANS(wait, "The event waits until the cell events are done; off, it goes on at once.");
    QARN_MEANS(useEventNextSlot,
               "Gives the step a second exit, `nextEvent`, followed when cell events were started; `next` then follows "
               "only when there were none.");
    QARN_MEANS(cellObject, "The objects whose grid cells' events start (a cell or the cell a combatant stands on).");
    QARN_MEANS(combatantObject, "The combatants the cell events work on.");
    QARN_MEANS(nextEvent, "With `useEventNextSlot`, the step that follows when cell events were started.");
}

QARN_CLASS(AddTemporaryCellEventStep, InstantStep) {
    QARN_STORED(cellObject, eventKey, cellEvent, removeType, removeAfter);
    QARN_MEANS(cellObject,
               "The objects whose grid cells get the cell event (a cell or the cell a combatant stands on).");
    QARN_MEANS(eventKey, "The key the temporary cell event is known by, for testing and removing it.");
    QARN_MEANS(cellEvent, "The cell event added: when it starts and what it runs.");
    QARN_MEANS(removeType,
               "When the cell event goes again: never by itself, after a number of turns, or after a time.");
    QARN_MEANS(removeAfter, "With a `removeType` other than none, the turns or seconds after which it goes.");
}

QARN_CLASS(HasTemporaryCellEventStep, ConditionStep) {
    QARN_STORED(any, eventKey, cellObject);
    QARN_MEANS(any, "Passes for any temporary cell event, not only that of `eventKey`.");
    QARN_MEANS(eventKey, "Without `any`, the key of the temporary cell event looked for.");
    QARN_MEANS(cellObject, "The objects whose grid cells are tested; `next` follows when any of them has it.");
}

QARN_CLASS(RemoveTemporaryCellEventStep, InstantStep) {
    QARN_STORED(all, eventKey, cellObject);
    QARN_MEANS(all, "Removes every temporary cell event of the cells, not only that of `eventKey`.");
    QARN_MEANS(eventKey, "Without `all`, the key of the temporary cell event removed.");
    QARN_MEANS(cellObject, "The objects whose grid cells lose the cell event.");
}

// Stores no fields, because each derived step declares its own `usedObject` and hands it over
// through `Selection()`.
QARN_CLASS(GridFormationChangeStep, InstantStep) {}

QARN_CLASS(UseGridFormationStep, GridFormationChangeStep) {
    // `formationID` is a plain int in the class, so its data type is given here to tie it to the
    // battle grid formations.
    QARN_STORED_WITH(formationID, Id(QarnDataType::BattleGridFormation));
    QARN_STORED(usedObject);
    QARN_MEANS(formationID,
               "The grid formation the combatants' groups take up, led by the combatant; only in a grid battle.");
    QARN_MEANS(usedObject, "The combatants who lead their groups into the formation.");
}

QARN_CLASS(BreakGridFormationStep, GridFormationChangeStep) {
    QARN_STORED(any);
    QARN_STORED_WITH(formationID, Id(QarnDataType::BattleGridFormation));
    QARN_STORED(usedObject);
    QARN_MEANS(any, "Ends whatever grid formation the group is in, not only `formationID`.");
    QARN_MEANS(formationID, "Without `any`, the grid formation ended; a group in another stays in it.");
    QARN_MEANS(usedObject, "The combatants whose groups' grid formation ends.");
}

QARN_CLASS(UpdateGridFormationStep, GridFormationChangeStep) {
    QARN_STORED(updatePositions, fillPositions, usedObject);
    QARN_MEANS(updatePositions, "Works out the formation's cells again from where its leader stands.");
    QARN_MEANS(fillPositions, "Finds again which members take the formation's positions.");
    QARN_MEANS(usedObject, "The combatants whose groups' grid formation is updated; its highlight is updated too.");
}

QARN_CLASS(UseGridFormationRotationStep, GridFormationChangeStep) {
    QARN_STORED(usedObject, wholeFormation);
    QARN_MEANS(usedObject, "The combatants turned as their formation positions say.");
    QARN_MEANS(wholeFormation, "Turns every member of the formation, not only the combatants chosen.");
}

// `usedObject` and `needed` are stored once here for all the formation tests, which is why tests
// without further settings have an empty body below.
QARN_CLASS(GridFormationCheckStep, ConditionStep) {
    QARN_STORED(usedObject, needed);
    QARN_MEANS(usedObject,
               "The combatants tested; one whose group is in no grid formation fails, unless the step tests another "
               "formation.");
    QARN_MEANS(needed, "Whether one combatant or every combatant must pass; with none found the test fails.");
}

QARN_CLASS(GridFormationFinishedStep, GridFormationCheckStep) {
    QARN_STORED(onlyFilled, checkRotation, checkGridDistance, distance);
    QARN_MEANS(onlyFilled, "Only positions that a member holds must be reached; off, empty positions fail the test.");
    QARN_MEANS(checkRotation, "A member must also face as its position says.");
    QARN_MEANS(checkGridDistance,
               "Positions whose member is farther than `distance` cells away are passed over, not failed.");
    QARN_MEANS(distance, "With `checkGridDistance`, the distance in cells, cut to a whole number.");
}

QARN_CLASS(GridFormationPossibleStep, GridFormationCheckStep) {
    QARN_STORED(useCurrentFormation);
    QARN_STORED_WITH(formationID, Id(QarnDataType::BattleGridFormation));
    QARN_MEANS(useCurrentFormation, "Tests the formation the group is in now, in place of `formationID`.");
    QARN_MEANS(formationID,
               "Without `useCurrentFormation`, the grid formation tested for fitting around the combatant.");
}

QARN_CLASS(InGridFormationStep, GridFormationCheckStep) {
    QARN_STORED(checkCombatant, anyFormation);
    QARN_STORED_WITH(formationID, Id(QarnDataType::BattleGridFormation));
    QARN_MEANS(checkCombatant,
               "Passes when the combatant itself leads or holds a position of the formation, not only its group.");
    QARN_MEANS(anyFormation,
               "Without `checkCombatant`, any grid formation of the group passes, not only `formationID`.");
    QARN_MEANS(formationID, "Without `checkCombatant` or `anyFormation`, the grid formation the group must be in.");
}

QARN_CLASS(InGridFormationPositionStep, GridFormationCheckStep) {}

QARN_CLASS(IsGridFormationLeaderStep, GridFormationCheckStep) {}

namespace {

List<Ref<BattleGridCellComponent>> CellsOfSelectedObjects(Ref<BaseEvent> event, Ref<EventObjectSetting> selection) {
    return BattleGridHelper::GetCells(SelectedObjects(event, selection));
}

/// The grid formation of the combatant's group, when it has one.
Ref<GroupGridFormation> GroupFormationOf(Ref<Combatant> combatant) {
    // `HasGroup` has to be tested first, since `Group()` is dereferenced straight after it. No
    // group and a group in no formation both end in null, so callers need a single test for the
    // two cases.
    if (!combatant->HasGroup() || !combatant->Group()->InGridFormation()) {
        return nullptr;
    }
    return combatant->Group()->GridFormation();
}

}  // namespace

// Cell events

void GridCellEventStep::Execute(Ref<BaseEvent> event) {
    auto handler = Make<GridCellEventHandler>(CellsOfSelectedObjects(event, cellObject), startType);
    // Without matching events the step leaves through `next`, even with `useEventNextSlot` on, and
    // the combatants are never looked up.
    if (!handler->HasEvents()) {
        event->StepFinished(next);
        return;
    }
    const auto targets = SelectedCombatants(event, combatantObject);
    // Without waiting, the events are started first and the step finishes right after, with
    // nothing here told when they end. With `next` 4 and `nextEvent` 7, the event goes on at 7
    // when `useEventNextSlot` is on and at 4 when it is off.
    if (!wait) {
        handler->Start(targets, Notify());
        event->StepFinished(EventsExit());
        return;
    }
    // `StepFinished` is called only from the callback, so the event stays on this step until the
    // handler reports back. `event` is bound as the argument `waiting`, and the exit is chosen
    // when the callback runs, not when the cell events start.
    handler->Start(targets, Bind(
                                this, [this](Ref<BaseEvent> waiting) { waiting->StepFinished(EventsExit()); }, event));
}

std::string GridCellEventStep::GetNextName(int index) {
    return useEventNextSlot && index == 1 ? "Next Event" : BaseEventStep::GetNextName(index);
}

int GridCellEventStep::GetNextCount() {
    return useEventNextSlot ? 2 : 1;
}

int GridCellEventStep::GetNext(int index) {
    // `useEventNextSlot` is not asked here, so a stored `nextEvent` stays readable and writable
    // while the second exit is off. Callers that keep to `GetNextCount()` then use index 0 alone
    // and do not see it.
    return index == 1 ? nextEvent : next;
}

// Must mirror `GetNext`: index 1 is `nextEvent` and every other index is `next`. The conditional
// names the field itself, not a copy, so the assignment changes the step.
void GridCellEventStep::SetNext(int index, int value) {
    (index == 1 ? nextEvent : next) = value;
}

void AddTemporaryCellEventStep::Apply(Ref<BaseEvent> event) {
    // The key is worked out once, before the loop, so every cell gets the event under the same key
    // and one later test or removal by that key can match them all.
    const std::string key = eventKey->GetValue(event);
    for (auto cell : CellsOfSelectedObjects(event, cellObject)) {
        // `removeAfter` is read only when something ends the event; otherwise -1 is passed on. It
        // is worked out again for each cell, so a value that varies between reads can differ from
        // cell to cell. `OrDefault` is needed because the field starts out unset.
        const float after = removeType != EndAfter::None ? OrDefault(removeAfter)->GetValue(event) : -1.0f;
        // Each cell gets a `TemporaryGridCellEvent` of its own, but all of them are handed the
        // same `cellEvent` reference.
        cell->AddTemporaryCellEvent(Make<TemporaryGridCellEvent>(key, cellEvent, removeType, after));
    }
}

bool HasTemporaryCellEventStep::Holds(Ref<BaseEvent> event) {
    const std::string key = eventKey->GetValue(event);
    return CellsOfSelectedObjects(event, cellObject).Any([&](Ref<BattleGridCellComponent> cell) {
        // One matching cell is enough: with three cells selected and the event on the last of
        // them, the step passes. The key plays no part when `any` is on.
        return (any ? cell->HasAnyTemporaryCellEvents() : cell->HasTemporaryCellEvent(key));
    });
}

void RemoveTemporaryCellEventStep::Apply(Ref<BaseEvent> event) {
    const std::string key = eventKey->GetValue(event);
    for (auto cell : CellsOfSelectedObjects(event, cellObject)) {
        // Clearing ignores the key, so it also takes away temporary events that other steps added
        // under different keys.
        if (all) {
            cell->ClearTemporaryCellEvents();
        } else {
            cell->RemoveTemporaryCellEvent(key);
        }
    }
}

// Changing formations

void GridFormationChangeStep::Apply(Ref<BaseEvent> event) {
    // The grid is tested before the selection is resolved, so outside a grid battle no derived
    // `Change` runs and no formation is touched.
    if (!Qarn::Battle()->Grid()) {
        return;
    }
    for (auto combatant : SelectedCombatants(event, Selection())) {
        Change(combatant);
    }
}

void UseGridFormationStep::Change(Ref<Combatant> combatant) {
    // `GroupFormationOf` would not do here: it gives null for a group that is in no formation yet,
    // and such a group could then never start one. Only the group itself is required. Two selected
    // members of one group each call `InitFormation`, in selection order, with themselves as
    // leader.
    if (combatant->HasGroup()) {
        combatant->Group()->GridFormation()->InitFormation(formationID, combatant);
    }
}

void BreakGridFormationStep::Change(Ref<Combatant> combatant) {
    if (auto formation = GroupFormationOf(combatant)) {
        // -1 takes the place of a formation ID to say that whichever formation is active should
        // end.
        formation->EndFormation(any ? -1 : formationID);
    }
}

void UpdateGridFormationStep::Change(Ref<Combatant> combatant) {
    auto formation = GroupFormationOf(combatant);
    if (!formation) {
        return;
    }
    // Cells are renewed before members are matched to positions, and the highlight comes last so
    // that it follows both changes. With both settings off, the highlight alone is updated.
    if (updatePositions) {
        formation->UpdatePositionCoords();
    }
    if (fillPositions) {
        formation->FindPositionCombatants();
    }
    formation->UpdateHighlight();
}

void UseGridFormationRotationStep::Change(Ref<Combatant> combatant) {
    if (auto formation = GroupFormationOf(combatant)) {
        // With `wholeFormation` on, one selected member is enough to turn the entire formation;
        // off, each selected combatant is turned separately.
        if (wholeFormation) {
            formation->UsePositionRotations();
        } else {
            formation->UsePositionRotations(combatant);
        }
    }
}

// Testing formations

bool GridFormationCheckStep::Holds(Ref<BaseEvent> event) {
    // The `false` is the result for an empty selection, so "every combatant must pass" is not met
    // by having no combatants.
    return Satisfies(needed, SelectedCombatants(event, usedObject), false,
                     [&](Ref<Combatant> combatant) { return Passes(event, combatant); });
}

bool GridFormationCheckStep::Passes(Ref<BaseEvent> event, Ref<Combatant> combatant) {
    auto formation = GroupFormationOf(combatant);
    // The null test must come first: it lets every `PassesInFormation` use its formation without
    // testing it again.
    return formation && PassesInFormation(event, combatant, formation);
}

bool GridFormationFinishedStep::PassesInFormation(Ref<BaseEvent> event, Ref<Combatant> /*combatant*/,
                                                  Ref<GroupGridFormation> formation) {
    // -1 means that no distance is applied. The cast drops the fraction, so a distance of 2.9
    // counts as 2 cells.
    const int gridDistance = checkGridDistance ? static_cast<int>(OrDefault(distance)->GetValue(event)) : -1;
    // The combatant serves only to find the formation. All positions are judged together, so
    // members of one group normally get the same answer.
    return formation->PositionsFilled(onlyFilled, checkRotation, gridDistance);
}

bool GridFormationPossibleStep::Passes(Ref<BaseEvent> event, Ref<Combatant> combatant) {
    if (useCurrentFormation) {
        // The call names the base class to get its group lookup, which then leads to this class's
        // `PassesInFormation`. An unqualified `Passes` would call this override again without end.
        return GridFormationCheckStep::Passes(event, combatant);
    }
    // This path asks the formation's stored data directly and skips `GroupFormationOf`, so a
    // combatant whose group is in no formation can still pass.
    return Qarn::BattleGridFormations()->Get(formationID)->IsFormationPossible(combatant);
}

bool GridFormationPossibleStep::PassesInFormation(Ref<BaseEvent> /*event*/, Ref<Combatant> /*combatant*/,
                                                  Ref<GroupGridFormation> formation) {
    return formation->IsFormationPossible();
}

bool InGridFormationStep::PassesInFormation(Ref<BaseEvent> /*event*/, Ref<Combatant> combatant,
                                            Ref<GroupGridFormation> formation) {
    // `checkCombatant` is decided first, so `anyFormation` and `formationID` have no effect while
    // it is on.
    if (checkCombatant) {
        return formation->IsInFormation(combatant);
    }
    // The ID is compared only when `anyFormation` is off; being in a formation at all was already
    // settled by `Passes`.
    return anyFormation || formation->IsFormation(formationID);
}

bool InGridFormationPositionStep::PassesInFormation(Ref<BaseEvent> /*event*/, Ref<Combatant> combatant,
                                                    Ref<GroupGridFormation> formation) {
    return formation->IsInPosition(combatant);
}

bool IsGridFormationLeaderStep::PassesInFormation(Ref<BaseEvent> /*event*/, Ref<Combatant> combatant,
                                                  Ref<GroupGridFormation> formation) {
    return formation->Leader() == combatant;
}

}  // namespace QarnFramework::Events::Steps

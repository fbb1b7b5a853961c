#include "framework/events/steps/grid/grid_cell_event_steps.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_formation.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/grid_cell_event.h"
#include "framework/battle/grid/group_grid_formation.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/values/event_values.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(GridCellEventStep, BaseEventStep) {
    QARN_STORED(startType, wait, useEventNextSlot, cellObject, combatantObject, nextEvent);
}

QARN_CLASS(AddTemporaryCellEventStep, InstantStep) {
    QARN_STORED(cellObject, eventKey, cellEvent, removeType, removeAfter);
}

QARN_CLASS(HasTemporaryCellEventStep, ConditionStep) {
    QARN_STORED(any, eventKey, cellObject);
}

QARN_CLASS(RemoveTemporaryCellEventStep, InstantStep) {
    QARN_STORED(all, eventKey, cellObject);
}

QARN_CLASS(GridFormationChangeStep, InstantStep) {}

QARN_CLASS(UseGridFormationStep, GridFormationChangeStep) {
    QARN_STORED(formationID, usedObject);
}

QARN_CLASS(BreakGridFormationStep, GridFormationChangeStep) {
    QARN_STORED(any, formationID, usedObject);
}

QARN_CLASS(UpdateGridFormationStep, GridFormationChangeStep) {
    QARN_STORED(updatePositions, fillPositions, usedObject);
}

QARN_CLASS(UseGridFormationRotationStep, GridFormationChangeStep) {
    QARN_STORED(usedObject, wholeFormation);
}

QARN_CLASS(GridFormationCheckStep, ConditionStep) {
    QARN_STORED(usedObject, needed);
}

QARN_CLASS(GridFormationFinishedStep, GridFormationCheckStep) {
    QARN_STORED(onlyFilled, checkRotation, checkGridDistance, distance);
}

QARN_CLASS(GridFormationPossibleStep, GridFormationCheckStep) {
    QARN_STORED(useCurrentFormation, formationID);
}

QARN_CLASS(InGridFormationStep, GridFormationCheckStep) {
    QARN_STORED(checkCombatant, anyFormation, formationID);
}

QARN_CLASS(InGridFormationPositionStep, GridFormationCheckStep) {}

QARN_CLASS(IsGridFormationLeaderStep, GridFormationCheckStep) {}

namespace {

List<Ref<BattleGridCellComponent>> CellsOfSelectedObjects(Ref<BaseEvent> event, Ref<EventObjectSetting> selection) {
    return BattleGridHelper::GetCells(SelectedObjects(event, selection));
}

/// The grid formation of the combatant's group, when it has one.
Ref<GroupGridFormation> GroupFormationOf(Ref<Combatant> combatant) {
    if (!combatant->HasGroup() || !combatant->Group()->InGridFormation()) {
        return nullptr;
    }
    return combatant->Group()->GridFormation();
}

}  // namespace

// Cell events

void GridCellEventStep::Execute(Ref<BaseEvent> event) {
    auto handler = Make<GridCellEventHandler>(CellsOfSelectedObjects(event, cellObject), startType);
    if (!handler->HasEvents()) {
        event->StepFinished(next);
        return;
    }
    const auto targets = SelectedCombatants(event, combatantObject);
    if (!wait) {
        handler->Start(targets, Notify());
        event->StepFinished(EventsExit());
        return;
    }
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
    return index == 1 ? nextEvent : next;
}

void GridCellEventStep::SetNext(int index, int value) {
    (index == 1 ? nextEvent : next) = value;
}

void AddTemporaryCellEventStep::Apply(Ref<BaseEvent> event) {
    const std::string key = eventKey->GetValue(event);
    for (auto cell : CellsOfSelectedObjects(event, cellObject)) {
        const float after = removeType != EndAfter::None ? OrDefault(removeAfter)->GetValue(event) : -1.0f;
        cell->AddTemporaryCellEvent(Make<TemporaryGridCellEvent>(key, cellEvent, removeType, after));
    }
}

bool HasTemporaryCellEventStep::Holds(Ref<BaseEvent> event) {
    const std::string key = eventKey->GetValue(event);
    return CellsOfSelectedObjects(event, cellObject).Any([&](Ref<BattleGridCellComponent> cell) {
        return (any ? cell->HasAnyTemporaryCellEvents() : cell->HasTemporaryCellEvent(key));
    });
}

void RemoveTemporaryCellEventStep::Apply(Ref<BaseEvent> event) {
    const std::string key = eventKey->GetValue(event);
    for (auto cell : CellsOfSelectedObjects(event, cellObject)) {
        if (all) {
            cell->ClearTemporaryCellEvents();
        } else {
            cell->RemoveTemporaryCellEvent(key);
        }
    }
}

// Changing formations

void GridFormationChangeStep::Apply(Ref<BaseEvent> event) {
    if (!Qarn::Battle()->Grid()) {
        return;
    }
    for (auto combatant : SelectedCombatants(event, Selection())) {
        Change(combatant);
    }
}

void UseGridFormationStep::Change(Ref<Combatant> combatant) {
    if (combatant->HasGroup()) {
        combatant->Group()->GridFormation()->InitFormation(formationID, combatant);
    }
}

void BreakGridFormationStep::Change(Ref<Combatant> combatant) {
    if (auto formation = GroupFormationOf(combatant)) {
        formation->EndFormation(any ? -1 : formationID);
    }
}

void UpdateGridFormationStep::Change(Ref<Combatant> combatant) {
    auto formation = GroupFormationOf(combatant);
    if (!formation) {
        return;
    }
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
        if (wholeFormation) {
            formation->UsePositionRotations();
        } else {
            formation->UsePositionRotations(combatant);
        }
    }
}

// Testing formations

bool GridFormationCheckStep::Holds(Ref<BaseEvent> event) {
    return Satisfies(needed, SelectedCombatants(event, usedObject), false,
                     [&](Ref<Combatant> combatant) { return Passes(event, combatant); });
}

bool GridFormationCheckStep::Passes(Ref<BaseEvent> event, Ref<Combatant> combatant) {
    auto formation = GroupFormationOf(combatant);
    return formation && PassesInFormation(event, combatant, formation);
}

bool GridFormationFinishedStep::PassesInFormation(Ref<BaseEvent> event, Ref<Combatant> /*combatant*/,
                                                  Ref<GroupGridFormation> formation) {
    const int gridDistance = checkGridDistance ? static_cast<int>(OrDefault(distance)->GetValue(event)) : -1;
    return formation->PositionsFilled(onlyFilled, checkRotation, gridDistance);
}

bool GridFormationPossibleStep::Passes(Ref<BaseEvent> event, Ref<Combatant> combatant) {
    if (useCurrentFormation) {
        return GridFormationCheckStep::Passes(event, combatant);
    }
    return Qarn::BattleGridFormations()->Get(formationID)->IsFormationPossible(combatant);
}

bool GridFormationPossibleStep::PassesInFormation(Ref<BaseEvent> /*event*/, Ref<Combatant> /*combatant*/,
                                                  Ref<GroupGridFormation> formation) {
    return formation->IsFormationPossible();
}

bool InGridFormationStep::PassesInFormation(Ref<BaseEvent> /*event*/, Ref<Combatant> combatant,
                                            Ref<GroupGridFormation> formation) {
    if (checkCombatant) {
        return formation->IsInFormation(combatant);
    }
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

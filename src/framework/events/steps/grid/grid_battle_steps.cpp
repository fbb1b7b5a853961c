/*
 * Carries out the event steps for a battle on a grid: choosing and showing the grid, placing
 * combatants, letting the player place or turn them, and changing move ranges. Most finish within
 * one call and work on the grid of the current battle. The two player steps wait for input: they
 * keep the event in `baseEvent`, hand a callback to the battle code, and finish the step from that
 * callback. A grid must be set on the battle before combatants can be placed, since the placing
 * steps do nothing or fail without one.
 */
#include "framework/events/steps/grid/grid_battle_steps.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/actions/battle_event.h"
#include "framework/battle/actions/battle_flow_events.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_component.h"
#include "framework/battle/grid/battle_grid_highlight_settings.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/commands/grid_combatant_placement_settings.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/values/event_values.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(SetBattleGridStep, InstantStep) {
    QARN_STORED(gridUseType, usedObject);
    QARN_MEANS(
        gridUseType,
        "Which battle grid the battle uses: none, the grid nearest to `usedObject`, or the grid on `usedObject`.");
    QARN_MEANS(usedObject, "The objects whose grid (or the grid nearest to the first of them) the battle uses.");
}

QARN_CLASS(ShowBattleGridStep, InstantStep) {
    QARN_STORED(show, destroy, useObject, onObject);
    QARN_MEANS(show, "Shows the grids' cell models; off, removes them.");
    QARN_MEANS(
        destroy,
        "Stored and shown in the reference; nothing in play reads it yet: removing always destroys the cell models.");
    QARN_MEANS(useObject, "Works on the grids on `onObject`, in place of the battle's own grid.");
    QARN_MEANS(onObject, "With `useObject`, the objects whose battle grids are shown or hidden.");
}

QARN_CLASS(HideGridHighlightsStep, InstantStep) {
    QARN_STORED(hide);
    QARN_MEANS(hide, "Hides every highlight of the battle grid's cells; off, shows them again.");
}

QARN_CLASS(AreGridHighlightsHiddenStep, ConditionStep) {}

QARN_CLASS(IsGridBattleStep, ConditionStep) {}

QARN_CLASS(PlaceOnGridStep, InstantStep) {
    QARN_STORED(useDeploymentCells, all, usedObject);
    QARN_MEANS(useDeploymentCells,
               "Places each combatant on the nearest deployment cell it may use; off, on the nearest free cell.");
    QARN_MEANS(all,
               "Places the event's combatants: an action's user and targets, else the player's members, their enemies "
               "and allies.");
    QARN_MEANS(usedObject, "Without `all`, the combatants placed; only those in the scene and on no cell yet are.");
}

QARN_CLASS(PlayerGridPlacementStep, BaseEventCheckStep) {
    QARN_STORED(allowCancel, cancelReset, needsOnePlaced);
    // `baseEvent` is running state rather than a setting: Execute fills it and PlacementEnded
    // empties it.
    QARN_HOLDS(baseEvent);
    QARN_MEANS(
        allowCancel,
        "The player may cancel the placement; `next` follows when something was placed, the other exit when not.");
    QARN_MEANS(cancelReset, "With `allowCancel`, cancelling puts the combatants back where they stood.");
    QARN_MEANS(needsOnePlaced, "The placement can end only once one combatant is placed.");
}

QARN_CLASS(GridOrientationSelectionStep, BaseEventStep) {
    QARN_STORED(combatantObject);
    QARN_HOLDS(list, baseEvent);
    QARN_MEANS(combatantObject,
               "The combatants who, one after another, let the player choose the direction they face on the grid.");
}

QARN_CLASS(ChangeGridMoveRangeStep, InstantStep) {
    QARN_STORED(user, op, value, rounding, exceedMaxRange);
    QARN_MEANS(user, "The combatants whose grid move range changes.");
    QARN_MEANS(op, "How `value` goes into the move range: added, set and so on.");
    QARN_MEANS(value, "The amount that goes into the move range.");
    QARN_MEANS(rounding, "How the new move range is rounded; below 0 it is 0.");
    QARN_MEANS(exceedMaxRange,
               "The move range may grow past its most, which then grows with it; off, it stops at its most.");
}

EventStepInfo GridStepInfo(BaseEventStep& step, List<const ClassInfo*> kinds) {
    return InFamily(step, "Battle/Grid", std::move(kinds));
}

// The battle's grid

void SetBattleGridStep::Apply(Ref<BaseEvent> event) {
    auto battle = Qarn::Battle();
    switch (gridUseType) {
        case GridUseBattleType::NoGrid:
            battle->SetGrid(nullptr);
            break;
        case GridUseBattleType::NearestGrid:
            // Skips null objects and measures from the first real one, whose search settles the
            // grid. With no such object the battle keeps the grid it has, whereas NoGrid takes it
            // away.
            for (auto object : SelectedObjects(event, usedObject)) {
                if (object) {
                    battle->SetGrid(
                        ComponentHelper::GetNearest<BattleGridComponent>(object->GetTransform()->Position()));
                    return;
                }
            }
            break;
        case GridUseBattleType::DefinedGrid:
            // Hands over the whole selection and passes the grid found straight on, without
            // measuring any distance.
            battle->SetGrid(ComponentHelper::Get<BattleGridComponent>(SelectedObjects(event, usedObject)));
            break;
    }
}

// Gathers the grids first and then shows or hides them, so both sources share one loop. Null
// objects and objects without a grid are left out, and with an empty list nothing happens.
void ShowBattleGridStep::Apply(Ref<BaseEvent> event) {
    List<Ref<BattleGridComponent>> grids;
    if (useObject) {
        for (auto object : SelectedObjects(event, onObject)) {
            if (auto grid = object ? object->GetComponent<BattleGridComponent>() : nullptr) {
                grids.Add(grid);
            }
        }
    } else if (auto grid = Qarn::Battle()->Grid()) {
        grids.Add(grid);
    }
    for (auto grid : grids) {
        if (show) {
            grid->ShowGridModels();
        } else {
            grid->RemoveGridModels();
        }
    }
}

void HideGridHighlightsStep::Apply(Ref<BaseEvent> /*event*/) {
    // The switch lies in the settings shared by the battle system, not in one grid, and
    // AreGridHighlightsHiddenStep reads the same one.
    Qarn::BattleSystem()->gridHighlights->SetHideGridHighlights(hide);
}

bool AreGridHighlightsHiddenStep::Holds(Ref<BaseEvent> /*event*/) {
    return Qarn::BattleSystem()->gridHighlights->HideGridHighlights();
}

bool IsGridBattleStep::Holds(Ref<BaseEvent> /*event*/) {
    // Both are needed: a battle system without a grid does not count. PlayerGridPlacementStep
    // makes the same two tests before it starts.
    return Qarn::Battle()->System() && Qarn::Battle()->Grid();
}

// Putting combatants on the grid

EventStepInfo PlaceOnGridStep::Info() {
    return GridStepInfo(*this, {&BattleStartEvent::classInfo, &BattleEvent::classInfo, &BattleEndEvent::classInfo,
                                &PhaseChangeEvent::classInfo});
}

void PlaceOnGridStep::Apply(Ref<BaseEvent> event) {
    auto grid = Qarn::Battle()->Grid();
    if (!grid) {
        return;
    }
    for (auto combatant : ToPlace(event)) {
        // Place needs a world object to move, and a combatant already on a cell keeps it. This
        // also covers one listed twice: by its second turn it has a cell and is passed over.
        if (combatant && combatant->WorldObject() && !combatant->Grid()->Cell()) {
            Place(grid, combatant);
        }
    }
}

List<Ref<Combatant>> PlaceOnGridStep::ToPlace(Ref<BaseEvent> event) {
    if (!all) {
        return SelectedCombatants(event, usedObject);
    }
    // An action's event has its user and its targets; the others the player's members, their enemies and allies.
    const int lists = Is<BattleEvent>(event) ? 2 : 3;
    List<Ref<Combatant>> combatants;
    // The indexes asked for are 0 and 1 for an action's event, and 0, 1 and 2 for the others.
    for (int index = 0; index < lists; ++index) {
        combatants.AddRange(event->GetActorCombatant(index));
    }
    return combatants;
}

// Puts one combatant on a cell at once, without a walk. Each cell is taken before the next
// combatant is looked at, so the order of the list decides who gets the nearest one. When no cell
// is found, the combatant stays where it stands and off the grid.
void PlaceOnGridStep::Place(Ref<BattleGridComponent> grid, Ref<Combatant> combatant) {
    auto cell = useDeploymentCells ? grid->GetNearestDeploymentCell(combatant, /*checkMemberIndex=*/true)
                                   : grid->GetNearestFreeCell(combatant);
    if (cell) {
        // The model is moved as well as the cell assigned, so that what is seen agrees with what
        // the grid records.
        combatant->WorldObject()->GetTransform()->SetPosition(cell->GetTransform()->Position());
        combatant->Grid()->SetCell(cell);
    }
}

// The player's commands

void PlayerGridPlacementStep::Execute(Ref<BaseEvent> event) {
    if (!Qarn::Battle()->System() || !Qarn::Battle()->Grid()) {
        event->StepFinished(nextFail);
        return;
    }
    // Stored before Start, because the callback finds the event only here.
    baseEvent = event;
    Qarn::BattleSystem()->gridSettings->combatantPlacement->Start(QARN_BIND(this, PlacementEnded), allowCancel,
                                                                  cancelReset, needsOnePlaced);
}

void PlayerGridPlacementStep::PlacementEnded(bool placed) {
    // The event is copied out and the field emptied before StepFinished, which could lead the
    // event back to this step and fill the field anew. A second call of the callback finds null
    // and does nothing.
    auto event = baseEvent;
    baseEvent = nullptr;
    if (event) {
        event->StepFinished(Exit(placed));
    }
}

// Sets up the queue that RotateNext works through. `list`, `index` and `baseEvent` must all be in
// place before the first call, as the later calls come from callbacks that carry no arguments.
void GridOrientationSelectionStep::Execute(Ref<BaseEvent> event) {
    list = SelectedCombatants(event, combatantObject);
    index = 0;
    if (list.IsEmpty()) {
        event->StepFinished(next);
        return;
    }
    baseEvent = event;
    RotateNext();
}

// Asks one combatant per call and is its own callback for the next. With the list A, null, B: the
// first call asks A and leaves `index` at 1; the second skips the null, asks B and leaves it at 3;
// the third finds the end, clears the state and finishes the step.
void GridOrientationSelectionStep::RotateNext() {
    while (index < list.Count()) {
        auto combatant = list[index];
        // Moved on before the choice opens, so that a callback that comes at once goes to the next
        // combatant and does not ask the same one again.
        ++index;
        if (combatant) {
            combatant->Battle()->ChooseGridOrientation(QARN_BIND(this, RotateNext), /*canCancel=*/true);
            return;
        }
    }
    // The state is cleared before StepFinished, so that if the event comes back to this step, the
    // new run's list and event are not wiped.
    auto event = baseEvent;
    baseEvent = nullptr;
    list.Clear();
    index = 0;
    if (event) {
        event->StepFinished(next);
    }
}

// Move ranges

void ChangeGridMoveRangeStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, user)) {
        if (!combatant) {
            continue;
        }
        auto battle = combatant->Battle();
        float range = battle->GridMoveRange();
        ValueHelper::UseOperator(range, value->GetValue(event), op);
        // The limit of 0 comes after the rounding, so that rounding cannot bring the range below
        // it again.
        range = std::max(ValueHelper::GetRounded(range, rounding), 0.0F);
        if (range > battle->GridMoveRangeMax()) {
            if (exceedMaxRange) {
                // Raised before the range itself is set, so that the range does not stand above
                // its most even for a moment.
                battle->SetGridMoveRangeMax(range);
            } else {
                range = battle->GridMoveRangeMax();
            }
        }
        battle->SetGridMoveRange(range);
    }
}

}  // namespace QarnFramework::Events::Steps

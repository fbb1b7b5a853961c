/*
 * Sets, reads, shortens and ends the grid path that the action of a battle event carries. That
 * path is the state the steps share: SetGridPathsStep puts it on the action, and the others reach
 * it through the event again each time they run. Without an action or a path, a changing step does
 * nothing and a condition fails, so the path has to be set before the rest can have an effect. The
 * range condition at the end compares where the walker is now with where the path leads, without
 * using up any cells.
 */
#include "framework/events/steps/grid/grid_path_steps.h"

#include "framework/battle/actions/base_action.h"
#include "framework/battle/actions/battle_event.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/grid_path.h"
#include "framework/battle/targeting/use_range_check.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/steps/battle/battle_steps.h"
#include "framework/events/values/event_values.h"

namespace QarnFramework::Events::Steps {

// Common base of the steps that need nothing but the path. Its Apply does the null test, so a
// Change override is handed a real path.
QARN_CLASS(GridPathChangeStep, InstantStep) {}

QARN_CLASS(SetGridPathsStep, InstantStep) {
    QARN_STORED(moveCost, moverObject, usedObject);
    QARN_MEANS(moveCost, "What walking the path costs the mover, from its grid move range.");
    QARN_MEANS(moverObject, "The combatant who walks the path, the first found; with none the action keeps its path.");
    QARN_MEANS(usedObject, "The objects whose grid cells make the path of the event's action, in order.");
}

QARN_CLASS(StoreGridPathStep, InstantStep) {
    QARN_STORED(foundObject, cellSelection, storeCombatant, ignoreUser, removeFromPath);
    QARN_MEANS(foundObject, "Where the cells (or combatants) of the action's grid path are stored.");
    QARN_MEANS(cellSelection, "Which of the path's cells: the next one, the last one, or all that are left.");
    QARN_MEANS(storeCombatant, "Stores the objects of the combatants on those cells, in place of the cells.");
    QARN_MEANS(ignoreUser, "With `storeCombatant`, the path's own walker is left out.");
    QARN_MEANS(removeFromPath, "The cells taken are removed from the path.");
}

QARN_CLASS(RemoveGridPathStep, GridPathChangeStep) {
    QARN_STORED(cellSelection);
    QARN_MEANS(
        cellSelection,
        "Which cells are removed from the action's grid path: the next one, the last one, or all that are left.");
}

QARN_CLASS(HasGridPathLeftStep, ConditionStep) {
    QARN_STORED(check);
    QARN_MEANS(check,
               "How the number of cells left on the action's grid path is compared, and with what; without a path the "
               "test fails.");
}

QARN_CLASS(CheckGridPathStartStep, ConditionStep) {}

QARN_CLASS(ConsumeGridPathCostStep, GridPathChangeStep) {}

QARN_CLASS(EndGridPathsStep, GridPathChangeStep) {}

QARN_CLASS(ClearGridPathStep, InstantStep) {}

QARN_CLASS(GridMoveOutOfRangeStep, ConditionStep) {
    QARN_STORED(checkMoveInRange, cellSelection, useRangeCheck, userObject, storeUsers, foundObject);
    QARN_MEANS(checkMoveInRange,
               "Tests for the walker moving into the range of `userObject`; off, for it moving out of their range.");
    QARN_MEANS(cellSelection,
               "Which of the path's cells are tested: the next one, the last one, or all that are left.");
    QARN_MEANS(useRangeCheck, "The use range of the watching combatants the walker moves out of or into.");
    QARN_MEANS(userObject,
               "The combatants watching; `next` follows when the walker leaves (or enters) the range of one of them.");
    QARN_MEANS(storeUsers, "Stores the objects of the watchers whose range the walker leaves (or enters).");
    QARN_MEANS(foundObject, "With `storeUsers`, where they are stored.");
}

namespace {

/// The scene objects of the combatants that are spawned, in order.
List<Ref<WorldObject>> ObjectsOfSpawned(const List<Ref<Combatant>>& combatants) {
    List<Ref<WorldObject>> objects;
    for (auto combatant : combatants) {
        // Entries are expected not to be null. Those without a scene object are dropped, so the
        // result can be shorter than the list and its positions need not match.
        if (combatant->WorldObject()) {
            objects.Add(combatant->WorldObject());
        }
    }
    return objects;
}

}  // namespace

// Null stands for two cases that callers cannot tell apart: the event has no action, or its action
// has no path.
Ref<GridPath> EventGridPath(Ref<BaseEvent> event) {
    auto action = BattleEventAction(event);
    return action ? action->GridPath() : nullptr;
}

EventStepInfo GridPathStepInfo(BaseEventStep& step) {
    return InFamily(step, "Battle/Grid Path", {&BattleEvent::classInfo});
}

void GridPathChangeStep::Apply(Ref<BaseEvent> event) {
    if (auto path = EventGridPath(event)) {
        Change(path);
    }
}

void SetGridPathsStep::Apply(Ref<BaseEvent> event) {
    auto action = BattleEventAction(event);
    if (!action) {
        return;
    }
    const auto movers = SelectedCombatants(event, moverObject);
    // Leaves before anything is changed, so the action keeps the path it had.
    if (movers.IsEmpty()) {
        return;
    }
    const auto cells = BattleGridHelper::GetCells(SelectedObjects(event, usedObject));
    // Replaces the earlier path as a whole, even if no cells were found. The cost is worked out
    // here, once, and not again as the mover walks.
    action->SetGridPath(Make<GridPath>(movers[0], cells, moveCost->GetValue(event)));
}

// Storing the path

void StoreGridPathStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeFlatFoundObjects(data, foundObject);
}

void StoreGridPathStep::Apply(Ref<BaseEvent> event) {
    // Must come before the path is read: collecting can remove cells, and here they would be lost
    // without being stored.
    if (foundObject->IsClear(event)) {
        return;
    }
    auto path = EventGridPath(event);
    if (!path) {
        return;
    }
    // With `removeFromPath` the collecting call also shortens the path, so it may run only once
    // per Apply.
    foundObject->Store(event, storeCombatant ? CombatantObjects(path) : CellObjects(path));
}

List<Ref<WorldObject>> StoreGridPathStep::CombatantObjects(Ref<GridPath> path) {
    switch (cellSelection) {
        case GridPathCellSelection::Next:
            return ObjectsOfSpawned(path->GetNextPathCellCombatants(ignoreUser, removeFromPath));
        case GridPathCellSelection::Last:
            return ObjectsOfSpawned(path->GetLastPathCellCombatants(ignoreUser, removeFromPath));
        // All leaves the switch and is handled by the return below it, which also gives the
        // function a result on every way out.
        case GridPathCellSelection::All:
            break;
    }
    return ObjectsOfSpawned(path->GetRemainingPathCombatants(ignoreUser, removeFromPath));
}

List<Ref<WorldObject>> StoreGridPathStep::CellObjects(Ref<GridPath> path) {
    List<Ref<BattleGridCellComponent>> cells;
    // With A, B and C left, Next takes A, Last takes C and All takes the three of them. With
    // `removeFromPath`, taking A leaves B and C for the next run.
    switch (cellSelection) {
        case GridPathCellSelection::Next:
            // A null cell may be added here; the loop below drops it, so a path without a next
            // cell gives an empty list.
            cells.Add(path->GetNextPathCell(removeFromPath));
            break;
        case GridPathCellSelection::Last:
            cells.Add(path->GetLastPathCell(removeFromPath));
            break;
        case GridPathCellSelection::All:
            if (const auto remaining = path->GetRemainingPath(removeFromPath)) {
                cells = remaining->Items();
            }
            break;
    }
    List<Ref<WorldObject>> objects;
    for (auto cell : cells) {
        if (cell) {
            objects.Add(cell->Object());
        }
    }
    return objects;
}

// Walking and ending the path

void RemoveGridPathStep::Change(Ref<GridPath> path) {
    path->RemoveCell(cellSelection);
}

void HasGridPathLeftStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    // `checkValue` and `checkValue2` are keys in the data, handed to the check after the base load
    // so that its result stays.
    check->UpgradeEventFloat(data, "check", "checkValue", "checkValue2");
}

bool HasGridPathLeftStep::Holds(Ref<BaseEvent> event) {
    auto path = EventGridPath(event);
    // No path is not the same as no cells left: a check for 0 passes on a path that is used up but
    // fails when the action has none.
    return path && check->Check(path->GetRemainingPathLength(), event);
}

bool CheckGridPathStartStep::Holds(Ref<BaseEvent> event) {
    auto path = EventGridPath(event);
    if (!path) {
        return false;
    }
    if (path->CheckValidStart()) {
        return true;
    }
    // This condition also changes something: a path whose start is not valid is cleared, so later
    // steps do not go on with it. The path object itself stays on the action.
    path->Clear();
    return false;
}

void ConsumeGridPathCostStep::Change(Ref<GridPath> path) {
    path->ConsumeMoveCost();
}

void EndGridPathsStep::Change(Ref<GridPath> path) {
    // Ends the path through its own method; this step does not take it off the action, as
    // ClearGridPathStep does.
    path->End();
}

void ClearGridPathStep::Apply(Ref<BaseEvent> event) {
    if (auto action = BattleEventAction(event)) {
        // Needs the action and not the path, which is why this step does not build on
        // GridPathChangeStep.
        action->SetGridPath(nullptr);
    }
}

// Leaving and entering use ranges

bool GridMoveOutOfRangeStep::Holds(Ref<BaseEvent> event) {
    auto path = EventGridPath(event);
    // MovedPast uses the walker without a test, so a path without one has to fail here.
    if (!path || !path->User()) {
        return false;
    }
    const auto found = MovedPast(event, path);
    if (storeUsers) {
        auto setting = OrDefault(foundObject);
        // Skips only the storing; the condition still gives its answer. When storing does happen,
        // it happens for an empty result as well.
        if (!setting->IsClear(event)) {
            setting->Store(event, ObjectsOfSpawned(found));
        }
    }
    // Judged by the combatants, not by the stored objects, so a watcher without a scene object
    // still counts.
    return !found.IsEmpty();
}

List<Ref<Combatant>> GridMoveOutOfRangeStep::MovedPast(Ref<BaseEvent> event, Ref<GridPath> path) {
    List<Ref<Combatant>> watchers;
    // First of two passes: keeps the watchers on the starting side, those with the walker in range
    // now when testing for leaving, or out of range when testing for entering. Take a range of 2
    // cells, the walker 2 from A and 5 from B, and the next cell 3 from A and 4 from B. For
    // leaving, only A is kept here, and CheckCell then finds A out of range; B is not reported, as
    // the walker was never in its range.
    useRangeCheck->CheckGetUsers(SelectedCombatants(event, userObject), path->User()->WorldObject(), watchers,
                                 !checkMoveInRange);
    if (watchers.IsEmpty()) {
        return watchers;
    }
    List<Ref<Combatant>> found;
    switch (cellSelection) {
        case GridPathCellSelection::Next:
            // False leaves the path as it is: testing must not use up the cells still to be
            // walked.
            CheckCell(path->GetNextPathCell(false), watchers, found);
            break;
        case GridPathCellSelection::Last:
            CheckCell(path->GetLastPathCell(false), watchers, found);
            break;
        case GridPathCellSelection::All:
            if (const auto remaining = path->GetRemainingPath(false)) {
                // Crossing at a single cell is enough. With a range of 2 and distances of 2 now,
                // then 3, then 2 again, All finds the watcher left behind, while Last sees only
                // the final 2 and does not.
                for (auto cell : *remaining) {
                    CheckCell(cell, watchers, found);
                }
            }
            break;
    }
    return found;
}

void GridMoveOutOfRangeStep::CheckCell(Ref<BattleGridCellComponent> cell, const List<Ref<Combatant>>& watchers,
                                       List<Ref<Combatant>>& found) {
    if (cell) {
        // The second pass uses the opposite flag to the first, so only watchers whose side changes
        // between the walker's place and this cell are added. A null cell adds nobody.
        useRangeCheck->CheckGetUsers(watchers, cell->Object(), found, checkMoveInRange);
    }
}

}  // namespace QarnFramework::Events::Steps

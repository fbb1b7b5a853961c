/*
 * Carries out event steps that look up cells of the battle grid, change who stands on them, and
 * hand cells or combatants on to found objects or variables. Apply turns the event's selections
 * into cells or combatants and ends early when it lacks the grid, cell or combatant it starts
 * from. Running a step writes none of its own settings; results go to the grid, the combatants'
 * grid data, a variable or a found object. Storing ranges and paths takes the longest way: Apply
 * settles an origin cell and a user, then one of two collectors asks a range or a path finder.
 */
#include "framework/events/steps/grid/grid_cell_steps.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_component.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/grid_path_finder.h"
#include "framework/battle/grid/grid_range_setting.h"
#include "framework/battle/targeting/battle_range_template.h"
#include "framework/battle/targeting/use_range.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/combatant_sorters.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/steps/grid/grid_battle_steps.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(GridCellFromCoordinateStep, InstantStep) {
    QARN_STORED(foundObject, storeCombatant, coordinate);
    QARN_MEANS(foundObject,
               "Where the cell found (or its combatant's object) is stored; outside a grid battle nothing is.");
    QARN_MEANS(
        storeCombatant,
        "Stores the object of the combatant standing on the cell, in place of the cell; an empty cell stores nothing.");
    QARN_MEANS(coordinate, "The cell's coordinate on the battle grid.");
}

QARN_CLASS(GridCellToVariableStep, InstantStep) {
    QARN_STORED(cellObject, variableOrigin, key, vector3Operator, vector3Normalize);
    QARN_MEANS(cellObject,
               "The object whose grid cell's coordinate is stored: a cell, or the cell a combatant stands on.");
    QARN_MEANS(variableOrigin, "Whose variables get the coordinate.");
    QARN_MEANS(key, "The key of the vector variable that gets it.");
    QARN_MEANS(vector3Operator, "How the coordinate goes into the variable: set, added and so on.");
    QARN_MEANS(vector3Normalize, "The variable's new vector is made one unit long.");
}

QARN_CLASS(SetGridCellCombatantStep, InstantStep) {
    QARN_STORED(placeAtCell, combatantObject, setType, useNearestCell, cellObject);
    QARN_MEANS(placeAtCell, "Also moves the combatant's object onto the cell.");
    QARN_MEANS(combatantObject, "The combatant set on the cell, the first found; one without a scene object is left.");
    QARN_MEANS(setType,
               "What the combatant becomes for the cell: the one standing on it (an empty cell only), a guest, the "
               "cell it moves to, or taken off it.");
    QARN_MEANS(useNearestCell, "Uses the unblocked cell nearest to the combatant, in place of `cellObject`.");
    QARN_MEANS(cellObject,
               "Without `useNearestCell`, the cells tried in turn; the first that takes the combatant is used, and a "
               "guest visits every one.");
}

QARN_CLASS(SwapGridCellCombatantsStep, InstantStep) {
    QARN_STORED(placeAtCell, cellObject, cellObject2);
    QARN_MEANS(placeAtCell, "Also moves the combatants' objects onto their new cells.");
    QARN_MEANS(
        cellObject,
        "The first cell, whose combatant swaps places with that of `cellObject2`; a blocked cell swaps nothing.");
    QARN_MEANS(cellObject2, "The second cell.");
}

QARN_CLASS(StoreCombatantCellStep, InstantStep) {
    QARN_STORED(type, usedObject);
    QARN_MEANS(
        type, "Stores the cell each combatant stands on, puts it back on its stored cell, or forgets the stored cell.");
    QARN_MEANS(usedObject, "The combatants whose cells are stored, restored or forgotten.");
}

QARN_CLASS(StoreGridCellsStep, InstantStep) {
    QARN_STORED(storeCombatants, foundObject, usedObject, useSeparateUser, userObject, type);
    // Listed apart from its neighbours because it carries the data type its ID points into; the
    // split keeps the fields in the order of the class declaration.
    QARN_STORED_WITH(templateID, Id(QarnDataType::BattleRangeTemplate));
    QARN_STORED(gridRange, pathObject);
    QARN_MEANS(storeCombatants,
               "Stores the objects of the combatants on the cells, nearest first, in place of the cells.");
    QARN_MEANS(foundObject, "Where the cells or combatants are stored.");
    QARN_MEANS(usedObject, "The origin: its first grid cell, and the combatant on it as the user.");
    QARN_MEANS(useSeparateUser,
               "The first combatant of `userObject` is the user, for the range's conditions and the path.");
    QARN_MEANS(userObject, "With `useSeparateUser`, the user.");
    QARN_MEANS(
        type,
        "Which cells: those of a range template, of the range `gridRange`, or of the user's path to `pathObject`.");
    QARN_MEANS(templateID, "With the template `type`, the battle range template whose grid range is used.");
    QARN_MEANS(gridRange, "With the Custom `type`, the grid range around the origin.");
    QARN_MEANS(pathObject, "With the Path `type`, the cell the user's path leads to; without a user nothing is found.");
}

namespace {

// Hands the whole selection to the helper and gets one cell back. The result can be null, which
// the variable and range steps take as nothing to do.
Ref<BattleGridCellComponent> GridCellStepFirstCell(Ref<BaseEvent> event, Ref<EventObjectSetting> selection) {
    return BattleGridHelper::GetCell(SelectedObjects(event, selection));
}

// Moves the position only, so the object keeps its rotation. The cell must not be null; SetOn has
// ruled that out before it calls this.
void GridCellStepPlace(Ref<Combatant> combatant, Ref<BattleGridCellComponent> cell) {
    if (combatant->WorldObject()) {
        combatant->WorldObject()->GetTransform()->SetPosition(cell->GetTransform()->Position());
    }
}

}  // namespace

// Finding cells

EventStepInfo GridCellFromCoordinateStep::Info() {
    return GridStepInfo(*this);
}

void GridCellFromCoordinateStep::Apply(Ref<BaseEvent> event) {
    auto grid = Qarn::Battle()->Grid();
    if (!grid) {
        return;
    }
    // The vector is read as a cube coordinate, not as a place in the scene. GridCellToVariableStep
    // writes the same kind of value, so a coordinate it has set, without normalizing, can be used
    // here again.
    auto cell = grid->GetCell(CubeCoord::FromVector3(coordinate->GetValue(event)));
    if (!cell) {
        return;
    }
    if (!storeCombatant) {
        foundObject->Store(event, cell->Object());
    } else if (cell->Combatant() && cell->Combatant()->WorldObject()) {
        // With an empty cell or a combatant without a scene object, Store is not called at all, so
        // the found object keeps whatever it held before.
        foundObject->Store(event, cell->Combatant()->WorldObject());
    }
}

void GridCellToVariableStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    // Runs after the base class has taken in the data, so that what the upgrade puts into
    // `variableOrigin` is not overwritten by the normal load.
    UpgradeFlatOrigin(data, variableOrigin);
}

EventStepInfo GridCellToVariableStep::Info() {
    return GridStepInfo(*this);
}

void GridCellToVariableStep::Apply(Ref<BaseEvent> event) {
    if (auto cell = GridCellStepFirstCell(event, cellObject)) {
        // Normalizing keeps the direction but loses the cell: setting (3, 0, -3) with it on leaves
        // about (0.71, 0, -0.71), which no longer names the coordinate. Without a cell the
        // variable is not touched.
        variableOrigin->ChangeVector3(event, key->GetValue(event), cell->CubeCoord().ToVector3(), vector3Operator,
                                      vector3Normalize);
    }
}

// Who stands on a cell

EventStepInfo SetGridCellCombatantStep::Info() {
    return GridStepInfo(*this);
}

void SetGridCellCombatantStep::Apply(Ref<BaseEvent> event) {
    auto grid = Qarn::Battle()->Grid();
    if (!grid) {
        return;
    }
    const auto combatants = SelectedCombatants(event, combatantObject);
    // Only the first entry counts. If it is null or has no scene object, the step ends below and
    // later entries are not tried.
    auto combatant = combatants.IsEmpty() ? nullptr : combatants[0];
    if (!combatant || !combatant->WorldObject()) {
        return;
    }
    if (useNearestCell) {
        // The search starts at the combatant's scene position and has no distance limit; the check
        // lets only unblocked cells through. There is a single candidate, so the result of SetOn
        // is not needed: if it refuses, nothing changes.
        SetOn(grid->GetNearestCell(combatant->WorldObject()->GetTransform()->Position(), Math::kInfinity,
                                   GridCellCheck(&BattleGridHelper::IsUnblockedCell)),
              combatant);
        return;
    }
    for (auto object : SelectedObjects(event, cellObject)) {
        // A guest may visit every cell; anything else stands on one.
        if (object && SetOn(BattleGridHelper::GetCell(object), combatant) && setType != SetCellCombatantType::Guest) {
            return;
        }
    }
}

// Returns whether the cell took the combatant, which Apply uses to decide if the next cell is
// tried. A null or blocked cell is refused for every type, Remove included, while being occupied
// matters to the Combatant type alone.
bool SetGridCellCombatantStep::SetOn(Ref<BattleGridCellComponent> cell, Ref<Combatant> combatant) {
    if (!cell || cell->IsBlocked() || (setType == SetCellCombatantType::Combatant && !cell->IsEmpty())) {
        return false;
    }
    switch (setType) {
        case SetCellCombatantType::Combatant:
            cell->SetCombatant(combatant, /*isSizeCombatant=*/false);
            break;
        case SetCellCombatantType::Guest:
            cell->AddGuest(combatant);
            break;
        case SetCellCombatantType::Move:
            // Goes through the combatant's own grid data, where the other types call the cell. It
            // names the cell moved to and does not make the combatant its occupant here.
            combatant->Grid()->SetMoveCell(cell);
            break;
        case SetCellCombatantType::Remove:
            cell->RemoveCombatant(combatant);
            break;
    }
    // Follows the grid change whatever the type was, so the object jumps to the cell within this
    // call, even for Move.
    if (placeAtCell) {
        GridCellStepPlace(combatant, cell);
    }
    return true;
}

EventStepInfo SwapGridCellCombatantsStep::Info() {
    return GridStepInfo(*this);
}

void SwapGridCellCombatantsStep::Apply(Ref<BaseEvent> event) {
    if (!Qarn::Battle()->Grid()) {
        return;
    }
    auto cell = GridCellStepFirstCell(event, cellObject);
    if (cell && !cell->IsBlocked()) {
        // `placeAtCell` is passed along, so moving the objects is left to SwapCombatants and does
        // not go through GridCellStepPlace. The second cell is handed over as found; only the
        // first is tested here.
        cell->SwapCombatants(GridCellStepFirstCell(event, cellObject2), placeAtCell);
    }
}

// Stored cells of combatants

EventStepInfo StoreCombatantCellStep::Info() {
    return GridStepInfo(*this);
}

void StoreCombatantCellStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (!combatant) {
            continue;
        }
        auto grid = combatant->Grid();
        switch (type) {
            case DataStoreType::Save:
                // Without a current cell the save is skipped and an earlier one stays: a combatant
                // saved on cell A and then taken off the grid still has A stored after a second
                // Save.
                if (grid->Cell()) {
                    grid->Stored()->Store(combatant);
                }
                break;
            case DataStoreType::Load:
                grid->Stored()->Restore(combatant);
                break;
            case DataStoreType::Clear:
                // Clear reaches for the stored data only if there is a cell in it, so a combatant
                // that never saved one is passed over.
                if (grid->HasStoredCell()) {
                    grid->Stored()->Clear();
                }
                break;
        }
    }
}

// Cells of ranges and paths

void StoreGridCellsStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    // Comes after the base load for the same reason as in GridCellToVariableStep: the upgraded
    // `foundObject` has to be the one that stays.
    UpgradeFlatFoundObjects(data, foundObject);
}

EventStepInfo StoreGridCellsStep::Info() {
    return GridStepInfo(*this);
}

void StoreGridCellsStep::Apply(Ref<BaseEvent> event) {
    // Tested before any selection is read, so in this case no cells are searched and nothing is
    // stored by the step.
    if (foundObject->IsClear(event)) {
        return;
    }
    auto origin = GridCellStepFirstCell(event, usedObject);
    if (!origin) {
        return;
    }
    // The combatant on the origin is the default user and may be null. A separate user replaces it
    // only if one is found: with A on the origin and B selected, the range lies around A's cell
    // but B is the user; if `userObject` finds nobody, A remains the user.
    auto user = origin->Combatant();
    if (useSeparateUser) {
        const auto separate = SelectedCombatants(event, userObject);
        if (!separate.IsEmpty() && separate[0]) {
            user = separate[0];
        }
    }
    // Store is also called with an empty list, for example when a path has no user or no target.
    foundObject->Store(event, storeCombatants ? Combatants(event, origin, user) : Cells(event, origin, user));
}

// Only for the types other than Path; both collectors test that first. A Custom type without a
// `gridRange` gets a default one, while the template type needs a `templateID` that names a
// template with a range.
Ref<GridRangeSetting> StoreGridCellsStep::Range() {
    if (type == StoreGridCellType::Custom) {
        return OrDefault(gridRange);
    }
    return Qarn::BattleRangeTemplates()->Get(templateID)->range->gridSettings;
}

Ref<BattleGridCellComponent> StoreGridCellsStep::PathTarget(Ref<BaseEvent> event) {
    return GridCellStepFirstCell(event, pathObject);
}

List<Ref<WorldObject>> StoreGridCellsStep::Combatants(Ref<BaseEvent> event, Ref<BattleGridCellComponent> origin,
                                                      Ref<Combatant> user) {
    List<Ref<Combatant>> combatants;
    if (type != StoreGridCellType::Path) {
        // A user standing on the origin needs no separate origin in the call. In the other cases,
        // a missing user among them, the origin is passed explicitly so that the range lies around
        // it and not around the user's cell.
        if (user && user->Grid()->Cell() == origin) {
            Range()->GetCellCombatants(user, user, -1, combatants, {}, Consider::Ignore, Consider::Ignore,
                                       Consider::Ignore);
        } else {
            Range()->GetCellCombatants(user, user, origin, -1, combatants, {}, Consider::Ignore, Consider::Ignore,
                                       Consider::Ignore);
        }
    } else if (auto target = user ? PathTarget(event) : nullptr) {
        auto finder = Make<GridPathFinder>();
        // The path has to be created before it can be read, and both calls must name the same
        // target.
        finder->CreatePathTo(user, target);
        finder->GetCombatantsOnPath(target, combatants);
    }
    // Sorts path results too, so they come by distance from the origin and not in walking order.
    // Height is ignored: a combatant 4 units away on the level but 9 up comes before one 5 units
    // away at the origin's height, though its true distance is about 9.8.
    combatants.Sort(CombatantPositionDistanceSorter{origin->GetTransform()->Position(), /*ignoreHeightDistance=*/true,
                                                    /*inverse=*/false});
    List<Ref<WorldObject>> objects;
    for (auto combatant : combatants) {
        if (combatant && combatant->WorldObject()) {
            objects.Add(combatant->WorldObject());
        }
    }
    return objects;
}

List<Ref<WorldObject>> StoreGridCellsStep::Cells(Ref<BaseEvent> event, Ref<BattleGridCellComponent> origin,
                                                 Ref<Combatant> user) {
    List<Ref<BattleGridCellComponent>> cells;
    if (type != StoreGridCellType::Path) {
        if (user && user->Grid()->Cell() == origin) {
            Range()->GetCells(user, user, -1, cells, {});
        } else {
            Range()->GetCells(user, origin, -1, cells, {});
        }
        // Only range cells are sorted. The path branch keeps the order GetPath gives, because
        // sorting a path that bends back towards the origin would mix up its steps.
        cells.Sort(GridDistanceSorter(origin, /*inverse=*/false));
    } else if (auto target = user ? PathTarget(event) : nullptr) {
        auto finder = Make<GridPathFinder>();
        finder->CreatePathTo(user, target);
        finder->GetPath(target, cells);
    }
    List<Ref<WorldObject>> objects;
    for (auto cell : cells) {
        if (cell) {
            objects.Add(cell->Object());
        }
    }
    return objects;
}

}  // namespace QarnFramework::Events::Steps

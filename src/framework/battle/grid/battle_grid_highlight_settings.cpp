/*
 * Marks grid cells in battle and takes the marks away again: a model placed on a cell, a blink, a
 * line around cells, or a mix of these. A situation is first turned into a highlight type, if need
 * be by the side of the combatant on the cell, and the settings map that type to the object
 * holding its choice of look. That object forwards to its own look or to one of three shared base
 * looks, which changes the cell's models and blinkers or hands lines to the battle's grid.
 * Blinkers take their time from a clock kept in the look, so the settings' tick has to run
 * regularly. Stopping works from the settings as they are at that moment, so they should stay the
 * same between start and stop.
 */
#include "framework/battle/grid/battle_grid_highlight_settings.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_cell_type.h"
#include "framework/battle/grid/battle_grid_component.h"
#include "framework/battle/grid/line_grid_highlight.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/movers/color_fader.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/fade_color_settings.h"
#include "framework/gui/boxes/gui_handler.h"

namespace QarnFramework {

// Highlight and StopHighlight handle the model and the blink of one cell, while lines go through
// the separate line methods. A caller that wants the complete look has to use both sets, and has
// to undo both.
QARN_CLASS(BaseGridHighlight, BaseData) {
    // The blink clock, `linkedTime` and `linkedReverting`, is not listed: it is running state that
    // Tick moves on, not a setting.
    QARN_STORED(useModel, replaceCellModel, model, useBlink, blinkChildren, blinkHighlightModel, blinkOnlyModel, blink,
                useLineRenderer, line);
    QARN_MEANS(useModel, "Places `model` on a highlighted cell.");
    QARN_MEANS(replaceCellModel, "With `useModel`, the cell's own model is hidden while the highlight shows.");
    QARN_MEANS(model, "The model placed on the cell, with `useModel`.");
    QARN_MEANS(useBlink, "Makes the cell's model blink by `blink`.");
    QARN_MEANS(blinkChildren, "The blink reaches the model's children too.");
    QARN_MEANS(blinkHighlightModel, "The highlight's own model blinks too.");
    QARN_MEANS(blinkOnlyModel, "With `blinkHighlightModel`, only the highlight's model blinks, not the cell's.");
    QARN_MEANS(blink, "The colours and times of the blink, with `useBlink`.");
    QARN_MEANS(useLineRenderer, "Draws a line around the highlighted cells by `line`.");
    QARN_MEANS(line, "The line drawn around the cells, with `useLineRenderer`.");
}

// With `ownHighlight` on and no `highlight` set there is no fallback to the base look, so the kind
// shows nothing even while it is enabled.
QARN_CLASS(GridHighlight, BaseData) {
    QARN_STORED(enable, ownHighlight, highlight, baseType);
    QARN_MEANS(enable, "Shows this highlight; off, its cells are not highlighted.");
    QARN_MEANS(ownHighlight, "Uses `highlight` in place of the grid settings' look of its `baseType`.");
    QARN_MEANS(highlight, "The look, with `ownHighlight`.");
    QARN_MEANS(baseType,
               "Which of the grid settings' looks it uses without `ownHighlight`: area, selection or no selection; "
               "each kind sets its own.");
}

// A further kind of highlight needs more than a field here: a case in GetHighlight to be found by
// type, a place in Tick for its own look to blink, an entry in SetData's table if its base look is
// fixed, and a case in UIHides if the cursor may hide it.
QARN_CLASS(BattleGridHighlightSettings, BaseData) {
    QARN_STORED(hideUnusedModels, areaHighlight, selectionHighlight, noSelectionHighlight, useCombatantCells,
                uiHidesCombatantCells, useTurnEndedCombatantCells, combatantCellPlayer, combatantCellAlly,
                combatantCellEnemy, combatantCellPlayerTurnEnded, combatantCellAllyTurnEnded,
                combatantCellEnemyTurnEnded, useCombatantSelections, uiHidesCombatantSelections,
                combatantSelectionPlayer, combatantSelectionAlly, combatantSelectionEnemy, uiHidesPlacement,
                placementHighlight, placementSelectionHighlight, noPlacementSelectionHighlight, uiHidesMoveCommand,
                moveRangeBlockedHighlightOccupied);
    QARN_STORED(moveRangeHighlight, moveRangeBlockedHighlight, moveRangePassableHighlight, moveSelectionHighlight,
                noMoveSelectionHighlight, movePathHighlight, uiHidesAvailableTarget, availableTargetActionSelection,
                availableTargetTargetSelection, availableTargetTooltip, availableTargetAboveAffectRange,
                availableTargetPlayerHighlight, availableTargetAllyHighlight, availableTargetEnemyHighlight,
                uiHidesTargetCell, targetCellSelectionHighlight, noTargetCellSelectionHighlight, uiHidesOrientation,
                orientationSelectionHighlight, uiHidesMarkedCell, markedCellHighlight, uiHidesUseRange,
                useRangeActionSelection, useRangeTargetSelection);
    QARN_STORED(useRangeTooltip, useRangeHighlight, uiHidesAffectRange, affectRangeActionSelection,
                affectRangeTargetSelection, affectRangeTooltip, affectRangeHighlight, uiHidesExamine,
                examineCombatantIsBlocked, examineHighlight, examineBlockedHighlight, uiHidesSelectingCombatant,
                selectingPriority, selectingCombatantActionSelection, selectingCombatantTargetSelection,
                selectingCombatantTooltip, selectingPlayerHighlight, selectingAllyHighlight, selectingEnemyHighlight,
                uiHidesGridFormation, gridFormationHighlight, gridFormationPositionHighlight, hideGridHighlights);
    QARN_MEANS(hideUnusedModels,
               "Hides cell and highlight models that are not in use in place of switching their objects off.");
    QARN_MEANS(areaHighlight, "The look of area highlights, for kinds that do not have their own.");
    QARN_MEANS(selectionHighlight, "The look of the selected cell, for kinds that do not have their own.");
    QARN_MEANS(noSelectionHighlight,
               "The look of a cell that cannot be selected, for kinds that do not have their own.");
    QARN_MEANS(useCombatantCells, "The cells that combatants stand on are highlighted by side.");
    QARN_MEANS(uiHidesCombatantCells, "The cursor over a box hides the highlights of `useCombatantCells`.");
    QARN_MEANS(useTurnEndedCombatantCells,
               "With `useCombatantCells`, combatants whose turn has ended have highlights of their own.");
    QARN_MEANS(combatantCellPlayer, "The highlight of the cells of the player's combatants, with `useCombatantCells`.");
    QARN_MEANS(combatantCellAlly, "The highlight of the cells of allies, with `useCombatantCells`.");
    QARN_MEANS(combatantCellEnemy, "The highlight of the cells of enemies, with `useCombatantCells`.");
    QARN_MEANS(combatantCellPlayerTurnEnded,
               "The highlight of the player's combatants whose turn has ended, with `useTurnEndedCombatantCells`.");
    QARN_MEANS(combatantCellAllyTurnEnded,
               "The highlight of allies whose turn has ended, with `useTurnEndedCombatantCells`.");
    QARN_MEANS(combatantCellEnemyTurnEnded,
               "The highlight of enemies whose turn has ended, with `useTurnEndedCombatantCells`.");
    QARN_MEANS(useCombatantSelections,
               "A selected cell with a combatant on it is highlighted by that combatant's side in place of the usual "
               "selection.");
    QARN_MEANS(uiHidesCombatantSelections, "The cursor over a box hides the highlights of `useCombatantSelections`.");
    QARN_MEANS(combatantSelectionPlayer,
               "The selection of a cell with one of the player's combatants, with `useCombatantSelections`.");
    QARN_MEANS(combatantSelectionAlly, "The selection of a cell with an ally, with `useCombatantSelections`.");
    QARN_MEANS(combatantSelectionEnemy, "The selection of a cell with an enemy, with `useCombatantSelections`.");
    QARN_MEANS(uiHidesPlacement, "The cursor over a box hides the placement highlights.");
    QARN_MEANS(placementHighlight, "The highlight of the cells where combatants can be placed before a battle.");
    QARN_MEANS(placementSelectionHighlight, "The highlight of the selected placement cell.");
    QARN_MEANS(noPlacementSelectionHighlight, "The highlight of a selected cell where no one can be placed.");
    QARN_MEANS(uiHidesMoveCommand, "The cursor over a box hides the highlights of the move command.");
    QARN_MEANS(moveRangeBlockedHighlightOccupied,
               "Cells taken by combatants show `moveRangeBlockedHighlight` in the move range.");
    QARN_MEANS(moveRangeHighlight, "The highlight of the cells a combatant can move to.");
    QARN_MEANS(moveRangeBlockedHighlight, "The highlight of blocked cells in the move range.");
    QARN_MEANS(moveRangePassableHighlight,
               "The highlight of cells in the move range that can be passed but not stopped on.");
    QARN_MEANS(moveSelectionHighlight, "The highlight of the selected cell to move to.");
    QARN_MEANS(noMoveSelectionHighlight, "The highlight of a selected cell that cannot be moved to.");
    QARN_MEANS(movePathHighlight, "The highlight of the path to the selected cell.");
    QARN_MEANS(uiHidesAvailableTarget, "The cursor over a box hides the highlights of available targets.");
    QARN_MEANS(availableTargetActionSelection,
               "Highlights the cells of available targets while an action is selected in a menu.");
    QARN_MEANS(availableTargetTargetSelection, "Highlights the cells of available targets while targets are chosen.");
    QARN_MEANS(availableTargetTooltip, "Highlights the cells of available targets while an action's tooltip shows.");
    QARN_MEANS(availableTargetAboveAffectRange,
               "Available target highlights lie above the affect range highlights in place of below.");
    QARN_MEANS(availableTargetPlayerHighlight, "The highlight of the player's combatants that can be targeted.");
    QARN_MEANS(availableTargetAllyHighlight, "The highlight of allies that can be targeted.");
    QARN_MEANS(availableTargetEnemyHighlight, "The highlight of enemies that can be targeted.");
    QARN_MEANS(uiHidesTargetCell, "The cursor over a box hides the highlights of target cell selection.");
    QARN_MEANS(targetCellSelectionHighlight, "The highlight of the selected target cell.");
    QARN_MEANS(noTargetCellSelectionHighlight, "The highlight of a selected cell that cannot be targeted.");
    QARN_MEANS(uiHidesOrientation, "The cursor over a box hides the orientation highlight.");
    QARN_MEANS(orientationSelectionHighlight, "The highlight of the cell in the direction being chosen.");
    QARN_MEANS(uiHidesMarkedCell, "The cursor over a box hides the highlights of marked cells.");
    QARN_MEANS(markedCellHighlight, "The highlight of cells marked by steps.");
    QARN_MEANS(uiHidesUseRange, "The cursor over a box hides the use range highlights.");
    QARN_MEANS(useRangeActionSelection, "Highlights the use range while an action is selected in a menu.");
    QARN_MEANS(useRangeTargetSelection, "Highlights the use range while targets are chosen.");
    QARN_MEANS(useRangeTooltip, "Highlights the use range while an action's tooltip shows.");
    QARN_MEANS(useRangeHighlight, "The highlight of the cells within an action's use range.");
    QARN_MEANS(uiHidesAffectRange, "The cursor over a box hides the affect range highlights.");
    QARN_MEANS(affectRangeActionSelection, "Highlights the affect range while an action is selected in a menu.");
    QARN_MEANS(affectRangeTargetSelection, "Highlights the affect range while targets are chosen.");
    QARN_MEANS(affectRangeTooltip, "Highlights the affect range while an action's tooltip shows.");
    QARN_MEANS(affectRangeHighlight, "The highlight of the cells an action would affect.");
    QARN_MEANS(uiHidesExamine, "The cursor over a box hides the highlights of the examine command.");
    QARN_MEANS(examineCombatantIsBlocked, "While examining, a cell with a combatant on it counts as blocked.");
    QARN_MEANS(examineHighlight, "The highlight of the examined cell.");
    QARN_MEANS(examineBlockedHighlight, "The highlight of an examined cell that is blocked.");
    QARN_MEANS(uiHidesSelectingCombatant,
               "The cursor over a box hides the highlight of the combatant choosing its actions.");
    QARN_MEANS(selectingPriority, "The choosing combatant's highlight stays on top of other highlights of its cell.");
    QARN_MEANS(selectingCombatantActionSelection,
               "Highlights the choosing combatant's cell while an action is selected in a menu.");
    QARN_MEANS(selectingCombatantTargetSelection, "Highlights the choosing combatant's cell while targets are chosen.");
    QARN_MEANS(selectingCombatantTooltip, "Highlights the choosing combatant's cell while an action's tooltip shows.");
    QARN_MEANS(selectingPlayerHighlight,
               "The highlight of the cell of one of the player's combatants that is choosing.");
    QARN_MEANS(selectingAllyHighlight, "The highlight of the cell of an ally that is choosing.");
    QARN_MEANS(selectingEnemyHighlight, "The highlight of the cell of an enemy that is choosing.");
    QARN_MEANS(uiHidesGridFormation, "The cursor over a box hides the grid formation highlights.");
    QARN_MEANS(gridFormationHighlight, "The highlight of the cells of a grid formation.");
    QARN_MEANS(gridFormationPositionHighlight, "The highlight of a grid formation's positions.");
    QARN_MEANS(hideGridHighlights, "Hides every grid highlight; steps switch it on and off.");
}

namespace {

// Looks do not hold a link to their owner; they read the battle system's settings at each call.
// The battle system must therefore exist before a look is shown or stopped.
Ref<BattleGridHighlightSettings> HighlightLookSettings() {
    return Qarn::BattleSystem()->gridHighlights;
}

bool HighlightObjectExists(Ref<WorldObject> object) {
    return static_cast<bool>(object);
}

}  // namespace

// One look

bool BaseGridHighlight::DrawsLine() const {
    // The conditions run from the switch down to the model itself, so a missing link gives false
    // before it is followed. The line methods use this as their gate, and a look without a line
    // model asks nothing of the grid.
    return useLineRenderer && line && line->model && line->model->Get();
}

// False where the cell's model gives way to the highlight's, or where the blink is for the
// highlight's model alone. `blinkOnlyModel` counts only together with `blinkHighlightModel`: with
// the first on and the second off, the cell's model still blinks. Highlight and StopHighlight both
// ask this, so a blink is ended on the same model it was started on.
bool BaseGridHighlight::CellModelBlinks(Ref<BattleGridCellComponent> cell) const {
    return HighlightObjectExists(cell->ModelInstance()) && !(useModel && replaceCellModel) &&
           !(blinkHighlightModel && blinkOnlyModel);
}

// Expects a cell and a usable model, which Highlight has checked. The cell keeps the highlight's
// model instance after it is hidden, so the model is created on first use and merely shown again
// later.
void BaseGridHighlight::ShowModel(Ref<BattleGridCellComponent> cell, bool hideUnusedModels) {
    auto cellModel = cell->ModelInstance();
    if (replaceCellModel && cellModel) {
        // Hiding by visibility leaves the object active, while the other branch switches the whole
        // object off. HideModel has to undo it the same way, so `hideUnusedModels` must not change
        // while a highlight shows.
        if (hideUnusedModels) {
            ComponentHelper::SetVisible(cellModel, false);
        } else {
            cellModel->SetActive(false);
        }
    }
    auto shown = cell->HighlightModelInstance();
    if (!shown) {
        // A new instance needs no step to show it; the two branches below are for an instance that
        // an earlier highlight left hidden or inactive.
        cell->SetHighlightModelInstance(model->CreateModelInstance(cell, /*isHighlight=*/true));
    } else if (hideUnusedModels) {
        ComponentHelper::SetVisible(shown, true);
    } else {
        shown->SetActive(true);
    }
}

// The mirror of ShowModel: the cell's own model comes back and the highlight's goes away. The
// instance is not destroyed and stays registered on the cell, which is what lets StopHighlight
// still find it afterwards to end its blink.
void BaseGridHighlight::HideModel(Ref<BattleGridCellComponent> cell, bool hideUnusedModels) {
    auto cellModel = cell->ModelInstance();
    if (replaceCellModel && cellModel) {
        if (hideUnusedModels) {
            ComponentHelper::SetVisible(cellModel, true);
        } else {
            cellModel->SetActive(true);
        }
    }
    // The cell may have no instance, for example when it is stopped without having been
    // highlighted; then there is nothing to hide.
    if (auto shown = cell->HighlightModelInstance()) {
        if (hideUnusedModels) {
            ComponentHelper::SetVisible(shown, false);
        } else {
            shown->SetActive(false);
        }
    }
}

// Used for the cell's model and the highlight's model alike. The blinker is added the first time
// an object blinks and stays on it, so OneTimeInit runs just for a blinker added here.
void BaseGridHighlight::StartBlink(Ref<WorldObject> object) {
    auto blinker = object->GetComponent<TargetBlinker>();
    if (!blinker) {
        blinker = object->AddComponent<TargetBlinker>();
        blinker->OneTimeInit();
    }
    // Blinkers of this look all read its one clock, so cells highlighted at different moments
    // blink in step. The link is set on each start because EndBlink clears it and because another
    // look may have used the same blinker before.
    blinker->SetLinkedTime(QARN_BIND(this, GetColorFade));
    blinker->Blink(blink, blinkChildren);
    // Colours are stored here just when the blink does not start from the current ones, whereas
    // EndBlink asks for the restore in both cases.
    if (!blink->fromCurrent) {
        blinker->StoreCurrentColors();
    }
}

// An object without a blinker has never blinked, so it is left alone. The blinker itself remains
// for the next highlight.
void BaseGridHighlight::EndBlink(Ref<WorldObject> object) {
    if (auto blinker = object->GetComponent<TargetBlinker>()) {
        // The blink is stopped and its link to this look cleared before the colours are restored,
        // so the restore is the last thing asked of the blinker.
        blinker->StopBlink();
        blinker->SetLinkedTime({});
        blinker->RestoreCurrentColors();
    }
}

// Places the model and starts the blinks, without touching lines. An empty cell is ignored, so
// callers need not filter their lists.
void BaseGridHighlight::Highlight(Ref<BattleGridCellComponent> cell) {
    if (!cell) {
        return;
    }
    const bool hideUnused = HighlightLookSettings()->hideUnusedModels;
    // The model comes before the blink because ShowModel may only now create the instance that the
    // blink below looks for. In the other order, a cell's first highlight would show a highlight
    // model that does not blink.
    if (useModel && model && model->model->Get()) {
        ShowModel(cell, hideUnused);
    }
    if (useBlink && blink) {
        if (CellModelBlinks(cell)) {
            StartBlink(cell->ModelInstance());
        }
        if (blinkHighlightModel && cell->HighlightModelInstance()) {
            StartBlink(cell->HighlightModelInstance());
        }
    }
}

// Repeats the conditions of Highlight rather than remembering what was started. If `useModel`,
// `useBlink` or the blink flags changed in between, part of the old look would be left on the
// cell.
void BaseGridHighlight::StopHighlight(Ref<BattleGridCellComponent> cell) {
    if (!cell) {
        return;
    }
    const bool hideUnused = HighlightLookSettings()->hideUnusedModels;
    if (useModel && model && model->model->Get()) {
        HideModel(cell, hideUnused);
    }
    // Blinks end after the model is hidden; this works since HideModel keeps the instance on the
    // cell. Ending them matters for the cell's own model, which stays in view and would otherwise
    // keep its blink colours.
    if (useBlink && blink) {
        if (CellModelBlinks(cell)) {
            EndBlink(cell->ModelInstance());
        }
        if (blinkHighlightModel && cell->HighlightModelInstance()) {
            EndBlink(cell->HighlightModelInstance());
        }
    }
}

// The grid draws the lines, since one line can go around many cells. Outside a grid battle there
// is no grid and the call does nothing.
void BaseGridHighlight::AddLineCell(Ref<BattleGridCellComponent> cell, GridHighlightType type) {
    if (DrawsLine() && Qarn::Battle()->Grid()) {
        Qarn::Battle()->Grid()->LineHighlight(type, line, cell);
    }
}

// Hands over the whole list in one call, so the grid gets the cells together instead of one at a
// time.
void BaseGridHighlight::AddLineCells(const List<Ref<BattleGridCellComponent>>& cells, GridHighlightType type) {
    if (DrawsLine() && Qarn::Battle()->Grid()) {
        Qarn::Battle()->Grid()->LineHighlight(type, line, cells);
    }
}

// Passes the same type and line settings as AddLineCell did, so that the grid can tell which line
// the cell is to leave. Both must match those used when the cell was added.
void BaseGridHighlight::RemoveLineCell(Ref<BattleGridCellComponent> cell, GridHighlightType type) {
    if (DrawsLine() && Qarn::Battle()->Grid()) {
        Qarn::Battle()->Grid()->StopLineHighlight(type, line, cell);
    }
}

void BaseGridHighlight::RemoveLineCells(const List<Ref<BattleGridCellComponent>>& cells, GridHighlightType type) {
    if (DrawsLine() && Qarn::Battle()->Grid()) {
        Qarn::Battle()->Grid()->StopLineHighlight(type, line, cells);
    }
}

// Moves the blink clock, and must run once per frame for each look: a second call in the same
// frame would make the blink run twice as fast. Looks that do not blink leave their clock
// untouched.
void BaseGridHighlight::Tick(float time) {
    if (!useBlink || !blink) {
        return;
    }
    // The check comes before the step, so the clock may pass `blink->time` for one tick before it
    // turns. With a time of 0.5 and ticks of 0.2 it goes 0.2, 0.4, 0.6, and the next tick resets
    // it, flips the direction and ends at 0.2. The excess of 0.1 is dropped, and a very long frame
    // still flips the direction once. With a time of 0 it flips on each tick.
    if (linkedTime >= blink->time) {
        linkedTime = 0;
        linkedReverting = !linkedReverting;
    }
    linkedTime += time;
}

// The callback that StartBlink gives to blinkers. The time counts up from 0 in both directions;
// `reverting` alone tells whether the fade is on its way back.
void BaseGridHighlight::GetColorFade(float& time, bool& reverting) {
    time = linkedTime;
    reverting = linkedReverting;
}

// One kind's choice of look

Ref<BaseGridHighlight> GridHighlight::HighlightSetting() {
    // The look of this kind whether or not it is enabled; the result can be empty. EnabledSetting
    // adds the test of `enable`.
    if (ownHighlight) {
        return highlight;
    }
    return HighlightLookSettings()->BaseHighlight(baseType);
}

// An empty result stands for both "switched off" and "no look set", so the forwarding methods
// below need a single test.
Ref<BaseGridHighlight> GridHighlight::EnabledSetting() {
    return enable ? HighlightSetting() : Ref<BaseGridHighlight>();
}

// Reaches the model and the blink only; the line is asked for through AddLineCell or AddLineCells.
void GridHighlight::Highlight(Ref<BattleGridCellComponent> cell) {
    if (auto look = EnabledSetting(); look && cell) {
        look->Highlight(cell);
    }
}

// The look is resolved again here, not remembered from Highlight. If `enable`, `ownHighlight` or
// `baseType` changes while cells are lit, the call reaches another look or none, so cells should
// be stopped before such a change.
void GridHighlight::StopHighlight(Ref<BattleGridCellComponent> cell) {
    if (auto look = EnabledSetting(); look && cell) {
        look->StopHighlight(cell);
    }
}

// Here `type` is the highlight type the caller is showing, not `baseType`. Kinds that share a base
// look also share its line settings, and the type is what keeps their lines apart for the grid.
void GridHighlight::AddLineCell(Ref<BattleGridCellComponent> cell, GridHighlightType type) {
    if (auto look = EnabledSetting()) {
        look->AddLineCell(cell, type);
    }
}

void GridHighlight::AddLineCells(const List<Ref<BattleGridCellComponent>>& cells, GridHighlightType type) {
    if (auto look = EnabledSetting()) {
        look->AddLineCells(cells, type);
    }
}

void GridHighlight::RemoveLineCell(Ref<BattleGridCellComponent> cell, GridHighlightType type) {
    if (auto look = EnabledSetting()) {
        look->RemoveLineCell(cell, type);
    }
}

void GridHighlight::RemoveLineCells(const List<Ref<BattleGridCellComponent>>& cells, GridHighlightType type) {
    if (auto look = EnabledSetting()) {
        look->RemoveLineCells(cells, type);
    }
}

// Ticks only a look of its own. The shared base looks are ticked once by the settings; if kinds
// passed the tick on to them, a base look used by five kinds would run five times too fast.
void GridHighlight::Tick(float time) {
    if (enable && ownHighlight && highlight) {
        highlight->Tick(time);
    }
}

// Answers even when the kind is disabled, unlike the methods above. Without a look both arguments
// keep the values the caller gave them, so the caller should set them first.
void GridHighlight::GetColorFade(float& time, bool& reverting) {
    if (auto look = HighlightSetting()) {
        look->GetColorFade(time, reverting);
    }
}

// The settings

void BattleGridHighlightSettings::SetData(Ref<DataObject> data) {
    // The base class goes first, because whatever it reads from the data would otherwise overwrite
    // the base looks set below.
    BaseData::SetData(data);
    // Each kind's base look is the owner's to say, whatever the data holds.
    using enum BaseGridHighlightType;
    // Holds pointers to the fields, so each entry refers to the object that is in place after
    // loading. The `combatantCell` and `combatantSelection` highlights have no entry and keep the
    // `baseType` they already have.
    const std::pair<Ref<GridHighlight>*, BaseGridHighlightType> owned[] = {
        {&placementHighlight, Area},
        {&placementSelectionHighlight, Selection},
        {&noPlacementSelectionHighlight, NoSelection},
        {&moveRangeHighlight, Area},
        {&moveRangeBlockedHighlight, Area},
        {&moveRangePassableHighlight, Area},
        {&moveSelectionHighlight, Selection},
        {&noMoveSelectionHighlight, NoSelection},
        {&movePathHighlight, Area},
        {&availableTargetPlayerHighlight, Selection},
        {&availableTargetAllyHighlight, Selection},
        {&availableTargetEnemyHighlight, Selection},
        {&targetCellSelectionHighlight, Selection},
        {&noTargetCellSelectionHighlight, NoSelection},
        {&orientationSelectionHighlight, Selection},
        {&markedCellHighlight, Area},
        {&useRangeHighlight, Area},
        {&affectRangeHighlight, Area},
        {&examineHighlight, Selection},
        {&examineBlockedHighlight, Selection},
        {&selectingPlayerHighlight, Selection},
        {&selectingAllyHighlight, Selection},
        {&selectingEnemyHighlight, Selection},
        {&gridFormationHighlight, Area},
        {&gridFormationPositionHighlight, Selection},
    };
    for (auto [field, base] : owned) {
        // A field can be empty, in which case there is no object to set the base look on.
        if (*field) {
            (*field)->baseType = base;
        }
    }
}

// Called by kinds without a look of their own, which thereby share one object and one blink clock.
// Changing a base look changes all of them at once.
Ref<BaseGridHighlight> BattleGridHighlightSettings::BaseHighlight(BaseGridHighlightType type) {
    switch (type) {
        case BaseGridHighlightType::Area:
            return areaHighlight;
        case BaseGridHighlightType::Selection:
            return selectionHighlight;
        case BaseGridHighlightType::NoSelection:
            return noSelectionHighlight;
    }
    // Reached just by a value outside the enum, for instance a bad number in stored data; the kind
    // then shows nothing.
    return {};
}

// Maps a type to its settings object, which may be empty. Several types can lead to one object, so
// the type cannot be worked out from the result, and callers should keep the type they used to
// start a highlight for stopping it.
Ref<GridHighlight> BattleGridHighlightSettings::GetHighlight(GridHighlightType type) {
    using enum GridHighlightType;
    switch (type) {
        case None:
            return {};
        case Placement:
            return placementHighlight;
        case PlacementSelection:
            return placementSelectionHighlight;
        case NoPlacementSelection:
            return noPlacementSelectionHighlight;
        // Selections of a combatant's cell look the same in every situation: placement, move,
        // orientation, target cell and examine share one object per side. GetSelectionHighlight
        // relies on this when it tests a single type for all five.
        case PlacementSelectionPlayer:
        case MoveSelectionPlayer:
        case OrientationSelectionPlayer:
        case TargetCellSelectionPlayer:
        case ExamineSelectionPlayer:
            return combatantSelectionPlayer;
        case PlacementSelectionAlly:
        case MoveSelectionAlly:
        case OrientationSelectionAlly:
        case TargetCellSelectionAlly:
        case ExamineSelectionAlly:
            return combatantSelectionAlly;
        case PlacementSelectionEnemy:
        case MoveSelectionEnemy:
        case OrientationSelectionEnemy:
        case TargetCellSelectionEnemy:
        case ExamineSelectionEnemy:
            return combatantSelectionEnemy;
        // Examining borrows the looks of the move and use ranges. The types remain separate
        // because UIHides puts the examine variants under `uiHidesExamine` instead of the flags
        // for moving and using.
        case MoveRange:
        case ExamineMoveRange:
            return moveRangeHighlight;
        case MoveRangeBlocked:
        case ExamineMoveRangeBlocked:
            return moveRangeBlockedHighlight;
        case MoveRangePassable:
        case ExamineMoveRangePassable:
            return moveRangePassableHighlight;
        case MoveSelection:
            return moveSelectionHighlight;
        case NoMoveSelection:
            return noMoveSelectionHighlight;
        case MovePath:
            return movePathHighlight;
        case OrientationSelection:
            return orientationSelectionHighlight;
        case MarkedCell:
            return markedCellHighlight;
        case UseRange:
        case ExamineUseRange:
            return useRangeHighlight;
        case AffectRange:
            return affectRangeHighlight;
        case AvailableTargetPlayer:
            return availableTargetPlayerHighlight;
        case AvailableTargetAlly:
            return availableTargetAllyHighlight;
        case AvailableTargetEnemy:
            return availableTargetEnemyHighlight;
        case TargetCellSelection:
            return targetCellSelectionHighlight;
        case NoTargetCellSelection:
            return noTargetCellSelectionHighlight;
        case ExamineSelection:
            return examineHighlight;
        case ExamineSelectionBlocked:
            return examineBlockedHighlight;
        case SelectingPlayer:
            return selectingPlayerHighlight;
        case SelectingAlly:
            return selectingAllyHighlight;
        case SelectingEnemy:
            return selectingEnemyHighlight;
        case CellPlayer:
            return combatantCellPlayer;
        case CellPlayerTurnEnded:
            return combatantCellPlayerTurnEnded;
        case CellAlly:
            return combatantCellAlly;
        case CellAllyTurnEnded:
            return combatantCellAllyTurnEnded;
        case CellEnemy:
            return combatantCellEnemy;
        case CellEnemyTurnEnded:
            return combatantCellEnemyTurnEnded;
        case GridFormation:
            return gridFormationHighlight;
        case GridFormationPosition:
            return gridFormationPositionHighlight;
    }
    return {};
}

// Tells only whether the kind is switched on. It can be true for a kind whose look is missing, and
// it takes no account of `hideGridHighlights` or the cursor.
bool BattleGridHighlightSettings::IsEnabled(GridHighlightType type) {
    const auto highlight = GetHighlight(type);
    return highlight && highlight->enable;
}

// True for the types that GetSelectionHighlight puts in place of the usual selections. A new
// combatant selection type belongs in this list, or `uiHidesCombatantSelections` would not apply
// to it.
bool BattleGridHighlightSettings::IsCombatantSelectionHighlight(GridHighlightType type) {
    using enum GridHighlightType;
    switch (type) {
        case PlacementSelectionPlayer:
        case PlacementSelectionAlly:
        case PlacementSelectionEnemy:
        case MoveSelectionPlayer:
        case MoveSelectionAlly:
        case MoveSelectionEnemy:
        case OrientationSelectionPlayer:
        case OrientationSelectionAlly:
        case OrientationSelectionEnemy:
        case TargetCellSelectionPlayer:
        case TargetCellSelectionAlly:
        case TargetCellSelectionEnemy:
        case ExamineSelectionPlayer:
        case ExamineSelectionAlly:
        case ExamineSelectionEnemy:
            return true;
        default:
            return false;
    }
}

// Answers from the settings alone whether the cursor over a box would hide the type; IsHidden adds
// where the cursor is now.
bool BattleGridHighlightSettings::UIHides(GridHighlightType type) {
    // Tested first because these types follow one shared flag, whatever the situation. A
    // MoveSelectionEnemy, for example, obeys `uiHidesCombatantSelections` and not
    // `uiHidesMoveCommand`.
    if (IsCombatantSelectionHighlight(type)) {
        return uiHidesCombatantSelections;
    }
    using enum GridHighlightType;
    switch (type) {
        case Placement:
        case PlacementSelection:
        case NoPlacementSelection:
            return uiHidesPlacement;
        case MoveRange:
        case MoveRangeBlocked:
        case MoveRangePassable:
        case MoveSelection:
        case NoMoveSelection:
        case MovePath:
            return uiHidesMoveCommand;
        case OrientationSelection:
            return uiHidesOrientation;
        case MarkedCell:
            return uiHidesMarkedCell;
        case UseRange:
            return uiHidesUseRange;
        case AffectRange:
            return uiHidesAffectRange;
        case AvailableTargetPlayer:
        case AvailableTargetAlly:
        case AvailableTargetEnemy:
            return uiHidesAvailableTarget;
        case TargetCellSelection:
        case NoTargetCellSelection:
            return uiHidesTargetCell;
        // The examine ranges are grouped here by the command that shows them, although
        // GetHighlight gives them the looks of the move and use ranges.
        case ExamineSelection:
        case ExamineSelectionBlocked:
        case ExamineMoveRange:
        case ExamineMoveRangeBlocked:
        case ExamineMoveRangePassable:
        case ExamineUseRange:
            return uiHidesExamine;
        case SelectingPlayer:
        case SelectingAlly:
        case SelectingEnemy:
            return uiHidesSelectingCombatant;
        case CellPlayer:
        case CellAlly:
        case CellEnemy:
            return uiHidesCombatantCells;
        case GridFormation:
        case GridFormationPosition:
            return uiHidesGridFormation;
        default:
            return false;
    }
}

// Covers hiding by the cursor only; `hideGridHighlights` is a separate switch that is not looked
// at here.
bool BattleGridHighlightSettings::IsHidden(GridHighlightType type) {
    return Qarn::GUI()->IsCursorOver() && UIHides(type);
}

// Lets Tick leave the grid alone when no flag is set. A new `uiHides` flag has to be added here
// too, or the grid would not hear about the cursor when that flag is the only one on.
bool BattleGridHighlightSettings::AnyUIHides() const {
    return uiHidesCombatantCells || uiHidesCombatantSelections || uiHidesPlacement || uiHidesMoveCommand ||
           uiHidesAvailableTarget || uiHidesTargetCell || uiHidesOrientation || uiHidesMarkedCell || uiHidesUseRange ||
           uiHidesAffectRange || uiHidesExamine || uiHidesSelectingCombatant || uiHidesGridFormation;
}

namespace {

enum class CellHighlightSide { Player, Ally, Enemy };

// Player control is tested before enmity, so a combatant the player controls counts as the
// player's whatever its relation to the leader.
CellHighlightSide CellHighlightSideOf(Ref<Combatant> combatant) {
    if (combatant->IsPlayerControlled()) {
        return CellHighlightSide::Player;
    }
    // Enmity is judged from the leader of the active group. Without a group or a leader there is
    // no one to be an enemy of, so combatants the player does not control count as allies.
    const auto group = Qarn::Game()->ActiveGroup();
    const auto leader = group ? group->Leader() : Ref<Combatant>();
    return leader && combatant->IsEnemy(leader) ? CellHighlightSide::Enemy : CellHighlightSide::Ally;
}

// Picks one of three types by side, so callers can write the choice for each situation in one
// line. The arguments must come in the order player, ally, enemy: they share one type, and a swap
// would compile.
GridHighlightType HighlightKindForSide(CellHighlightSide side, GridHighlightType player, GridHighlightType ally,
                                       GridHighlightType enemy) {
    switch (side) {
        case CellHighlightSide::Player:
            return player;
        case CellHighlightSide::Ally:
            return ally;
        case CellHighlightSide::Enemy:
            return enemy;
    }
    // The cases cover all sides; this return gives the function a result for a value outside the
    // enum.
    return player;
}

}  // namespace

// Swaps a usual selection for the one of the side of the combatant on the cell. For MoveSelection
// on an enemy's cell the result is MoveSelectionEnemy, which GetHighlight maps to
// `combatantSelectionEnemy`. The result depends on who stands on the cell now, so after the
// combatant moves the same arguments can give another type.
GridHighlightType BattleGridHighlightSettings::GetSelectionHighlight(GridHighlightType type,
                                                                     Ref<BattleGridCellComponent> cell) {
    // With the feature off, no cell or an empty cell, the caller's type comes back unchanged, so
    // callers can pass their type through here without checking first.
    if (!useCombatantSelections || !cell || !cell->Combatant()) {
        return type;
    }
    const auto side = CellHighlightSideOf(cell->Combatant());
    // The placement type stands in for all situations: the five selection types of a side share
    // one settings object, so testing one tells whether the side's highlight is enabled.
    const auto sideHighlight =
        HighlightKindForSide(side, GridHighlightType::PlacementSelectionPlayer,
                             GridHighlightType::PlacementSelectionAlly, GridHighlightType::PlacementSelectionEnemy);
    // A side whose highlight is switched off falls back to the usual selection instead of showing
    // none.
    if (!IsEnabled(sideHighlight)) {
        return type;
    }
    using enum GridHighlightType;
    switch (type) {
        case PlacementSelection:
        case NoPlacementSelection:
            return sideHighlight;
        // The allowed and the refused selection give the same result: on a combatant's cell the
        // side is shown in place of whether the cell can be chosen.
        case MoveSelection:
        case NoMoveSelection:
            return HighlightKindForSide(side, MoveSelectionPlayer, MoveSelectionAlly, MoveSelectionEnemy);
        case OrientationSelection:
            return HighlightKindForSide(side, OrientationSelectionPlayer, OrientationSelectionAlly,
                                        OrientationSelectionEnemy);
        case TargetCellSelection:
        case NoTargetCellSelection:
            return HighlightKindForSide(side, TargetCellSelectionPlayer, TargetCellSelectionAlly,
                                        TargetCellSelectionEnemy);
        case ExamineSelection:
        case ExamineSelectionBlocked:
            return HighlightKindForSide(side, ExamineSelectionPlayer, ExamineSelectionAlly, ExamineSelectionEnemy);
        // Types that are not selections, such as ranges and paths, do not change with the
        // combatant.
        default:
            return type;
    }
}

// Finds the highlight for the cell a combatant stands on, going from the most specific type to
// none. An ally after its turn gets CellAllyTurnEnded if that is enabled, else CellAlly if that is
// enabled, else None.
GridHighlightType BattleGridHighlightSettings::GetCombatantCellHighlight(Ref<Combatant> combatant) {
    if (!combatant || !useCombatantCells) {
        return GridHighlightType::None;
    }
    using enum GridHighlightType;
    const auto side = CellHighlightSideOf(combatant);
    // Only the state after the turn counts as ended. The combatant's battle data is read here, so
    // it must be there for combatants passed in.
    if (combatant->Battle()->TurnState() == CombatantTurnState::AfterTurn && useTurnEndedCombatantCells) {
        const auto ended = HighlightKindForSide(side, CellPlayerTurnEnded, CellAllyTurnEnded, CellEnemyTurnEnded);
        // When the highlight for an ended turn is off, the search goes on with the plain one of
        // the side, so the cell does not lose its mark.
        if (IsEnabled(ended)) {
            return ended;
        }
    }
    const auto cell = HighlightKindForSide(side, CellPlayer, CellAlly, CellEnemy);
    return IsEnabled(cell) ? cell : None;
}

// Moves the blink clocks by the game's frame time and reports the cursor to the grid. Call it once
// per frame; without it, blinks stand still and the grid does not learn that the cursor is over a
// box.
void BattleGridHighlightSettings::Tick() {
    const float time = Qarn::Game()->DeltaTime();
    // The base looks are ticked here and nowhere else in the settings, once each however many
    // kinds use them. They are used without a test, so all three must be set by now.
    areaHighlight->Tick(time);
    selectionHighlight->Tick(time);
    noSelectionHighlight->Tick(time);
    // A kind missing from this list would still show, but the blink of its own look would stand
    // still. Kinds without a look of their own may be listed too, since their Tick does nothing.
    const Ref<GridHighlight> kinds[] = {
        placementHighlight,
        placementSelectionHighlight,
        noPlacementSelectionHighlight,
        moveRangeHighlight,
        moveRangeBlockedHighlight,
        moveRangePassableHighlight,
        moveSelectionHighlight,
        noMoveSelectionHighlight,
        movePathHighlight,
        targetCellSelectionHighlight,
        noTargetCellSelectionHighlight,
        orientationSelectionHighlight,
        markedCellHighlight,
        useRangeHighlight,
        affectRangeHighlight,
        examineHighlight,
        examineBlockedHighlight,
        availableTargetPlayerHighlight,
        availableTargetAllyHighlight,
        availableTargetEnemyHighlight,
        selectingPlayerHighlight,
        selectingAllyHighlight,
        selectingEnemyHighlight,
        gridFormationHighlight,
        gridFormationPositionHighlight,
    };
    for (const auto& kind : kinds) {
        if (kind) {
            kind->Tick(time);
        }
    }
    // Takes the time by copy and skips empty entries, for the groups below that depend on a
    // switch.
    auto tickAll = [time](std::initializer_list<Ref<GridHighlight>> highlights) {
        for (const auto& highlight : highlights) {
            if (highlight) {
                highlight->Tick(time);
            }
        }
    };
    // The clocks of combatant cells stop while the feature is off and go on from where they stood
    // when it is switched back on. The ones for ended turns need both switches, as in
    // GetCombatantCellHighlight.
    if (useCombatantCells) {
        tickAll({combatantCellPlayer, combatantCellAlly, combatantCellEnemy});
        if (useTurnEndedCombatantCells) {
            tickAll({combatantCellPlayerTurnEnded, combatantCellAllyTurnEnded, combatantCellEnemyTurnEnded});
        }
    }
    if (useCombatantSelections) {
        tickAll({combatantSelectionPlayer, combatantSelectionAlly, combatantSelectionEnemy});
    }
    // The grid is told on each tick, not just when the cursor enters or leaves, so one created in
    // the middle also gets the current state. Outside a grid battle there is no one to tell.
    if (AnyUIHides()) {
        if (auto grid = Qarn::Battle()->Grid()) {
            grid->SetHighlightsHiddenByUI(Qarn::GUI()->IsCursorOver());
        }
    }
}

// Setting the value it already has does nothing, so repeated calls do not make the grid update its
// highlights again.
void BattleGridHighlightSettings::SetHideGridHighlights(bool value) {
    if (value == hideGridHighlights) {
        return;
    }
    // The value is stored before the grid is asked to update, so a grid that reads the setting
    // during the update finds the new one. Without a grid the value is still kept.
    hideGridHighlights = value;
    if (auto grid = Qarn::Battle()->Grid()) {
        grid->UpdateHighlightHideState();
    }
}

}  // namespace QarnFramework

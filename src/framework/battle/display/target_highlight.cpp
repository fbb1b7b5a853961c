/*
 * Shows where the owner's action can be used and whom it would affect, through grid highlights,
 * previews, target information, blinking and the battle camera. SelectAction, TooltipAction and
 * AcceptAction clear the old state for a new action, store its shortcut and let UpdateData fill
 * the lists. AcceptHighlights moves the display on to choosing targets, and SelectTarget or
 * SelectTargets show the choice. They share the shortcut, the lists and a highlight flag for each
 * range. Cells must be switched off before their list is emptied, as the list is what tells which
 * cells are lit.
 */
#include "framework/battle/display/target_highlight.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/display/battle_camera_settings.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/battle_grid_highlight_settings.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/commands/grid_examine_settings.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/menu/battle_menu.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/targeting/battle_target_settings.h"
#include "framework/battle/targeting/target_helper.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/preview_settings.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/pointer/cursor_settings.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/slots/combatant_shortcuts.h"

namespace QarnFramework {

QARN_CLASS(TargetHighlight, Managed) {
    QARN_HOLDS(owner, shortcut, availableTargets, selectedTargets, useRange, affectRange);
}

namespace {

Ref<BattleGridHighlightSettings> HighlightGrid() {
    return Qarn::BattleSystem()->gridHighlights;
}

// Without a grid there are no cells to light, and UpdateData takes its targets from
// GetPossibleTargets.
bool HighlightInGrid() {
    return !Qarn::Battle()->Grid().IsNull();
}

Ref<PreviewSettings> HighlightPreview() {
    return Qarn::MenuSettings()->preview;
}

Ref<TooltipHandler> HighlightTooltips() {
    return Qarn::GUI()->Tooltip();
}

Ref<PreviewSelection> HighlightPreviewOf(Ref<Combatant> owner, const List<Ref<Combatant>>& available,
                                         const std::optional<List<Ref<Combatant>>>& selected, Ref<IShortcut> shortcut) {
    // Tells no selection from an empty one: std::nullopt takes the constructor without selected
    // targets, while an empty list is still passed on as a selection.
    if (selected) {
        return Make<PreviewSelection>(owner, available, selected, As<IPreviewable>(shortcut), /*isTooltip=*/false,
                                      Ref<GUIBox>());
    }
    return Make<PreviewSelection>(owner, available, As<IPreviewable>(shortcut), /*isTooltip=*/false);
}

}  // namespace

// False for a shortcut that is neither an ability nor an item.
bool TargetHighlight::IsSingleTarget() const {
    if (auto ability = As<AbilityShortcut>(shortcut)) {
        return ability->IsSingleTarget();
    }
    if (auto item = As<ItemShortcut>(shortcut)) {
        return item->IsSingleTarget();
    }
    return false;
}

// Grid cells

void TargetHighlight::HighlightRangeCells(RangeCells& range, Ref<GridHighlight> highlight, GridHighlightType kind,
                                          bool doHighlight) {
    // An empty list returns before the flag is looked at. Clearing the cells of a lit range first
    // would therefore leave highlighted at true, and the next cells put in would not be lit.
    if (!highlight || !highlight->enable || range.cells.IsEmpty()) {
        return;
    }
    // The flag stands for the whole range, so switching on twice reaches the grid once. Cells
    // added while it is true are not lit by another call: the range has to be switched off,
    // refilled and switched on again.
    if (doHighlight && !range.highlighted) {
        range.highlighted = true;
        BattleGridHelper::Highlight(range.cells, kind);
    } else if (!doHighlight && range.highlighted) {
        range.highlighted = false;
        BattleGridHelper::StopHighlight(range.cells, kind);
    }
}

void TargetHighlight::HighlightUseRangeCells(bool doHighlight) {
    HighlightRangeCells(useRange, HighlightGrid()->useRangeHighlight, GridHighlightType::UseRange, doHighlight);
}

void TargetHighlight::HighlightAffectRangeCells(bool doHighlight) {
    HighlightRangeCells(affectRange, HighlightGrid()->affectRangeHighlight, GridHighlightType::AffectRange,
                        doHighlight);
}

// Keeps no flag, unlike the two ranges, so repeated calls go through to the grid. The kind is
// worked out from the owner's relation to the target at the time of the call, for switching off as
// for switching on.
void TargetHighlight::HighlightAvailableTargetCells(bool doHighlight) {
    auto grid = HighlightGrid();
    for (auto target : availableTargets) {
        if (!target || !target->Grid()->Cell()) {
            continue;
        }
        // Ally is what remains: a member of the owner's group is tested first, then an enemy, and
        // any other target keeps this kind.
        GridHighlightType kind = GridHighlightType::AvailableTargetAlly;
        Ref<GridHighlight> highlight = grid->availableTargetAllyHighlight;
        if (owner->HasGroup() && owner->Group()->IsMember(target)) {
            kind = GridHighlightType::AvailableTargetPlayer;
            highlight = grid->availableTargetPlayerHighlight;
        } else if (owner->IsEnemy(target)) {
            kind = GridHighlightType::AvailableTargetEnemy;
            highlight = grid->availableTargetEnemyHighlight;
        }
        if (!highlight || !highlight->enable) {
            continue;
        }
        if (doHighlight) {
            target->Grid()->HighlightCells(kind);
        } else {
            target->Grid()->StopHighlightCells(kind);
        }
    }
}

// The first three switches only turn highlights on. False leaves the cells as they are, so callers
// clear beforehand. The last switch is passed on either way.
void TargetHighlight::ApplyHighlights(bool useRangeOn, bool availableOn, bool affectRangeOn, bool selectingOn) {
    if (!HighlightInGrid() || !shortcut) {
        return;
    }
    // Decides only whether the available targets are highlighted before or after the affect range;
    // they are never done twice.
    const bool availableAbove = HighlightGrid()->availableTargetAboveAffectRange;
    if (useRangeOn) {
        HighlightUseRangeCells(true);
    }
    if (availableOn && !availableAbove) {
        HighlightAvailableTargetCells(true);
    }
    if (affectRangeOn) {
        HighlightAffectRangeCells(true);
    }
    if (availableOn && availableAbove) {
        HighlightAvailableTargetCells(true);
    }
    owner->Actions()->SelectingGridHighlight(selectingOn);
}

// Each step feeds the next: the use range cells, then the targets standing on them, then the
// affect range for those targets. The lists are not emptied here, so Clear or RefreshData must
// come first. An action without targets stops after the use range.
void TargetHighlight::GetCells(Ref<TargetSettings> targetSettings, Ref<IVariableSource> source) {
    targetSettings->GetUseRangeCells(owner, useRange.cells, source, {});
    if (targetSettings->IsNoneTarget()) {
        return;
    }
    CheckCombatant canTarget = Bind(
        this,
        [](Ref<TargetSettings> settings, Ref<Combatant> user, Ref<Combatant> target) {
            return settings->CanTarget(user, target);
        },
        targetSettings, owner);
    // Being listed is not enough for a cell: it must also be occupied and pass CellInUseRange
    // before its combatants are put to the canTarget check.
    for (auto cell : useRange.cells) {
        if (cell && !cell->IsEmpty() && targetSettings->CellInUseRange(owner, cell, source)) {
            cell->GetCombatants(availableTargets, canTarget);
        }
    }
    for (auto target : availableTargets) {
        targetSettings->GetAffectRangeCells(owner, target, source, affectRange.cells, {});
    }
}

// Without target settings the lists stay as they were, which is empty after Clear or RefreshData.
// Without a grid only availableTargets is filled.
void TargetHighlight::UpdateData() {
    auto targetSettings = TargetSettings::Get(shortcut);
    if (!targetSettings) {
        return;
    }
    auto source = As<IVariableSource>(shortcut);
    if (!HighlightInGrid()) {
        targetSettings->GetPossibleTargets(availableTargets, owner, std::nullopt, source);
    } else {
        GetCells(targetSettings, source);
    }
}

// Choosing an action

void TargetHighlight::SelectAction(Ref<IShortcut> action) {
    if (action == shortcut) {
        return;
    }
    // Clear needs the old lists to switch their cells off, and it empties shortcut, so the new
    // action is stored after it. UpdateData must precede the preview, which takes
    // availableTargets.
    Clear();
    shortcut = action;
    UpdateData();
    if (HighlightPreview()->actionSelectionPreview) {
        HighlightTooltips()->SetForcedPreview(HighlightPreviewOf(owner, availableTargets, std::nullopt, shortcut));
    }
    auto grid = HighlightGrid();
    ApplyHighlights(grid->useRangeActionSelection, grid->availableTargetActionSelection,
                    grid->affectRangeActionSelection, grid->selectingCombatantActionSelection);
}

void TargetHighlight::TooltipAction(Ref<IShortcut> action) {
    auto grid = HighlightGrid();
    // With all four tooltip highlights off, a tooltip does not even clear what the selected action
    // shows.
    if (!grid->useRangeTooltip && !grid->availableTargetTooltip && !grid->affectRangeTooltip &&
        !grid->selectingCombatantTooltip) {
        return;
    }
    // No action means going back to the menu's current shortcut. SelectAction does this, so the
    // action selection switches apply and not the tooltip ones. Without a menu or a current
    // shortcut the last highlights stay.
    if (!action) {
        auto menu = owner->Battle()->BattleMenu();
        if (auto current = menu ? menu->GetCurrentlySelectedShortcut() : Ref<IShortcut>()) {
            SelectAction(current);
        }
        return;
    }
    if (action == shortcut) {
        return;
    }
    Clear();
    shortcut = action;
    UpdateData();
    ApplyHighlights(grid->useRangeTooltip, grid->availableTargetTooltip, grid->affectRangeTooltip,
                    grid->selectingCombatantTooltip);
}

void TargetHighlight::AcceptAction(Ref<IShortcut> action) {
    if (action == shortcut) {
        // Targets may have died or moved away while the cursor rested on the action: list only those left.
        if (selectedTargets->IsEmpty()) {
            RefreshData();
        }
        return;
    }
    // Only the data is prepared; no cell is lit until AcceptHighlights or a target selection.
    Clear();
    shortcut = action;
    UpdateData();
}

// Rebuilds the lists for the same shortcut and leaves the selected targets alone. The highlights
// go off while the old lists still name the lit cells, and they stay off afterwards.
void TargetHighlight::RefreshData() {
    HighlightUseRangeCells(false);
    HighlightAffectRangeCells(false);
    HighlightAvailableTargetCells(false);
    useRange.cells.Clear();
    affectRange.cells.Clear();
    availableTargets.Clear();
    UpdateData();
}

// Sorts the list in place by the menu's settings; without a menu or its settings the order stays.
void TargetHighlight::SortAvailalbeTargets() {
    auto menu = owner->Battle()->BattleMenu();
    if (menu && menu->Settings() && !availableTargets.IsEmpty()) {
        menu->Settings()->SortTargets(owner, availableTargets);
    }
}

void TargetHighlight::AcceptHighlights() {
    if (!shortcut) {
        return;
    }
    owner->Shortcuts()->SetActive(shortcut);
    if (HighlightPreview()->targetSelectionPreview) {
        HighlightTooltips()->SetSelectionPreview(HighlightPreviewOf(owner, availableTargets, std::nullopt, shortcut));
    }
    // Until a target is chosen, only the use range can stay lit, if its setting says so. The other
    // two go dark but keep their lists, so HighlightSelectedTargets can light the available
    // targets again.
    if (HighlightInGrid()) {
        auto grid = HighlightGrid();
        HighlightUseRangeCells(grid->useRangeTargetSelection);
        HighlightAffectRangeCells(false);
        HighlightAvailableTargetCells(false);
        owner->Actions()->SelectingGridHighlight(grid->selectingCombatantTargetSelection);
    }
}

// Choosing targets

void TargetHighlight::SelectTarget(Ref<Combatant> target, Ref<IShortcut> action) {
    // False leaves the camera alone, as the new selection sets it in HighlightSelectedTargets. The
    // shortcut is stored without UpdateData, so availableTargets keeps what an earlier step found.
    // A null target leaves the selection empty.
    ClearSelectedTargets(false);
    shortcut = action;
    if (target) {
        selectedTargets->Add(target);
    }
    HighlightSelectedTargets();
}

void TargetHighlight::SelectTargets(const List<Ref<Combatant>>& targets, Ref<IShortcut> action) {
    ClearSelectedTargets(false);
    shortcut = action;
    selectedTargets->Items() = targets;
    auto preview = HighlightPreview();
    // The selection preview takes over from the one that SelectAction forced, so the forced one is
    // dropped.
    if (shortcut && preview->targetSelectionPreview) {
        HighlightTooltips()->SetSelectionPreview(
            HighlightPreviewOf(owner, availableTargets, *selectedTargets, shortcut));
        if (preview->actionSelectionPreview) {
            HighlightTooltips()->SetForcedPreview({});
        }
    }
    HighlightSelectedTargets();
}

// The owner turns first, so that the ranges are asked for with its new facing. Callers empty
// affectRange beforehand, because one list serves all selected targets.
void TargetHighlight::HighlightSelectedTargets() {
    auto settings = Qarn::TargetSettings();
    settings->ShowTargetInformation(owner, selectedTargets, shortcut);
    // With rotateToTargetCursorOver on, the owner turns only if the combatant under the cursor is
    // among the selected. False is passed because the highlights are built below anyway.
    if (!settings->rotateToTargetCursorOver) {
        RotateToTarget(false);
    } else if (selectedTargets->Contains(Qarn::Battle()->CursorOverCombatant())) {
        RotateToTarget(false);
    }
    const bool inGrid = HighlightInGrid();
    auto targetSettings = TargetSettings::Get(shortcut);
    auto grid = HighlightGrid();
    auto source = As<IVariableSource>(shortcut);
    if (inGrid) {
        // Worked out again because the owner may have turned, or the shortcut changed, since the
        // cells were last fetched.
        if (targetSettings && grid->useRangeTargetSelection) {
            HighlightUseRangeCells(false);
            useRange.cells.Clear();
            targetSettings->GetUseRangeCells(owner, useRange.cells, source, {});
            HighlightUseRangeCells(true);
        }
        auto examine = Qarn::BattleSystem()->gridSettings->examine;
        // Only the first selected target that stands on a cell is examined.
        if (examine->ExamineTarget()) {
            for (auto target : *selectedTargets) {
                if (auto cell = target ? target->Grid()->Cell() : Ref<BattleGridCellComponent>()) {
                    Qarn::BattleSystem()->gridSettings->SetSelectedCell(cell);
                    examine->ExternalExamine(cell, examine->targetExamineCell, examine->targetExamineCellCombatant);
                    break;
                }
            }
        }
    }
    auto camera = Qarn::BattleCamera();
    bool cameraSet = false;
    for (auto target : *selectedTargets) {
        if (!target) {
            continue;
        }
        if (inGrid && targetSettings && grid->affectRangeTargetSelection && !targetSettings->IsNoneTarget()) {
            targetSettings->GetAffectRangeCells(owner, target, source, affectRange.cells, {});
        }
        TargetHelper::Blink(target, true);
        // The first target with a world object gets the camera; later ones do not replace it.
        if (!cameraSet && target->WorldObject()) {
            cameraSet = true;
            if (!camera->IsNone()) {
                camera->SetSelection(owner->WorldObject() ? owner->WorldObject()->GetTransform() : Ref<Transform>(),
                                     target->WorldObject()->GetTransform());
            }
        }
    }
    if (inGrid) {
        const bool availableAbove = grid->availableTargetAboveAffectRange;
        if (grid->availableTargetTargetSelection && !availableAbove) {
            HighlightAvailableTargetCells(true);
        }
        // Needs no switch of its own: with affectRangeTargetSelection off nothing was gathered
        // above, and an empty list lights nothing.
        HighlightAffectRangeCells(true);
        if (grid->availableTargetTargetSelection && availableAbove) {
            HighlightAvailableTargetCells(true);
        }
    }
}

// Turns the owner at most once for a selection, until ClearSelectedTargets resets the flag. With
// updateHighlight the cells are built again after the turn, since those found before it may no
// longer fit.
void TargetHighlight::RotateToTarget(bool updateHighlight) {
    auto settings = Qarn::TargetSettings();
    if (!settings->rotateToTarget || rotatedToTarget || !owner->WorldObject() || selectedTargets->IsEmpty()) {
        return;
    }
    // Set before the update below, because HighlightSelectedTargets can call this method again and
    // the two would otherwise go round without end.
    rotatedToTarget = true;
    owner->Object()->LookAt(TransformHelper::GetCenterPosition(*selectedTargets));
    if (HighlightInGrid() && settings->rotateToTargetGridRotation) {
        auto transform = owner->WorldObject()->GetTransform();
        // LookAt has to come first, as the nearest grid direction is taken from the turned owner.
        // Only the yaw is replaced; the x and z angles stay.
        const float yaw =
            BattleGridHelper::GetDirectionRotation(owner->WorldObject(), GridDirectionRotationType::Nearest,
                                                   /*allowSquareDiagonal=*/true);
        const Vector3 euler = transform->EulerAngles();
        transform->SetEulerAngles({euler.x, yaw, euler.z});
    }
    if (updateHighlight) {
        HighlightAffectRangeCells(false);
        affectRange.cells.Clear();
        HighlightAvailableTargetCells(false);
        HighlightSelectedTargets();
    }
}

void TargetHighlight::ClearSelectedTargets(bool resetBattleCamera) {
    rotatedToTarget = false;
    if (!affectRange.cells.IsEmpty()) {
        HighlightAffectRangeCells(false);
        affectRange.cells.Clear();
    }
    // The cells go dark but the list stays, so that the same targets can be lit again for the next
    // selection.
    if (!availableTargets.IsEmpty()) {
        HighlightAvailableTargetCells(false);
    }
    // With nothing selected there is no blinking to stop, and the camera is not reset either.
    if (selectedTargets->IsEmpty()) {
        return;
    }
    auto camera = Qarn::BattleCamera();
    // Clear asks for this reset. If a menu is still open, the camera goes back to the owner as the
    // menu's user.
    if (resetBattleCamera && !camera->IsNone()) {
        camera->SetSelection({}, {});
        auto menu = owner->Battle()->BattleMenu();
        if (menu && menu->Mode() != BattleMenuMode::None) {
            camera->SetMenuUser(owner->WorldObject() ? owner->WorldObject()->GetTransform() : Ref<Transform>(), {});
        }
    }
    // Blinking stops before the list is emptied, because the list tells who blinks.
    for (auto target : *selectedTargets) {
        TargetHelper::Blink(target, false);
    }
    selectedTargets->Clear();
}

// Returns to the state without an action. Each list is emptied only after its cells are dark.
// availableTargets is already empty when ClearSelectedTargets runs, so that call is left with the
// selection and the camera.
void TargetHighlight::Clear() {
    auto preview = HighlightPreview();
    if (preview->actionSelectionPreview) {
        HighlightTooltips()->SetForcedPreview({});
    }
    if (preview->targetSelectionPreview) {
        HighlightTooltips()->SetSelectionPreview({});
    }
    shortcut = {};
    owner->Actions()->SelectingGridHighlight(true);
    if (!useRange.cells.IsEmpty()) {
        HighlightUseRangeCells(false);
        useRange.cells.Clear();
    }
    if (!affectRange.cells.IsEmpty()) {
        HighlightAffectRangeCells(false);
        affectRange.cells.Clear();
    }
    if (!availableTargets.IsEmpty()) {
        HighlightAvailableTargetCells(false);
        availableTargets.Clear();
    }
    ClearSelectedTargets(true);
    Qarn::TargetSettings()->CloseTargetInformation();
    Qarn::Control()->Cursor()->RemoveTargetSelection();
}

}  // namespace QarnFramework

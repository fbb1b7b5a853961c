/*
 * Keeps a stack of requested highlight kinds for one battle grid cell and shows one of them
 * through the looks in the shared highlight settings. Starting or stopping a kind edits the stack,
 * asks GetLastHighlightType what should show now, and keeps the answer in currentHighlight, the
 * record of the look that is switched on. The old look is stopped before that record changes,
 * because DoStopHighlight needs the old kind. A remembered priority kind can be lifted back to the
 * top, and hiding changes only what shows, not the stack.
 */
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_component.h"
#include "framework/battle/grid/battle_grid_highlight_settings.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"

// A cell's highlight stack: several kinds may be active at once, and one of them shows.

namespace QarnFramework {

namespace {

Ref<BattleGridHighlightSettings> StackHighlightSettings() {
    return Qarn::BattleSystem()->gridHighlights;
}

/// Kinds that the settings may keep on top of the stack.
bool IsPriorityHighlight(GridHighlightType type) {
    return BattleGridHighlightSettings::IsCombatantSelectionHighlight(type) || type == GridHighlightType::MarkedCell ||
           type == GridHighlightType::SelectingPlayer || type == GridHighlightType::SelectingAlly ||
           type == GridHighlightType::SelectingEnemy;
}

/// The cells combatants stand on go under everything else.
bool IsBottomHighlight(GridHighlightType type) {
    return type == GridHighlightType::CellPlayer || type == GridHighlightType::CellAlly ||
           type == GridHighlightType::CellEnemy;
}

}  // namespace

// Works out the kind that should show and changes nothing; callers store the result in
// currentHighlight and start its look themselves.
GridHighlightType BattleGridCellComponent::GetLastHighlightType() {
    const auto settings = StackHighlightSettings();
    if (settings->HideGridHighlights() || !highlightStack || highlightStack->IsEmpty()) {
        return GridHighlightType::None;
    }
    if (!parentGrid || !parentGrid->HighlightsHiddenByUI()) {
        return highlightStack->Last();
    }
    // Under UI hiding, the highest kind that is not hidden shows. With CellPlayer below MarkedCell
    // and only MarkedCell hidden, the result is CellPlayer.
    for (int i = highlightStack->Count() - 1; i >= 0; i--) {
        const auto type = (*highlightStack)[i];
        if (!settings->IsHidden(type)) {
            return type;
        }
    }
    return GridHighlightType::None;
}

void BattleGridCellComponent::Highlight(GridHighlightType type) {
    // Only the shown kind is caught here. A kind buried deeper is added a second time, which is
    // why RemoveHighlightType takes out every copy.
    if (type == currentHighlight) {
        return;
    }
    if (!highlightStack) {
        highlightStack.emplace();
    }
    if (currentHighlight != GridHighlightType::None) {
        DoStopHighlight(currentHighlight);
    }
    if (IsPriorityHighlight(type)) {
        priorityHighlight = type;
    }
    // Going in at index 0 keeps a combatant's cell from covering kinds that are already active.
    if (!highlightStack->IsEmpty() && IsBottomHighlight(type)) {
        highlightStack->Insert(0, type);
    } else {
        highlightStack->Add(type);
    }
    // This must run before the top is read. With [CellAlly, SelectingAlly] and SelectingAlly as
    // the priority, adding a non-priority kind puts that kind last, and this call moves
    // SelectingAlly behind it again.
    PriorityHighlight();
    currentHighlight = GetLastHighlightType();
    if (currentHighlight != GridHighlightType::None) {
        DoHighlight(currentHighlight);
    }
}

void BattleGridCellComponent::StopHighlight(GridHighlightType type) {
    if (type == priorityHighlight) {
        priorityHighlight = GridHighlightType::None;
    }
    // A kind that is not showing only leaves the stack, so the visible look stays as it is.
    if (type != currentHighlight) {
        RemoveHighlightType(type);
        return;
    }
    DoStopHighlight(type);
    if (highlightStack && !highlightStack->IsEmpty()) {
        // The kind has to be gone before the top is read, or a remaining copy could be chosen
        // again.
        RemoveHighlightType(type);
        currentHighlight = GetLastHighlightType();
        if (currentHighlight != GridHighlightType::None) {
            DoHighlight(currentHighlight);
        }
    } else {
        currentHighlight = GridHighlightType::None;
    }
}

void BattleGridCellComponent::PriorityHighlight() {
    // Only a remembered kind that is still on the stack comes back to the top: after all highlights were stopped it
    // must not return by itself.
    if (!StackHighlightSettings()->selectingPriority || !highlightStack || highlightStack->IsEmpty() ||
        priorityHighlight == GridHighlightType::None || !highlightStack->Contains(priorityHighlight)) {
        return;
    }
    RemoveHighlightType(priorityHighlight);
    highlightStack->Add(priorityHighlight);
}

void BattleGridCellComponent::RemoveHighlightType(GridHighlightType type) {
    if (!highlightStack) {
        return;
    }
    // Walking from the end lets RemoveAt shift only entries that were already checked.
    for (int i = highlightStack->Count() - 1; i >= 0; i--) {
        if ((*highlightStack)[i] == type) {
            highlightStack->RemoveAt(i);
        }
    }
}

void BattleGridCellComponent::StopAllHighlights() {
    // The stack empties even while nothing shows (all hidden), or the stopped kinds would return when hiding ends.
    if (currentHighlight != GridHighlightType::None) {
        DoStopHighlight(currentHighlight);
    }
    if (highlightStack) {
        highlightStack->Clear();
    }
    currentHighlight = GridHighlightType::None;
}

// The arguments only decide whether a refresh is needed. What shows afterwards comes from
// GetLastHighlightType, which reads the hiding state from the settings and the grid, so that state
// must be up to date before this call.
void BattleGridCellComponent::HideHighlights(bool hiddenByUI, bool hiddenBySystem) {
    if (hiddenByUI || hiddenBySystem) {
        if (currentHighlight == GridHighlightType::None) {
            return;
        }
    } else if (!highlightStack || highlightStack->IsEmpty()) {
        return;
    }
    // UI hiding alone leaves a kind in place if the settings do not list it as hidden.
    if (hiddenByUI && !hiddenBySystem && !StackHighlightSettings()->IsHidden(currentHighlight)) {
        return;
    }
    DoStopHighlight(currentHighlight);
    currentHighlight = GetLastHighlightType();
    if (currentHighlight != GridHighlightType::None) {
        DoHighlight(currentHighlight);
    }
}

void BattleGridCellComponent::DoHighlight(GridHighlightType type) {
    if (auto look = StackHighlightSettings()->GetHighlight(type)) {
        look->Highlight(this);
    }
}

void BattleGridCellComponent::DoStopHighlight(GridHighlightType type) {
    if (auto look = StackHighlightSettings()->GetHighlight(type)) {
        look->StopHighlight(this);
    }
}

}  // namespace QarnFramework

/*
 * Shows a box with the texts for one grid cell and keeps it in step with the cell it is given.
 * Show with a user and a cell tests whether the cell qualifies, keeps both, and hands over to the
 * plain Show, which fills in the codes and either opens a new box or updates the open one. Closing
 * takes two steps: Close starts it, and Closed drops the kept pair when the box reports back.
 * Hiding is separate from closing, so a hidden box still gets new texts.
 */
#include "framework/battle/grid/commands/grid_cell_info_choice.h"

#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_cell_type.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/control/key_controls.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

QARN_CLASS(GridCellInfoChoice, BaseData) {
    QARN_STORED(uiHidesBox, toggleKey, showForEmpty, showForOccupied, showForMarked, showForGuests, atCellObject,
                childName, positionOffset, useTitle, title, infoText);
    // The stored number is the ID of a GUI box record, the one that Show passes to Create.
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    // These are the references of the running box, kept apart from the stored settings above. The
    // toggle state is in neither list, because SetData derives it from the toggle key.
    QARN_HOLDS(box, combatant, gridCell);
    QARN_MEANS(uiHidesBox, "The box is hidden whenever the cursor rests on another box.");
    QARN_MEANS(toggleKey, "The input key that shows and hides the box, and whether it starts shown.");
    QARN_MEANS(showForEmpty, "The box shows for a cell that no one stands on.");
    QARN_MEANS(showForOccupied, "The box shows for a cell a combatant stands on.");
    QARN_MEANS(showForMarked, "The box shows for a cell marked for a combatant's move.");
    QARN_MEANS(showForGuests, "The box shows for a cell that has guests.");
    QARN_MEANS(guiBoxID, "The box the cell's info is shown in.");
    QARN_MEANS(atCellObject, "Places the box at the cell, moved by `positionOffset`.");
    QARN_MEANS(childName, "With `atCellObject`, the child of the cell's object the box is placed at.");
    QARN_MEANS(positionOffset, "How far the box is moved from the cell, with `atCellObject`.");
    QARN_MEANS(useTitle, "The box shows `title`.");
    QARN_MEANS(title, "The box's title in each language; codes give the cell's type, costs and the combatants on it.");
    QARN_MEANS(infoText,
               "The box's text in each language; codes give the cell's type, costs and the combatants on it.");
}

namespace {

/// Name, short name, description and icon code of a combatant, or four empty texts.
std::array<std::string, 4> CombatantCodes(Ref<Combatant> combatant) {
    if (!combatant) {
        return {};
    }
    // CellInfoReplace reads these by index, so the order matters: 0 fills the name codes such as
    // %un, 1 the short names, 2 the descriptions and 3 the icons.
    return {combatant->GetName(), combatant->GetShortName(), combatant->GetDescription(), combatant->GetIconTextCode()};
}

}  // namespace

void GridCellInfoChoice::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // The base call has to come first, since it loads the toggle key whose start state is read
    // here.
    toggleState = toggleKey->toggleStartState;
}

std::string GridCellInfoChoice::CellInfoReplace(std::string text, Ref<BattleGridCellComponent> cell,
                                                Ref<Combatant> user) {
    const bool known = cell && user;
    auto self = CombatantCodes(known ? user : Ref<Combatant>());
    auto marked = CombatantCodes(known ? cell->MarkedForCombatant() : Ref<Combatant>());
    auto occupant = CombatantCodes(known ? cell->Combatant() : Ref<Combatant>());
    auto type = known ? cell->CellType() : Ref<BattleGridCellType>();
    auto settings = known ? cell->Settings() : Ref<BattleGridCellTypeSingle>();
    const float actionCost = settings ? settings->GetActionCost(user, cell, {}) : 0.0f;
    const float moveCost = settings ? settings->GetMoveCost(user, cell, {}) : 0.0f;
    // Without settings the cost codes become empty rather than 0, so a cell that costs nothing
    // still differs from one whose cost is unknown. A move cost of 1.5 gives 1.50 for %2 and 1.5
    // for %1.
    auto costText = [&](float cost, std::string_view pattern) {
        return settings ? FormatNumber(cost, pattern) : std::string();
    };
    // A code that is the beginning of another must stand after it: %a2 and %a1 come before %a, and
    // the bare % comes last. Placed earlier, % would match the first character of the other codes
    // and leave their letters in the text.
    return Text::Replace(std::move(text), {
                                              {"%un", self[0]},
                                              {"%usn", self[1]},
                                              {"%ud", self[2]},
                                              {"%ui", self[3]},
                                              {"%mcn", marked[0]},
                                              {"%mcsn", marked[1]},
                                              {"%mcd", marked[2]},
                                              {"%mci", marked[3]},
                                              {"%cn", occupant[0]},
                                              {"%csn", occupant[1]},
                                              {"%cd", occupant[2]},
                                              {"%ci", occupant[3]},
                                              {"%n", type ? type->GetName(user) : std::string()},
                                              {"%sn", type ? type->GetShortName(user) : std::string()},
                                              {"%d", type ? type->GetDescription(user) : std::string()},
                                              {"%i", type ? type->GetIconTextCode() : std::string()},
                                              {"%a2", costText(actionCost, "0.00")},
                                              {"%a1", costText(actionCost, "0.0")},
                                              {"%a", costText(actionCost, "0")},
                                              {"%2", costText(moveCost, "0.00")},
                                              {"%1", costText(moveCost, "0.0")},
                                              {"%", costText(moveCost, "0")},
                                          });
}

bool GridCellInfoChoice::ShowsFor(Ref<BattleGridCellComponent> cell) {
    // One matching kind is enough. A cell that is both occupied and marked still shows with
    // showForOccupied off, as long as showForMarked is on. A null cell never qualifies, which
    // makes Show close the box.
    return cell && ((showForEmpty && cell->IsEmpty()) || (showForOccupied && cell->Combatant()) ||
                    (showForMarked && cell->MarkedForCombatant()) || (showForGuests && cell->HasGuests()));
}

void GridCellInfoChoice::Show(Ref<Combatant> user, Ref<BattleGridCellComponent> cell) {
    if (!ShowsFor(cell)) {
        Close();
        return;
    }
    // Both must be set before the plain Show runs, because it takes no arguments and reads the
    // cell and the user from these fields.
    combatant = user;
    gridCell = cell;
    Show();
}

void GridCellInfoChoice::Show() {
    const int language = CurrentLanguage();
    // The codes are filled in here once, so a later change of language, costs or occupant appears
    // only after the next Show.
    const std::string text = CellInfoReplace(infoText.GetOr(language), gridCell, combatant);
    const std::string name = useTitle ? CellInfoReplace(title.GetOr(language), gridCell, combatant) : std::string();
    // The reference outlives the box's closing, so a null test alone is not enough. A box that is
    // already on its way out is not reused; a new one takes its place.
    if (!box || box->IsClosing() || box->IsClosed()) {
        box = Qarn::GUIBoxes()->Create(guiBoxID);
        box->controlable = false;
        // Applied before InitIn, so that a box whose toggle is off is hidden from the start.
        UpdateVisibility();
        box->SetContent(Make<DialogueContent>(text, name, std::nullopt, this));
        box->InitIn();
    } else {
        UpdateVisibility();
        if (auto dialogue = As<DialogueContent>(box->Content())) {
            dialogue->Update(text, name, std::nullopt, 0, nullptr, /*resetScroll=*/true);
        }
    }
    // Set again on each Show, because an open box that is reused must move to the new cell's
    // object. With no cell there is nothing to place it at.
    if (atCellObject && gridCell) {
        box->SetBaseOffset(positionOffset);
        box->SetAtObject(TransformHelper::GetChildObject(childName, gridCell->Object()));
    }
}

void GridCellInfoChoice::Close() {
    // This only starts the closing. The cell and the user stay set until Closed is called for this
    // box.
    if (GUIBox::IsActive(box)) {
        box->InitOut();
    }
}

void GridCellInfoChoice::Closed(Ref<GUIBox> origin) {
    // If Show has already replaced a closing box, the old one no longer matches here, and its
    // report cannot wipe the cell and user that the new box is showing.
    if (origin == box) {
        combatant = {};
        gridCell = {};
    }
}

void GridCellInfoChoice::TickToggle() {
    toggleKey->GetToggleState(toggleState);
    // Runs even when the toggle did not change, because the cursor may have moved onto or off a
    // box since the last call.
    UpdateVisibility();
}

void GridCellInfoChoice::UpdateVisibility() {
    if (box) {
        // With uiHidesBox on, the cursor over a box hides this one even while the toggle is on;
        // with it off, only the toggle counts.
        box->SetHidden(!toggleState || (uiHidesBox && Qarn::GUI()->IsCursorOver()));
    }
}

}  // namespace QarnFramework

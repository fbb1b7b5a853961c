/*
 * Drives a dialogue box from tick to close: each tick refreshes content, typing, circle and icon,
 * then reads keys and axes, while clicks, hovering, drags and drops arrive through their own
 * calls. Keyboard steps, paging, stick angles and pointer hits all end in SetSelection, which is
 * the one place here that stores a new selection and tells the buttons and the controlInterface
 * about it. Accepting runs through OkPressed, which may use the press up on unfinished text before
 * a choice is reported. The calls work on shared state such as selection, scroll, the circle flag
 * and the placed choice count, so their order within a tick matters.
 */
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/scene/time.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/core/helpers/input_helper.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/game/control/input_key.h"
#include "framework/game/control/key_controls.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_controls.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/choice_icon_settings.h"
#include "framework/gui/choices/choice_position_setting.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/pointer/drag_info.h"
#include "framework/gui/retained/ui_choice_button_component.h"
#include "framework/gui/text/multi_content.h"
#include "framework/hud/combatant/combatant_hud_wrapper.h"
#include "framework/hud/core/hud_wrapper.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/menu/core/combatant_menu_part.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {

namespace {

// Taken from AxisRepeat instead of being written out again, so a change there moves the thresholds
// used here as well.
constexpr float kDialogueDeadZone = AxisRepeat::kDeadZone;

// An axis resting exactly on the threshold does not count as pushed.
bool DialogueAxisPushed(float axis) {
    return axis < -kDialogueDeadZone || axis > kDialogueDeadZone;
}

// Callers hand in SelectedChoice() unchecked, so a missing choice or one without a button
// component is simply passed over.
void TellDialogueButton(Ref<ChoiceContent> shown, void (UIChoiceButtonComponent::*tell)()) {
    if (shown && shown->choiceButtonComponent) {
        (*shown->choiceButtonComponent.*tell)();
    }
}

bool DialogueHasEventSystem() {
    return Qarn::GUI()->IsNewUI() && Qarn::GUI()->EventSystem();
}

}  // namespace

// The tick.

void DialogueContent::Tick() {
    GUIBoxContent::Tick();
    if (!box) {
        return;
    }
    // CheckTickUpdate stands first so that it runs even when markUpdate is already set. The mark
    // is cleared before the rebuild, so a mark set during SetNewContent survives until the next
    // tick.
    if (CheckTickUpdate() || markUpdate) {
        markUpdate = false;
        SetNewContent(true);
    }
    TextTypingTick(content);
    TickCircleTurn();
    if (choice) {
        TickSelectionIcon();
    }
    if (Qarn::GUI()->IsNewUI()) {
        // The selected tab is selected again on each tick that gets here, not just when the tab
        // changes.
        if (auto tab = tabRow.tabs.GetOr(tabsSelection, {}); tab && tab->choiceButtonComponent) {
            tab->choiceButtonComponent->Select();
        }
    }
    auto settings = box->Settings();
    // Evaluated after TickCircleTurn, which clears the flag when the turn ends, so a blocking turn
    // gives input back in the same tick in which it finishes.
    const bool blockedByTurn =
        circleInterpolation && settings->circleInterpolation && settings->circleInterpolation->block;
    if (blockedByTurn || IsInterfaceTick() || !box->Controlable()) {
        return;
    }
    auto controls = box->Controls();
    if (ChoicesEnabled()) {
        if (controls->AcceptKey()->GetButton()) {
            OkPressed(/*fireOnClick=*/true);
        } else if (HasChoices()) {
            ReadChoiceAxes();
        }
    }
    if (controls->CancelKey()->GetButton()) {
        CancelPressed(/*fireOnClick=*/true);
        return;
    }
    // The vertical axis may scroll the text only while no enabled choices need it for moving the
    // selection and no separate scroll axis is in use.
    if (controls->useScrollAxis || (HasChoices() && ChoicesEnabled())) {
        return;
    }
    const float axis = controls->VerticalKey()->GetAxis();
    if (DialogueAxisPushed(axis)) {
        // Pushing up lowers scroll.y: an axis of 0.5 with a scroll speed of 10 takes 5 off.
        scroll.y -= axis * box->ScrollSpeed();
    }
}

void DialogueContent::TickCircleTurn() {
    if (!circleInterpolation) {
        return;
    }
    auto settings = box->Settings();
    // Tick() returning true ends the turn. The placement below still runs in that tick, so the
    // choices reach their final offset instead of stopping one step short.
    if (!settings->circleInterpolation || settings->circleInterpolation->Tick()) {
        circleInterpolation = false;
    }
    if (settings->circleInterpolation) {
        PlaceOnCircle(settings->circleInterpolation->Offset());
    }
}

// Lays the choices out from firstAngle, one angleOffset apart. With firstAngle 180 and an offset
// of 90, the first three land at 180, 90 and 0, or at 180, 270 and 360 when the circle is inverse.
void DialogueContent::PlaceOnCircle(float firstAngle) {
    auto settings = box->Settings();
    int k = 0;
    for (auto shown : *choice) {
        // A choice with its own position takes no slot, so k counts circle slots and can lag
        // behind the choice index.
        if (shown->CustomPosition()) {
            continue;
        }
        const float turn = angleOffset * static_cast<float>(k);
        shown->SetPosition(
            VectorHelper::CirclePosition(circlePosition, settings->circleRadius,
                                         settings->circleInverse ? firstAngle + turn : firstAngle - turn),
            settings->circleChoiceAnchor);
        k++;
    }
}

void DialogueContent::TickSelectionIcon() {
    auto icon = box->ChoiceIcon();
    auto selected = SelectedChoice();
    // disabledChoiceIcon keeps the icon running even when the choices are disabled or the box
    // can't be controlled; otherwise both conditions must hold or the icon object is hidden.
    if (selected && (disabledChoiceIcon || (ChoicesEnabled() && box->Controlable()))) {
        icon->Tick(QarnCore::Instance()->GUITimeDelta(), iconFadingBack, iconFadePos, iconTime);
        if (Qarn::GUI()->IsNewUI() && choiceIconObject && !NewContent()) {
            icon->SetObjectPosition(choiceIconObject, iconFadePos, selected->buttonBounds, contentBounds, scroll.y,
                                    box->Focused());
        }
    } else if (choiceIconObject) {
        choiceIconObject->Object()->SetActive(false);
    }
    // A box that can't take focus gets its first highlight from here, as soon as it is
    // controllable. The flag is set before the routine starts so that later ticks don't start it
    // again.
    if (Qarn::GUI()->IsNewUI() && !newUIFirstHighlight && !box->focusable && box->Controlable()) {
        newUIFirstHighlight = true;
        Qarn::StartRoutine(NewUIFirstHighlight());
    }
}

// Reads just the axes the layout can use, then makes at most one selection move per due repeat. An
// axis that is not read stays 0 and counts as resting.
void DialogueContent::ReadChoiceAxes() {
    auto settings = box->Settings();
    auto controls = box->Controls();
    float vertical = 0;
    float horizontal = 0;
    const bool rowsFirst = settings->columnFill == ColumnFill::Horizontal;
    // Choices on a circle or at custom positions have no rows and columns to judge by, so both
    // axes are read.
    if (settings->choiceMode == ChoiceButtonMode::Circle || placedChoiceCount > 0) {
        vertical = controls->VerticalKey()->GetAxis();
        horizontal = controls->HorizontalKey()->GetAxis();
    } else if (settings->choiceMode == ChoiceButtonMode::List) {
        // maxCol is the length of a line and colCount the number of lines, with lines being rows
        // when filling horizontally. A single row of three has maxCol 3 and colCount 1, so the
        // vertical axis is ignored and just the horizontal one steps.
        if ((rowsFirst ? colCount : maxCol) >= 2) {
            vertical = controls->VerticalKey()->GetAxis();
        }
        if ((rowsFirst ? maxCol : colCount) >= 2) {
            horizontal = controls->HorizontalKey()->GetAxis();
        }
    }
    // Resting axes must be reported before IsDue is asked, because the early return below would
    // otherwise skip the report.
    repeat.ReleaseIfResting(horizontal, vertical);
    if (!repeat.IsDue()) {
        return;
    }
    if (Qarn::GUI()->IsNewUI() && !newUIFirstHighlight) {
        newUIFirstHighlight = true;
        Qarn::StartRoutine(NewUIFirstHighlight());
    }
    // A circle that rotates to its selection is stepped like a list, even when radial selection is
    // switched on.
    const bool radial = settings->choiceMode == ChoiceButtonMode::Circle && settings->circleRadialSelection &&
                        !settings->circleRotateSelection;
    if (radial) {
        SelectRadially(vertical, horizontal);
    } else {
        StepSelection(vertical, horizontal);
    }
}

// Makes one move per call, with the vertical axis going first: a diagonal push moves vertically
// and ignores the horizontal part. Down and right step forward, up and left step back. The paging
// control is looked at only when neither axis is pushed.
void DialogueContent::StepSelection(float vertical, float horizontal) {
    auto controls = box->Controls();
    // The cursor sound plays before the step and doesn't depend on it, so it is also heard when
    // the selection stays where it is.
    auto step = [&](void (DialogueContent::*change)(int), int add) {
        box->Audio()->PlayCursorMove();
        (this->*change)(add);
        SetChoiceTimeout();
    };
    if (vertical < -kDialogueDeadZone) {
        step(&DialogueContent::ChangeSelectionVertical, 1);
    } else if (vertical > kDialogueDeadZone) {
        step(&DialogueContent::ChangeSelectionVertical, -1);
    } else if (horizontal > kDialogueDeadZone) {
        step(&DialogueContent::ChangeSelectionHorizontal, 1);
    } else if (horizontal < -kDialogueDeadZone) {
        step(&DialogueContent::ChangeSelectionHorizontal, -1);
    } else if (controls->useChoiceScroll && controls->choiceScroll && controls->choiceScroll->HasInput()) {
        const float pages = controls->choiceScroll->GetAxis(/*negatePlusMinus=*/false);
        if (pages >= kDialogueDeadZone) {
            PageChoices(/*up=*/true);
        } else if (pages <= -kDialogueDeadZone) {
            PageChoices(/*up=*/false);
        }
    }
}

// Points straight at a choice instead of stepping. It doesn't arm the repeat, so the selection can
// follow the stick without the pause that StepSelection puts between moves.
void DialogueContent::SelectRadially(float vertical, float horizontal) {
    // A zero angleOffset would be the divisor below.
    if (angleOffset == 0 || (!DialogueAxisPushed(vertical) && !DialogueAxisPushed(horizontal))) {
        return;
    }
    auto settings = box->Settings();
    const float angle = InputHelper::JoystickToAngle(horizontal, vertical, settings->circleFirstOffset);
    // Rounds to the nearest slot. With six choices 60 degrees apart, an angle of 130 gives slot 2,
    // while 350 rounds to 6, which is past the end and becomes slot 0. A negative step wraps to
    // the last slot.
    const int step = RoundToInt(angle / angleOffset);
    const int onCircle = ChoiceCount() - placedChoiceCount;
    int index = step < 0 ? onCircle - 1 : (step < onCircle ? step : 0);
    if (placedChoiceCount > 0 && index >= 0) {
        int placed = 0;
        for (int i = 0; i <= index && i < ChoiceCount(); i++) {
            placed += (*choice)[i]->CustomPosition() ? 1 : 0;
        }
        index += placed;
    }
    if (index != selection) {
        box->Audio()->PlayCursorMove();
        SetSelection(index);
    }
}

// Jumps to the nearest choice beyond the visible area, or to the first or last choice if there is
// none, and scrolls a page along with it. Needs at least one choice and a set choiceScroll, both
// of which its callers check.
void DialogueContent::PageChoices(bool up) {
    auto scrollControl = box->Controls()->choiceScroll;
    int target = up ? 0 : ChoiceCount() - 1;
    if (up) {
        for (int i = selection - 1; i >= 0; i--) {
            // Searching outwards from the selection finds the closest button whose top edge is cut
            // off or above the view.
            if ((*choice)[i]->buttonBounds.y < scroll.y) {
                target = i;
                break;
            }
        }
    } else {
        for (int i = selection + 1; i < ChoiceCount(); i++) {
            if ((*choice)[i]->buttonBounds.YMax() > scroll.y + contentBounds.height) {
                target = i;
                break;
            }
        }
    }
    // Must come before scroll.y is set below, because SetSelection runs UpdateScrollPosition and
    // the page position is meant to have the last word.
    SetSelection(target);
    SetChoiceTimeout();
    if (scrollControl->useAxis) {
        box->Audio()->PlayCursorMove();
    }
    const Rect button = (*choice)[target]->buttonBounds;
    // Paging up puts the target at the bottom edge of the view, paging down puts it at the top. In
    // a view 100 high, a target spanning 180 to 200 scrolls to 100 when paging up.
    if (up) {
        scroll.y = std::max(0.0f, button.YMax() - contentBounds.height);
    } else {
        scroll.y = button.y;
        const float last = (*choice)[ChoiceCount() - 1]->buttonBounds.YMax();
        // Stops at the end of the list: with the last button ending at 350 and a view of 100, a
        // target at 300 scrolls to 250 instead.
        if (scroll.y + contentBounds.height > last) {
            scroll.y = last - contentBounds.height;
        }
    }
    if (scrollContentTransform) {
        scrollContentTransform->anchoredPosition = scroll;
    }
}

// Selection steps.

bool DialogueContent::RowsFirst() const {
    return box && box->Settings()->columnFill == ColumnFill::Horizontal;
}

// When filling by rows, moving down means skipping a whole row: with three choices per row, index
// 1 goes to 4. When filling by columns, the vertical neighbour is the next index, and the
// horizontal method does the skipping.
void DialogueContent::ChangeSelectionVertical(int add) {
    ChangeSelection(RowsFirst() ? add * maxCol : add);
}

void DialogueContent::ChangeSelectionHorizontal(int add) {
    ChangeSelection(RowsFirst() ? add : add * maxCol);
}

// Leaves wrapping and grid edges to StepInGrid. A result equal to the old selection is fine, as
// SetSelection handles it.
void DialogueContent::ChangeSelection(int add) {
    if (maxCol < 1 || !HasChoices()) {
        return;
    }
    SetSelection(StepInGrid(selection, add, ChoiceCount(), maxCol, colCount, box->Settings()->loop));
}

void DialogueContent::SetChoiceTimeout() {
    repeat.Arm();
}

// Moves the selection in a fixed order: everything that concerns the old choice happens while
// selection still holds its index, then the new index is stored, and scroll, portrait and buttons
// follow it. The controlInterface is told last, when all of that is done.
void DialogueContent::SetSelection(int value) {
    // A repeated or out-of-range value changes nothing, but the controlInterface still gets the
    // current selection reported.
    if (value == selection || value < 0 || value >= ChoiceCount()) {
        if (controlInterface) {
            controlInterface->SelectionChanged(selection, box);
        }
        return;
    }
    UpdateSelectedPosition(/*add=*/false);
    auto settings = box->Settings();
    // Must run before selection is overwritten, since TurnCircleTo uses the old index as the start
    // of the turn. A choice with its own position isn't on the circle, so it causes no turn.
    if (settings->choiceMode == ChoiceButtonMode::Circle && settings->circleRotateSelection &&
        !(*choice)[value]->CustomPosition()) {
        TurnCircleTo(value);
    }
    if (DialogueHasEventSystem()) {
        TellDialogueButton(SelectedChoice(), &UIChoiceButtonComponent::Deselected);
    }
    selection = value;
    UpdateScrollPosition();
    UpdateSelectedPosition(/*add=*/true);
    UpdatePortrait();
    if (DialogueHasEventSystem()) {
        TellDialogueButton(SelectedChoice(), &UIChoiceButtonComponent::Select);
        TellDialogueButton(SelectedChoice(), &UIChoiceButtonComponent::Selected);
    }
    if (controlInterface) {
        controlInterface->SelectionChanged(selection, box);
    }
}

// Converts a choice index to its slot on the circle by leaving out custom-positioned choices
// before it: if just choice 1 is placed, index 3 is slot 2.
int DialogueContent::CircleIndex(int index) const {
    int placedBefore = 0;
    for (int i = 0; i < index && i < ChoiceCount(); i++) {
        if ((*choice)[i]->CustomPosition()) {
            placedBefore++;
        }
    }
    return index - placedBefore;
}

// Rotates the circle so that the choice at value ends up at the start angle. PlaceOnCircle takes
// the angle of slot 0, so that angle is start moved on by one step per slot of the target.
void DialogueContent::TurnCircleTo(int value) {
    auto settings = box->Settings();
    const int target = CircleIndex(value);
    const float step = angleOffset;
    const float start = 180 - settings->circleFirstOffset;
    if (!settings->circleInterpolate || !settings->circleInterpolation) {
        // With start 180, a step of 60 and target slot 2, slot 0 goes to 300 and slot 2 to 300 -
        // 120 = 180.
        PlaceOnCircle(settings->circleInverse ? start - step * target : start + step * target);
        return;
    }
    int from = CircleIndex(selection);
    // A placed choice has no slot, so CircleIndex gives it that of the next circle choice. Going
    // forward from placed choice 1 to choice 2 would then be slot 1 to slot 1, a turn of nothing;
    // stepping back to slot 0 makes it one step.
    if (auto current = SelectedChoice(); current && selection < value && current->CustomPosition()) {
        from--;
    }
    const int onCircle = ChoiceCount() - placedChoiceCount;
    const float span = settings->circleDegree;
    const float gap = 360 - span;
    float distance = step * static_cast<float>(target - from);
    // Goes round the end when that takes fewer slots. On a full circle of six with 60 degree
    // steps, slot 5 to 0 is +60 instead of -300. On a partial arc, one of the steps is the empty
    // gap: five choices over 180 degrees, slot 4 to 0, turn by the 180 degree gap.
    if (target < from && onCircle + target - from < from - target) {
        distance = span >= 360 ? step * static_cast<float>(onCircle + target - from)
                               : step * static_cast<float>(onCircle + target - from - 1) + gap;
    } else if (target > from && onCircle + from - target < target - from) {
        distance = span >= 360 ? step * static_cast<float>(target - from - onCircle)
                               : step * static_cast<float>(target - from - onCircle + 1) - gap;
    }
    // An inverse circle is laid out in the other direction, so both the slot offset and the
    // distance change sign.
    if (settings->circleInverse) {
        settings->circleInterpolation->Start(start - step * from, -distance);
    } else {
        settings->circleInterpolation->Start(start + step * from, distance);
    }
    // From here on TickCircleTurn moves the choices, until the interpolation reports its end.
    circleInterpolation = true;
}

// Accept and cancel.

void DialogueContent::ResetInputAxes() {
    // Without a box there is no setting to ask, and true is passed.
    Qarn::InputKeys()->ResetInputAxes(!box || box->Settings()->resetEngineInput);
}

// Handles an accept from a key or, with fireOnClick false, from ChoiceClicked. The click handler
// and the button's Accepted go out first; then the press is either used up by the text or reported
// through ChoiceSelected, never both.
void DialogueContent::OkPressed(bool fireOnClick) {
    ResetInputAxes();
    if (!box || !controlInterface) {
        return;
    }
    // If there are choices, an active one must be selected. Otherwise the fail sound plays and the
    // unchanged selection is reported again.
    if (HasChoices() && !(SelectedChoice() && SelectedChoice()->Active())) {
        box->Audio()->PlayFail();
        controlInterface->SelectionChanged(selection, box);
        return;
    }
    box->Audio()->PlayAccept();
    if (fireOnClick) {
        if (HasChoices()) {
            SelectedChoice()->FireOnClick();
        } else if (ok) {
            ok->FireOnClick();
        }
    }
    if (DialogueHasEventSystem()) {
        TellDialogueButton(SelectedChoice(), &UIChoiceButtonComponent::Accepted);
    }
    if (FinishTypingOrTurnPage()) {
        return;
    }
    controlInterface->ChoiceSelected(selection, box);
}

// Returns true when the press was used up by the text, either to finish typing or to go on to the
// remaining text. One press does one of these, so text that is still typing and has more to follow
// takes two.
bool DialogueContent::FinishTypingOrTurnPage() {
    if (typing.isTyping) {
        typing.isTyping = false;
        if (Qarn::GUI()->IsNewUI() && content) {
            content->NewUIFullTyped();
        }
        TextTypingFinished();
        return true;
    }
    // Remaining text is turned to only when there are no choices; with choices, the press goes on
    // to accept one.
    if (content && !content->remainingText.empty() && !HasChoices()) {
        text = content->remainingText;
        if (data) {
            // The display update is unregistered while data is still at hand, since the reference
            // is dropped right after and the next text builds its content anew.
            data->UnregisterDisplayUpdate(QARN_BIND(this, Recalculate));
            data = {};
        }
        SetNewContent(true);
        return true;
    }
    return false;
}

// Lets a caller advance the text without accepting anything: no sound, no click handler and no
// ChoiceSelected. False means that the press had nothing to finish or turn, or that the selected
// choice can't be accepted.
bool DialogueContent::ExternalOk() {
    if (!box || !controlInterface) {
        return false;
    }
    if (HasChoices() && !(SelectedChoice() && SelectedChoice()->Active())) {
        return false;
    }
    return FinishTypingOrTurnPage();
}

void DialogueContent::CancelPressed(bool fireOnClick) {
    ResetInputAxes();
    if (!controlInterface) {
        return;
    }
    // The cancel button's own handler runs before the controlInterface hears of the cancel.
    if (fireOnClick && cancel) {
        cancel->FireOnClick();
    }
    controlInterface->Canceled(box);
}

// Buttons of the retained interface.

void DialogueContent::ChoiceClicked(int index) {
    if (!HasChoices() || index < 0 || index >= ChoiceCount() || !ChoicesEnabled()) {
        return;
    }
    auto settings = box->Settings();
    // Decides whether a click merely moves the selection. With selectFirst and choice 0 selected,
    // a first click on choice 2 selects it and a second one accepts it.
    const bool onlySelects = settings->choiceNoClickAccept || !box->Controls()->CheckClickAccept() ||
                             (*choice)[index]->clickCount >= 1 || (settings->selectFirst && index != selection);
    if (onlySelects) {
        if (index != selection) {
            box->Audio()->PlayCursorMove();
            SetSelection(index);
        }
        return;
    }
    SetSelection(index);
    // Passes false so that accepting doesn't fire the choice's click handler from here.
    OkPressed(/*fireOnClick=*/false);
}

void DialogueContent::TabClicked(int index) {
    if (tabRow.tabs.IsEmpty() || !ChoicesEnabled()) {
        return;
    }
    if (index >= 0 && index < tabRow.tabs.Count()) {
        SelectTab(index, /*reportAgain=*/false);
        return;
    }
    if (!tabRow.scrollButtons) {
        return;
    }
    // Negative indices stand for the scroll arrows: -2 moves towards later tabs, -1 towards
    // earlier ones.
    if (index == -2) {
        ScrollTabs(/*toRight=*/true);
    } else if (index == -1) {
        ScrollTabs(/*toRight=*/false);
    }
}

// Expects a valid index, which TabClicked checks. The accept sound comes before the test for the
// current tab, so clicking that tab is heard but not reported unless reportAgain is set.
void DialogueContent::SelectTab(int index, bool reportAgain) {
    auto tab = tabRow.tabs[index];
    if (!tab->Active()) {
        box->Audio()->PlayFail();
        return;
    }
    box->Audio()->PlayAccept();
    if (index == tabsSelection && !reportAgain) {
        return;
    }
    tabsSelection = index;
    if (auto tabChoice = As<ITabChoice>(controlInterface)) {
        tabChoice->TabChanged(tabsSelection, box);
    }
}

// Scrolls by one whole tab, with scrollOffset being the first tab in view. The check at the top
// keeps the offset between 0 and the last index, so the lookups below stay in range.
void DialogueContent::ScrollTabs(bool toRight) {
    if (toRight ? tabRow.scrollOffset >= tabRow.tabs.Count() - 1 : tabRow.scrollOffset <= 0) {
        return;
    }
    box->Audio()->PlayCursorMove();
    float moved = 0;
    if (toRight) {
        // The width is that of the tab leaving or re-entering the view, which is why the offset
        // changes after the lookup here and before it in the other branch. With a first tab 80
        // wide, scrolling right moves the row by -80 and scrolling back by +80.
        moved = -tabRow.tabs[tabRow.scrollOffset]->buttonBounds.width;
        tabRow.scrollOffset++;
    } else {
        tabRow.scrollOffset--;
        moved = tabRow.tabs[tabRow.scrollOffset]->buttonBounds.width;
    }
    // The hit-test bounds and the visible row must move by the same amount, or clicks and tooltips
    // would miss the tabs.
    tabRow.bounds.x += moved;
    if (tabsRect) {
        tabsRect->anchoredPosition.x += moved;
    }
    if (tabRow.leftArrow) {
        tabRow.leftArrow->SetActive(tabRow.scrollOffset > 0);
    }
    if (tabRow.rightArrow) {
        tabRow.rightArrow->SetActive(tabRow.scrollOffset < tabRow.tabs.Count() - 1);
    }
}

// The pointer.

bool DialogueContent::CheckClick(Vector2 position, float releasedAfter, bool& clickConsumed, bool& /*toForeground*/) {
    if (!box || !controlInterface || box->IsClosing()) {
        return false;
    }
    // Converts position in place, so everything after this works in box coordinates.
    GetInBoxPosition(position);
    if (data && data->CheckClick(position, releasedAfter, clickConsumed)) {
        return true;
    }
    // True does not mean that a choice was hit: the box also answers true for a click beside its
    // choices or without any.
    if (!HasChoices()) {
        return true;
    }
    auto settings = box->Settings();
    for (int i = 0; i < ChoiceCount(); i++) {
        auto shown = (*choice)[i];
        if (!shown->buttonBounds.Contains(position)) {
            continue;
        }
        // An inactive choice is still selected by a click. The fail sound plays if this click
        // would have been an accept; with selectFirst and another choice selected, it counts as a
        // move and sounds like one.
        if (Qarn::GUI()->IsNewUI() && !shown->Active()) {
            if (!settings->selectFirst || i == selection) {
                box->Audio()->PlayFail();
            } else {
                box->Audio()->PlayCursorMove();
            }
            SetSelection(i);
        }
        if (shown->CheckClick(position, releasedAfter, clickConsumed)) {
            break;
        }
    }
    return true;
}

bool DialogueContent::MouseOverSelection(Vector2 position) {
    // InContentBounds gets the position as it came in, so it has to be tested before
    // GetInBoxPosition converts it.
    if (!box || box->Settings()->choiceBlockMouseOver || !HasChoices() || !controlInterface ||
        Is<Menu::Parts::CombatantMenuPart>(controlInterface) || box->IsClosing() || !InContentBounds(position)) {
        return false;
    }
    GetInBoxPosition(position);
    for (int i = 0; i < ChoiceCount(); i++) {
        if (i != selection && (*choice)[i]->buttonBounds.Contains(position)) {
            box->Audio()->PlayCursorMove();
            SetSelection(i);
        }
    }
    return true;
}

Ref<DragInfo> DialogueContent::MakeDrag(Ref<Managed> dragged, int index) {
    return Make<DragInfo>(dragged, box, index);
}

// Finds what a press at this position would drag. A controllable box gives out the choice itself
// for a real drag and a copy for mere sorting; a box that isn't controllable allows just sorting.
Ref<DragInfo> DialogueContent::GetDragOnPosition(Vector2 position) {
    if (!box) {
        return {};
    }
    const bool setSelection = Qarn::GUI()->Settings()->dragSetSelection;
    auto settings = box->Settings();
    const bool controllable = box->Controlable();
    if (!controllable && !allowChoiceDragSort) {
        return {};
    }
    if (controllable) {
        bool focusing = false;
        // A press may focus the box and start a drag at once. The focus is checked again
        // afterwards, so a box that didn't get it gives no drag, and SetUnfocusedClick is called
        // only once focus and choices are certain.
        if (!box->Focused() && Qarn::GUI()->Settings()->focusLeftClick) {
            box->SetFocus();
            focusing = true;
        }
        if (!box->Focused() || !HasChoices()) {
            return {};
        }
        if (focusing) {
            box->SetUnfocusedClick(true);
        }
    } else if (!HasChoices()) {
        return {};
    }
    GetInBoxPosition(position);
    for (int i = 0; i < ChoiceCount(); i++) {
        auto shown = (*choice)[i];
        if (!shown->buttonBounds.Contains(position) || (!controllable && shown->noDragSort)) {
            continue;
        }
        // Pressing an unselected choice starts no drag here, but with dragSetSelection it becomes
        // the selection, so a later press can drag it.
        if (settings->dragOnlySelected && i != selection) {
            if (setSelection) {
                SetSelection(i);
            }
            continue;
        }
        if (!controllable) {
            if (setSelection) {
                SetSelection(i);
            }
            return MakeDrag(shown->GetCopy(), i);
        }
        if ((shown->Active() || shown->dragInactive) && (shown->isDragable || shown->clickCount >= 1)) {
            if (setSelection) {
                SetSelection(i);
            }
            return MakeDrag(shown, i);
        }
        if (allowChoiceDragSort && !shown->noDragSort) {
            return MakeDrag(shown->GetCopy(), i);
        }
    }
    return {};
}

// Offers the drop to one taker after another: the base class, sorting, the controlInterface, the
// combatant of a choice and finally the data content. The first to settle it decides the result.
bool DialogueContent::CheckDrop(Ref<DragInfo> drag, Vector2 position, GUIBoxAudioType& playDropAudio) {
    if (!GUIBoxContent::CheckDrop(drag, position, playDropAudio)) {
        return false;
    }
    GetInBoxPosition(position);
    const bool setSelection = Qarn::GUI()->Settings()->dropSetSelection;
    if (DropSorts(drag, position, setSelection)) {
        return true;
    }
    if (auto dropTarget = As<IChoiceDrop>(controlInterface)) {
        if (const int index = ActiveChoiceAt(position); index >= 0) {
            dropTarget->ChoiceDropped(index, box, drag, playDropAudio);
            if (setSelection) {
                SetSelection(index);
            }
            return true;
        }
        // -1 reports a drop on the box that hit no active choice. The drop isn't finished by that
        // and goes on to the checks below.
        dropTarget->ChoiceDropped(-1, box, drag, playDropAudio);
    }
    auto origin = drag->Origin();
    if (HasChoices() && origin) {
        if (const int index = ActiveChoiceAt(position); index >= 0) {
            auto combatant = GetChoiceCombatant(index);
            // False when the choice has no combatant or the drag's origin turns the drop down.
            return combatant && origin->DroppedOnCombatant(combatant, drag);
        }
    }
    if (!data || data->CheckDrop(drag, position) || !origin) {
        return true;
    }
    if (auto wrapper = As<CombatantHUDWrapper>(data)) {
        return wrapper->Combatant() && origin->DroppedOnCombatant(wrapper->Combatant(), drag);
    }
    return true;
}

// Moves a dragged choice to the place of the nearest sortable one, measured to button centres, so
// a drop in the gap between two buttons still sorts.
bool DialogueContent::DropSorts(Ref<DragInfo> drag, Vector2 position, bool setSelection) {
    Ref<ChoiceContent> dragged;
    auto sorter = As<IChoiceDragSort>(controlInterface);
    // The order of the tests matters: IsChoiceContent fills dragged, which the noDragSort test
    // then reads.
    if (!(drag->BoxOrigin() == box) || !allowChoiceDragSort || !sorter || !drag->IsChoiceContent(dragged) ||
        dragged->noDragSort || !HasChoices()) {
        return false;
    }
    int nearest = -1;
    float nearestDistance = 0;
    for (int i = 0; i < ChoiceCount(); i++) {
        auto shown = (*choice)[i];
        if (shown->noDragSort) {
            continue;
        }
        const float distance = Vector2::Distance(shown->buttonBounds.Center(), position);
        if (nearest < 0 || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    // Dropping a choice nearest to its own place isn't a sort, so the drop is left to the other
    // takers.
    if (nearest < 0 || nearest == drag->Index()) {
        return false;
    }
    sorter->ChoiceDragSort(box, drag->Index(), nearest);
    if (!setSelection) {
        return false;
    }
    SetSelection(nearest);
    return true;
}

// Gives the first active choice under the position, or -1; inactive choices are passed over even
// when hit.
int DialogueContent::ActiveChoiceAt(Vector2 position) const {
    for (int i = 0; i < ChoiceCount(); i++) {
        auto shown = (*choice)[i];
        if (shown->Active() && shown->buttonBounds.Contains(position)) {
            return i;
        }
    }
    return -1;
}

// Tooltips.

Ref<IContentSimple> DialogueContent::GetTooltip(Vector2 position) {
    if (!box || box->IsClosing()) {
        return {};
    }
    // Tabs are tested with the position as it came in, before it is converted for the content and
    // the choices.
    if (!tabRow.tabs.IsEmpty()) {
        if (auto tip = GetTabTooltip(position, tabRow)) {
            return tip;
        }
    }
    GetInBoxPosition(position);
    if (data) {
        if (auto tip = data->GetTooltip(position)) {
            return tip;
        }
    }
    for (int i = 0; i < ChoiceCount(); i++) {
        auto shown = (*choice)[i];
        if (!shown->isTooltip || !shown->Data() || !shown->buttonBounds.Contains(position)) {
            continue;
        }
        // A shortcut's preview goes before the tooltip of the choice's own data, which is asked
        // only when there is no preview.
        if (auto preview = ShortcutPreview(shown, /*isTooltip=*/shown->isTooltip)) {
            return preview;
        }
        // Converted in a copy, because the next choices in the loop still need the position in box
        // coordinates.
        Vector2 inButton = position;
        shown->GetInButtonPosition(inButton);
        if (auto tip = shown->Data()->GetTooltip(inButton)) {
            return tip;
        }
    }
    return {};
}

Ref<IContentSimple> DialogueContent::GetSelectedTooltip() {
    auto selected = SelectedChoice();
    return selected && selected->isTooltip ? ShortcutPreview(selected, /*isTooltip=*/true) : Ref<IContentSimple>();
}

// Empty when the choice's data isn't a shortcut wrapper, which lets GetTooltip fall back to the
// data's own tooltip.
Ref<IContentSimple> DialogueContent::ShortcutPreview(Ref<ChoiceContent> shown, bool isTooltip) {
    auto wrapper = As<ShortcutHUDWrapper>(shown->Data());
    if (!wrapper) {
        return {};
    }
    return Make<PreviewSelection>(wrapper->User(), std::nullopt, As<IPreviewable>(wrapper->Shortcut()), isTooltip, box);
}

// Focus and closing.

void DialogueContent::FocusGained() {
    if (Qarn::GUI()->IsNewUI()) {
        auto selected = SelectedChoice();
        if (selected && selected->buttonTransform && Qarn::GUI()->EventSystem()) {
            // Unlike the tick, this doesn't look at the flag first, so the highlight routine
            // starts again each time the box gains focus with a selected button.
            newUIFirstHighlight = true;
            Qarn::StartRoutine(NewUIFirstHighlight());
        }
    }
    GUIBoxContent::FocusGained();
}

void DialogueContent::StartClosing() {
    if (DialogueHasEventSystem()) {
        TellDialogueButton(SelectedChoice(), &UIChoiceButtonComponent::Deselected);
    }
}

void DialogueContent::Closed() {
    // Update registrations are removed before the base class closes the content.
    UnregisterUpdates();
    GUIBoxContent::Closed();
}

}  // namespace QarnFramework

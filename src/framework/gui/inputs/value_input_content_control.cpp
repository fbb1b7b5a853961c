/*
 * Handles the menu keys and the pointer for a box of value inputs. `Tick` advances the animations,
 * then lets `KeyTick` read the accept key and the axes, and then looks at cancel. Selection
 * changes go through `SetSelection`, which keeps the offset, circle, scroll position and event
 * system in step and informs the controller. Value changes go through `ValueInputChanged`, except
 * that an input taking the accept key is reported straight from `KeyTick`. Whether the box closes
 * is left to the controller.
 */
#include "engine/gui/retained/pointer_event_system.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/game/control/input_key.h"
#include "framework/game/control/key_controls.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_controls.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/choice_icon_settings.h"
#include "framework/gui/choices/choice_position_setting.h"
#include "framework/gui/inputs/simple_value_inputs.h"
#include "framework/gui/inputs/value_input_content.h"
#include "framework/gui/text/multi_content.h"
#include "framework/settings/registries/input_keys_settings.h"

// How the player moves between the inputs, changes them, accepts and cancels.

namespace QarnFramework {

// Empty if the controller isn't an `IValueInputChoice`, so callers test the result before using
// it.
Ref<IValueInputChoice> ValueInputContent::ValueInputOwner() const {
    return As<IValueInputChoice>(controlInterface);
}

// Selection.

void ValueInputContent::ChangeSelection(int add) {
    const int count = input.Count();
    // `maxCol` is 0 until the first layout, and there is no grid to step through before that.
    if (maxCol < 1 || count == 0) {
        return;
    }
    SetSelection(StepInGrid(selection, add, count, maxCol, colCount, box->Settings()->loop));
}

// In a grid filled by rows, the input below is a whole line further on: with `maxCol` 3, one step
// down from input 1 aims at input 4. Filled by columns, it is simply the next input.
void ValueInputContent::ChangeSelectionVertical(int add) {
    ChangeSelection(box->Settings()->columnFill == ColumnFill::Horizontal ? add * maxCol : add);
}

// The mirror case: in a grid filled by columns, the neighbour at the side is `maxCol` inputs away.
void ValueInputContent::ChangeSelectionHorizontal(int add) {
    ChangeSelection(box->Settings()->columnFill == ColumnFill::Vertical ? add * maxCol : add);
}

// A value out of range, or equal to the current one, changes nothing, but the controller still
// gets `SelectionChanged`. `selection` is assigned late on purpose: removing the offset and
// starting the circle's turn both need the old value.
void ValueInputContent::SetSelection(int value) {
    if (value != selection && value >= 0 && value < input.Count()) {
        UpdateSelectedPosition(false);
        auto settings = box ? box->Settings() : Ref<GUIBoxSetting>();
        if (settings && settings->choiceMode == ChoiceButtonMode::Circle && settings->circleRotateSelection) {
            if (settings->circleInterpolate && settings->circleInterpolation) {
                StartCircleRotation(value);
            } else {
                PlaceOnCircle(CircleStartAngle(value));
            }
        }
        if (Qarn::GUI()->IsNewUI() && input[value] && input[value]->worldObject) {
            auto events = Qarn::GUI()->EventSystem();
            // Avoids a nested selection while the event system is changing its own.
            if (events && !events->IsChangingSelection()) {
                events->Select(input[value]->worldObject);
            }
        }
        selection = value;
        UpdateScrollPosition();
        UpdateSelectedPosition(true);
    }
    if (controlInterface) {
        controlInterface->SelectionChanged(selection, box);
    }
}

// Turns the shorter way round. With eight inputs 45 degrees apart, going from 7 to 0 takes one
// step of 45 instead of -315. On a part circle the turn crosses the open gap: three inputs on 180
// degrees, from 2 to 0, give 180 + 90 * 0 = 180. The opposite direction uses the same sums with
// the sign reversed.
void ValueInputContent::StartCircleRotation(int value) {
    auto settings = box->Settings();
    const int count = input.Count();
    const float gap = 360 - settings->circleDegree;
    const bool partCircle = settings->circleDegree < 360;
    float turn = angleOffset * static_cast<float>(value - selection);
    if (value < selection && (value - selection + count) < (selection - value)) {
        turn = partCircle ? gap + angleOffset * static_cast<float>(value + count - selection - 1)
                          : angleOffset * static_cast<float>(value + count - selection);
    } else if (value > selection && (selection + count - value) < (value - selection)) {
        turn = partCircle ? angleOffset * static_cast<float>(value - selection - count + 1) - gap
                          : angleOffset * static_cast<float>(value - selection - count);
    }
    // The sign flips on an inverted circle because `CircleStartAngle` subtracts the turn there.
    settings->circleInterpolation->Start(CircleStartAngle(selection), settings->circleInverse ? -turn : turn);
    circleInterpolation = true;
}

// Scrolls just far enough to show the selected input: one at 280 with a height of 30, in a view
// 200 high at scroll 0, moves the scroll to 110. The first input goes back to the very top, so the
// text above it is visible again. A circle that turns by interpolation is left out, as its inputs
// are still moving.
void ValueInputContent::UpdateScrollPosition() {
    auto settings = box ? box->Settings() : Ref<GUIBoxSetting>();
    if (!settings || (settings->choiceMode == ChoiceButtonMode::Circle && settings->circleRotateSelection &&
                      settings->circleInterpolate)) {
        return;
    }
    if (selection == 0) {
        scroll.y = 0;
    } else if (IsValidSelection() && input[selection]) {
        const Rect area = input[selection]->bounds;
        if (area.y < scroll.y) {
            scroll.y = area.y;
        } else if (area.y + area.height > scroll.y + contentBounds.height) {
            scroll.y += area.y + area.height - (scroll.y + contentBounds.height);
        }
    }
    if (Qarn::GUI()->IsNewUI() && scrollContentTransform) {
        scrollContentTransform->anchoredPosition = scroll;
    }
}

void ValueInputContent::SetChoiceTimeout() {
    repeat.Arm();
}

// The tick.

void ValueInputContent::Tick() {
    GUIBoxContent::Tick();
    if (!box) {
        return;
    }
    if (markUpdate) {
        markUpdate = false;
        SetNewContent(true);
    }
    TextTypingTick(content);
    auto settings = box->Settings();
    if (circleInterpolation && settings->circleInterpolation) {
        // The circle is placed after the interpolation has ticked, also in the tick that ends it,
        // so the inputs reach their final angle.
        if (settings->circleInterpolation->Tick()) {
            circleInterpolation = false;
        }
        PlaceOnCircle(settings->circleInterpolation->Offset());
    }
    ChoiceIconTick();
    const bool blockingTurn = circleInterpolation && settings->circleInterpolation->block;
    // Animations above this point run even when the box can't be controlled; the keys below don't.
    if (blockingTurn || IsInterfaceTick() || !box->Controlable()) {
        return;
    }
    if (!box->disableChoice) {
        KeyTick();
    }
    auto controls = box->Controls();
    if (controls->CancelKey()->GetButton()) {
        CancelPressed(true);
        return;
    }
    // With no inputs to move between, the vertical axis scrolls the text instead. An axis of -1
    // increases `scroll.y` by the scroll speed.
    if (!controls->useScrollAxis && (input.Count() == 0 || box->disableChoice)) {
        const float axis = controls->VerticalKey()->GetAxis();
        if (axis < -AxisRepeat::kDeadZone || axis > AxisRepeat::kDeadZone) {
            scroll.y -= axis * box->ScrollSpeed();
        }
    }
}

void ValueInputContent::ChoiceIconTick() {
    if (!IsValidSelection() || box->disableChoice || !box->Controlable()) {
        if (choiceIconObject) {
            choiceIconObject->Object()->SetActive(false);
        }
        return;
    }
    box->ChoiceIcon()->Tick(QarnCore::Instance()->GUITimeDelta(), iconFadingBack, iconFadePos, iconTime);
    if (Qarn::GUI()->IsNewUI()) {
        PlaceChoiceIconObject();
    }
}

// The selected input is offered the accept key first, and the box is accepted if the input
// declines it. After either the method returns, so the axes aren't read in the same tick.
void ValueInputContent::KeyTick() {
    auto controls = box->Controls();
    if (controls->AcceptKey()->GetButton()) {
        if (!IsValidSelection() || !input[selection]) {
            OkPressed(true);
        } else if (input[selection]->OkPressed()) {
            box->Audio()->PlayAccept();
            // Informs the controller directly; going through `ValueInputChanged` would add that
            // method's sound to the accept sound already played.
            if (auto owner = ValueInputOwner()) {
                owner->ValueInputChanged(selection, box);
            }
            Qarn::InputKeys()->ResetInputAxes(box->Settings()->resetEngineInput);
        } else {
            OkPressed(true);
        }
        return;
    }
    if (input.Count() > 0) {
        AxisTick();
    }
}

void ValueInputContent::AxisTick() {
    auto settings = box->Settings();
    auto controls = box->Controls();
    const float hx = controls->HorizontalKey()->GetAxis();
    // This is the number of inputs above one another. A list with a single row ignores the
    // vertical axis; the circle and position modes read it regardless.
    const int verticalLines = settings->columnFill == ColumnFill::Horizontal ? colCount : maxCol;
    const bool readsVertical = settings->choiceMode != ChoiceButtonMode::List || verticalLines >= 2;
    const float vy = readsVertical ? controls->VerticalKey()->GetAxis() : 0;
    repeat.ReleaseIfResting(hx, vy);
    if (!repeat.IsDue()) {
        return;
    }
    if (Qarn::GUI()->IsNewUI() && !newUIFirstHighlight) {
        newUIFirstHighlight = true;
        Qarn::StartRoutine(NewUIFirstHighlight());
    }
    const float dead = AxisRepeat::kDeadZone;
    // The vertical axis goes first, so a diagonal push moves up or down. A negative value means
    // down, which is forward in the list.
    if (vy < -dead || vy > dead) {
        box->Audio()->PlayCursorMove();
        ChangeSelectionVertical(vy < -dead ? 1 : -1);
        SetChoiceTimeout();
    } else if (IsValidSelection() && (hx < -dead || hx > dead)) {
        const int add = hx < -dead ? -1 : 1;
        // The selected input may use the horizontal axis to change its value; the selection moves
        // sideways only if it doesn't.
        if (input[selection] && input[selection]->HorizontalChange(add)) {
            SetChoiceTimeout();
            ValueInputChanged(selection);
        } else {
            box->Audio()->PlayCursorMove();
            ChangeSelectionHorizontal(add);
            SetChoiceTimeout();
        }
    } else if (controls->useChoiceScroll && controls->choiceScroll && controls->choiceScroll->HasInput()) {
        PageMove(controls->choiceScroll->GetAxis(/*negatePlusMinus=*/false));
    }
}

// A positive axis pages up, a negative one down. The target is the nearest input in that direction
// that sticks out of the view, or the first or last input if none does.
void ValueInputContent::PageMove(float axis) {
    const float dead = AxisRepeat::kDeadZone;
    if (axis > -dead && axis < dead) {
        return;
    }
    if (axis >= dead) {
        int target = 0;
        for (int i = selection - 1; i >= 0; i--) {
            if (input[i] && input[i]->bounds.y < scroll.y) {
                target = i;
                break;
            }
        }
        SetSelection(target);
        if (input[target]) {
            const Rect area = input[target]->bounds;
            // Set after `SetSelection`, which scrolls by its own rule. The target ends up at the
            // lower edge of the view: a y of 270 and a height of 30 in a view of 200 give 100.
            scroll.y = std::max(area.y + area.height - contentBounds.height, 0.0f);
        }
    } else {
        int target = input.Count() - 1;
        for (int i = selection + 1; i < input.Count(); i++) {
            if (input[i] && input[i]->bounds.y + input[i]->bounds.height > scroll.y + contentBounds.height) {
                target = i;
                break;
            }
        }
        SetSelection(target);
        float bottom = 0;
        for (auto row : input) {
            if (row) {
                bottom = std::max(bottom, row->bounds.y + row->bounds.height);
            }
        }
        if (input[target]) {
            // The target goes to the upper edge, but not past the end: with a bottom of 600 and a
            // view of 200 the scroll stops at 400, even for an input at 450.
            scroll.y = std::min(input[target]->bounds.y, std::max(bottom - contentBounds.height, 0.0f));
        }
    }
    SetChoiceTimeout();
    if (box->Controls()->choiceScroll->useAxis) {
        box->Audio()->PlayCursorMove();
    }
    // The scroll has changed since `SetSelection` moved the transform, so it is moved again.
    if (Qarn::GUI()->IsNewUI() && scrollContentTransform) {
        scrollContentTransform->anchoredPosition = scroll;
    }
}

Routine ValueInputContent::NewUIFirstHighlight() {
    auto events = Qarn::GUI()->EventSystem();
    if (!events) {
        co_return;
    }
    events->Select({});
    co_await NextFrame();
    // Selection and objects can change during the frame's wait, so they are tested afterwards.
    if (IsValidSelection() && input[selection] && input[selection]->worldObject) {
        events->Select(input[selection]->worldObject);
    }
}

// Reports.

void ValueInputContent::ValueInputChanged(int index) {
    if (index < 0 || index >= input.Count() || !input[index] || (box && box->disableChoice)) {
        return;
    }
    auto row = input[index];
    row->UpdateObjectInput();
    if (auto owner = ValueInputOwner()) {
        owner->ValueInputChanged(index, box);
    }
    if (box) {
        if (Is<ButtonValueInput>(row)) {
            box->Audio()->PlayAccept();
        } else if (!Is<StringValueInput>(row)) {
            box->Audio()->PlayValueInput();
        }
    }
    SetSelection(index);
}

void ValueInputContent::ResetInputAxes() {
    Qarn::InputKeys()->ResetInputAxes(box ? box->Settings()->resetEngineInput : true);
}

// A press does one thing at a time: it completes text that is still being typed, else shows the
// text that didn't fit, and accepts only when neither is left. The axes are reset even without a
// controller.
void ValueInputContent::OkPressed(bool fireOnClick) {
    ResetInputAxes();
    if (!controlInterface) {
        return;
    }
    box->Audio()->PlayAccept();
    if (fireOnClick && ok) {
        ok->FireOnClick();
    }
    if (typing.isTyping) {
        typing.isTyping = false;
        if (Qarn::GUI()->IsNewUI() && content) {
            content->NewUIFullTyped();
        }
        TextTypingFinished();
        return;
    }
    if (content && !content->remainingText.empty()) {
        // The rest becomes the new text, which the next layout in `Init` shows.
        text = content->remainingText;
        SetNewContent(true);
    } else {
        controlInterface->ChoiceSelected(selection, box);
    }
}

// Does the first two stages of `OkPressed`, without its sound, click or key reset. True means the
// call was used up; false means there was nothing to complete and the choice itself is not made
// here.
bool ValueInputContent::ExternalOk() {
    if (!controlInterface) {
        return false;
    }
    if (typing.isTyping) {
        typing.isTyping = false;
        if (Qarn::GUI()->IsNewUI() && content) {
            content->NewUIFullTyped();
        }
        TextTypingFinished();
        return true;
    }
    if (content && !content->remainingText.empty()) {
        text = content->remainingText;
        SetNewContent(true);
        return true;
    }
    return false;
}

// Doesn't wait for the typing to end; the controller decides whether cancelling is allowed.
void ValueInputContent::CancelPressed(bool fireOnClick) {
    ResetInputAxes();
    if (!controlInterface) {
        return;
    }
    if (fireOnClick && cancel) {
        cancel->FireOnClick();
    }
    controlInterface->Canceled(box);
}

void ValueInputContent::FocusGained() {
    if (Qarn::GUI()->IsNewUI() && IsValidSelection() && input[selection] && input[selection]->worldObject &&
        Qarn::GUI()->EventSystem()) {
        // Set before the routine starts, so `AxisTick` doesn't start a second one.
        newUIFirstHighlight = true;
        Qarn::StartRoutine(NewUIFirstHighlight());
    }
    GUIBoxContent::FocusGained();
}

// True means the pointer is over the content, even between two inputs. The bounds test comes
// before the conversion, which changes `position`.
bool ValueInputContent::MouseOverSelection(Vector2 position) {
    if (!box || box->Settings()->choiceBlockMouseOver || input.Count() == 0 || !controlInterface || box->IsClosing() ||
        !InContentBounds(position)) {
        return false;
    }
    GetInBoxPosition(position);
    for (int i = 0; i < input.Count(); i++) {
        if (i != selection && input[i] && input[i]->bounds.Contains(position)) {
            box->Audio()->PlayCursorMove();
            SetSelection(i);
        }
    }
    return true;
}

}  // namespace QarnFramework

/*
 * Lays out, draws and changes the rows in which a player sets a decimal or whole number, with two
 * buttons or a slider. CreateField comes first, since it makes the rectangles, the number label
 * and the buttons that the rest uses; after it a row is either drawn by ShowField or built as
 * objects by CreateObject. Steps go through HorizontalChange, which limits the value and then
 * refreshes the buttons or the slider. The slider reports its own moves through SliderChanged, and
 * the writingSlider flag separates those from values that the row writes into it. ToPool takes the
 * slider listener off again.
 */
#include "framework/gui/inputs/number_value_inputs.h"

#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/gui/retained/slider_widget.h"
#include "engine/gui/retained/text_widget.h"
#include "engine/scene/world_object.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/button_settings.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/number_input_settings.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/gui/retained/ui_helper.h"
#include "framework/gui/text/labels.h"
#include "framework/gui/text/multi_content.h"
#include "framework/gui/text/text_format_setting.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

QARN_CLASS(NumberValueInput, BaseValueInput) {
    QARN_HOLDS(valueLabel, numberInput, button, slider, valueText, listener, reportChange);
}

QARN_CLASS(FloatValueInput, NumberValueInput) {}

QARN_CLASS(IntValueInput, NumberValueInput) {}

// The decimal and the whole-number row lay out and draw alike; these take either.
namespace {

// Only the shown text is shortened; the value itself keeps its full precision.
std::string NumberRowText(float value) {
    return FormatNumber(value, "0.0");
}

// The shared templates below choose between this and the decimal version by the type of the row's
// value.
std::string NumberRowText(int value) {
    return Qarn::TextDisplaySettings()->numberFormatting->FormatInt(value);
}

/// Places the field, the buttons or the slider's number column, and the number label.
template <class Row>
void NumberRowPlaceField(Row& row, Ref<GUIBox> box, Rect textBounds, float& maxXPos, float& maxValueWidth,
                         float labelWidth, float extraHeight, Vector2 valueSize, float top) {
    auto settings = box->Settings();
    const float spacing = settings->inputFieldSpacing;
    const bool labelled = !row.fieldNameContent.IsNull();
    // A name moves the field right: a label column of 120 and a spacing of 10 start it at 130.
    // Without a name it starts at 0.
    const float left = labelled ? labelWidth + spacing : 0;
    // The slider gives up the width of the number column. In bounds 500 wide, starting at 130 with
    // a number 60 wide, it gets 310 and ends at 440, where the column begins.
    row.fieldRect = Rect(left, top, textBounds.width - left - valueSize.x, valueSize.y);
    // A row can be laid out again with other settings, and buttons from the earlier layout must
    // not stay in the list that SetPosition and the drawing walk through.
    row.button.Clear();
    if (row.numberInput->IsButtons()) {
        // With buttons the number is drawn within the field itself, so no column is taken off the
        // width.
        row.fieldRect = Rect(left, top, textBounds.width - left, valueSize.y);
        Vector2 buttonSize;
        // The size that comes back in buttonSize goes into the row height below, so the buttons
        // have to be created before valueRect.
        row.button = row.numberInput->CreateButtons(row.change, box, row.fieldRect, buttonSize);
        row.timeout = {0, 0};
        row.valueRect =
            Rect(row.fieldRect.x, row.fieldRect.y, row.fieldRect.width, std::max(extraHeight, buttonSize.y));
    } else {
        // Keeps the larger width, so a caller passing one variable through several rows ends up
        // with the widest column among them.
        maxValueWidth = std::max(maxValueWidth, valueSize.x);
        row.valueRect = Rect(textBounds.width - valueSize.x, top, valueSize.x, extraHeight);
    }
    if (row.fieldNameContent) {
        // Centres the name against a taller row: with a height of 40 and a text of 24 it moves by
        // 8.
        row.fieldNameContent->ChangePosition(0, (row.valueRect.height - valueSize.y) / 2);
    }
    row.fieldRect.height = row.valueRect.height;
    // The zero is a placeholder of the row's own number type; NumberRowDrawValue puts in the real
    // text on each draw.
    row.valueLabel =
        Make<TextLabel>(NumberRowText(decltype(row.value)()), row.valueRect, TextFormat(settings->textFormat));
    // A slider model that keeps its own height overrides the height set just above. The row's
    // bounds take over the field height afterwards, so this has to stay between the two.
    if (Qarn::GUI()->IsNewUI() && !row.numberInput->IsButtons()) {
        auto skins = box->Skins();
        auto model = skins->sliderInputModel->Get();
        if (skins->keepSliderInputHeight && model) {
            if (auto rectangle = model->template GetComponent<RectangleTransform>()) {
                row.fieldRect.height = rectangle->sizeDelta.y;
            }
        }
    }
    row.bounds.height = row.fieldRect.height;
    maxXPos = std::max(maxXPos, row.fieldRect.x);
}

template <class Row>
void NumberRowDrawValue(Row& row) {
    // The label's own bounds and format are handed back to it, so only its text changes.
    row.valueLabel->Update(NumberRowText(row.value), row.valueLabel->bounds, row.valueLabel->textFormat);
    row.valueLabel->Show(AnchorPoint::MiddleCenter);
}

}  // namespace

// Both rows.

NumberValueInput::NumberValueInput(std::string fieldName, std::string description, Ref<NumberInputSettings> numberInput)
    : BaseValueInput(std::move(fieldName), std::move(description)), numberInput(numberInput) {}

// The number is a separate text object beside the field, so it needs its own update from
// valueRect.
void NumberValueInput::UpdateObjectBounds() {
    BaseValueInput::UpdateObjectBounds();
    if (valueText) {
        UIHelper::UpdateBounds(valueText->Object()->GetComponent<RectangleTransform>(), valueRect);
    }
}

void NumberValueInput::SetPosition(Vector2 newPos) {
    // Taken before the base class gets the new position, because the offset depends on the old
    // bounds. Going from (10, 20) to (10, 50) moves the number, the label and each button by 30
    // down.
    const Vector2 move = newPos - bounds.Position();
    valueRect = valueRect.Moved(move);
    if (valueLabel) {
        valueLabel->ChangeX(move.x);
        valueLabel->ChangeY(move.y);
    }
    BaseValueInput::SetPosition(newPos);
    for (auto added : button) {
        added->SetPosition(added->buttonBounds.Position() + move);
    }
}

void NumberValueInput::AlignField(Ref<GUIBox> /*box*/, float newX, float newValueWidth) {
    // The right edge stays in place: a field at 100 with a width of 300, aligned to 130, has a
    // shift of -30 and becomes 270 wide. Only the first button follows the left edge. The new
    // value width is not used, as there is no number column.
    if (HasButtons()) {
        const float shift = fieldRect.x - newX;
        if (shift == 0) {
            return;
        }
        fieldRect.x = newX;
        fieldRect.width += shift;
        button[0]->MoveX(-shift);
        valueRect.x = newX;
        valueRect.width += shift;
        valueLabel->ChangeX(-shift);
        valueLabel->bounds.width += shift;
        valueLabel->shadowBounds.width += shift;
        return;
    }
    const float shift = fieldRect.x - newX;
    if (shift != 0) {
        fieldRect.x = newX;
        fieldRect.width += shift;
    }
    // The column grows to the left at the slider's cost. Going from 60 to 80 wide, it starts 20
    // further left, the slider loses 20, and the right edge stays.
    const float widen = newValueWidth - valueRect.width;
    fieldRect.width -= widen;
    valueRect.x -= widen;
    valueRect.width = newValueWidth;
    valueLabel->ChangeX(-widen);
    valueLabel->bounds.width = newValueWidth;
    valueLabel->shadowBounds.width = newValueWidth;
}

void NumberValueInput::ToPool() {
    // Without this, the slider would go on calling a row that has been put away. Rows with buttons
    // added no listener.
    if (slider) {
        slider->ValueChanged() -= listener;
    }
}

void NumberValueInput::ShowButtons(Ref<GUIBox> box) {
    // The result is the index of the pressed button, in the order of the list: 0 decreases and 1
    // increases. Other results change nothing.
    const int pressed = numberInput->ShowButtons(box, button, timeout);
    if (pressed == 1) {
        HorizontalChange(1);
    } else if (pressed == 0) {
        HorizontalChange(-1);
    }
}

void NumberValueInput::CreateNumberObjects(int index, Ref<GUIBox> box, Ref<WorldObject> parent, ButtonClick callback,
                                           const std::string& text) {
    CreateBaseObject(box, parent);
    reportChange = callback;
    reportIndex = index;
    auto settings = box->Settings();
    valueText = UIHelper::CreateText(text, valueRect, TextFormat(settings->textFormat), parent);
    valueText->alignment = TextAnchor::MiddleCenter;
    if (box->uiComponent) {
        box->uiComponent->AddTextLabel(valueText);
    }
    // Cleared before the early returns below, so a row with buttons or without a slider model ends
    // up with no slider, and ConnectSlider then does nothing.
    slider = {};
    if (HasButtons()) {
        auto skins = box->Skins();
        // With showButton off the model stays empty, but both buttons are still created and bound.
        auto model = settings->buttonSettings->showButton ? skins->button->model->Get() : Ref<WorldObject>();
        const ButtonClick pressed = QARN_BIND(this, ButtonPressed);
        // The 0 and 1 given here come back as the index in ButtonPressed, so they must match its
        // test.
        button[0]->CreateObject("Decrease", box, 0, /*isTab=*/false, model, skins->button, {}, parent, pressed);
        button[1]->CreateObject("Increase", box, 1, /*isTab=*/false, model, skins->button, {}, parent, pressed);
        return;
    }
    auto model = box->Skins()->sliderInputModel->Get();
    // Without a model the row consists of its base object and the number text. HorizontalChange
    // still works, since it tests the slider before writing to it.
    if (!model) {
        return;
    }
    destroyWorldObject = false;
    worldObject = UIHelper::InstantiateObject(model, "Slider", fieldRect, parent);
    if (box->uiComponent) {
        box->uiComponent->AddModel(model, worldObject);
    }
    slider = worldObject->GetComponent<SliderWidget>();
}

// The listener is added last, so that setting the range and the first value does not count as a
// change by the player. It is kept in a member because ToPool needs the same one to remove it.
void NumberValueInput::ConnectSlider(bool wholeNumbers, float minValue, float maxValue, float current) {
    if (!slider) {
        return;
    }
    slider->SetWholeNumbers(wholeNumbers);
    slider->SetRange(minValue, maxValue);
    slider->SetValue(current);
    listener = QARN_BIND(this, SliderChanged);
    slider->ValueChanged() += listener;
}

// The flag is up while the slider takes the value, so SliderChanged ignores the call that this
// sets off. The slider must exist; both HorizontalChange methods check that first.
void NumberValueInput::WriteSlider(float current) {
    writingSlider = true;
    slider->SetValue(current);
    writingSlider = false;
}

void NumberValueInput::ButtonPressed(int index) {
    // Whether the step succeeded is not looked at: the press is reported either way.
    HorizontalChange(index == 1 ? 1 : -1);
    ReportChange();
}

// Decimal numbers.

FloatValueInput::FloatValueInput(float value, float minValue, float maxValue, float changeValue, std::string fieldName,
                                 std::string description, Ref<NumberInputSettings> numberInput)
    : NumberValueInput(std::move(fieldName), std::move(description), numberInput),
      value(value < minValue ? minValue : (value > maxValue ? maxValue : value)),
      min(minValue),
      max(maxValue),
      change(changeValue) {}

// The step is a tenth of the range: 0 to 1 gives 0.1, and 0 to 100 gives 10.
FloatValueInput::FloatValueInput(float value, float minValue, float maxValue, std::string fieldName,
                                 std::string description, Ref<NumberInputSettings> numberInput)
    : FloatValueInput(value, minValue, maxValue, (maxValue - minValue) / 10, std::move(fieldName),
                      std::move(description), numberInput) {}

void FloatValueInput::UpdateButtonsActive() {
    if (HasButtons()) {
        button[0]->SetActive(value > min);
        button[1]->SetActive(value < max);
    }
}

// The value is not clamped here but at the next HorizontalChange. With a value of 8, a step of 1
// and a new maximum of 5, one step down gives 7, which is then clamped to 5.
void FloatValueInput::SetMinMax(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    UpdateButtonsActive();
    if (slider) {
        slider->SetRange(min, max);
    }
}

void FloatValueInput::CreateField(Ref<GUIBox> box, Rect textBounds, float contentHeight, float& maxXPos,
                                  float& maxValueWidth) {
    // Once filled from a box, the settings stay with the row, so a later box does not replace
    // them.
    if (!numberInput) {
        numberInput = box->Settings()->numberInput;
    }
    slider = {};
    const auto start = StartNumberRow(box, textBounds, contentHeight, max);
    NumberRowPlaceField(*this, box, textBounds, maxXPos, maxValueWidth, start.labelWidth,
                        std::max(start.extraHeight, start.fieldHeight), start.valueSize, start.top);
    // Has to follow the placing, which creates the buttons that this switches on or off.
    UpdateButtonsActive();
}

bool FloatValueInput::ShowField(Ref<GUIBox> box, int index, bool selected) {
    BaseValueInput::ShowField(box, index, selected);
    const float before = value;
    if (HasButtons()) {
        ShowButtons(box);
    } else {
        // Dragging can leave any decimal between the limits; the step size applies to
        // HorizontalChange only.
        value = Engine::ImmediateGUI::HorizontalSlider(fieldRect, value, min, max);
    }
    NumberRowDrawValue(*this);
    return value != before;
}

bool FloatValueInput::HorizontalChange(int add) {
    // False at a limit and for an add of 0. The result thus tells whether the row could move,
    // while the clamping below runs in both cases.
    const bool step = (add < 0 && value > min) || (add > 0 && value < max);
    if (step) {
        // May overshoot, which the clamp corrects: 0.95 with a step of 0.1 goes to 1.05 and ends
        // at 1.
        value += change * static_cast<float>(add);
    }
    value = std::clamp(value, min, max);
    if (HasButtons()) {
        UpdateButtonsActive();
    } else if (slider) {
        WriteSlider(value);
    }
    return step;
}

void FloatValueInput::CreateObject(int index, Ref<GUIBox> box, Ref<WorldObject> parent, ButtonClick callback) {
    CreateNumberObjects(index, box, parent, callback, NumberRowText(value));
    ConnectSlider(/*wholeNumbers=*/false, min, max, value);
}

// The new value is not taken over here; UpdateObjectInput reads it from the slider.
void FloatValueInput::SliderChanged(float /*newValue*/) {
    if (!writingSlider) {
        ReportChange();
    }
}

// For decimals the slider holds the current value. HorizontalChange writes its result there too,
// so reading it back does not undo a step.
void FloatValueInput::UpdateObjectInput() {
    if (slider) {
        value = slider->Value();
    }
    if (valueText) {
        valueText->text = NumberRowText(value);
    }
}

// Whole numbers.

IntValueInput::IntValueInput(int value, int minValue, int maxValue, int change, std::string fieldName,
                             std::string description, Ref<NumberInputSettings> numberInput)
    : NumberValueInput(std::move(fieldName), std::move(description), numberInput),
      initialValue(value),
      value(value < minValue ? minValue : (value > maxValue ? maxValue : value)),
      min(minValue),
      realMinimum(minValue),
      max(maxValue),
      realMaximum(maxValue),
      change(std::max(change, 1)) {
    // Uses the member, since the parameter of the same name is not clamped: 15 with a maximum of
    // 10 has to count from 10, or the first GetChangeInPoints would report steps nobody made.
    lastChangeValue = this->value;
}

// A range of 0 to 50 gives a step of 5; a result below 1 is raised to 1 by the other constructor.
IntValueInput::IntValueInput(int value, int minValue, int maxValue, std::string fieldName, std::string description,
                             Ref<NumberInputSettings> numberInput)
    : IntValueInput(value, minValue, maxValue, Divide(maxValue - minValue, 10), std::move(fieldName),
                    std::move(description), numberInput) {}

void IntValueInput::SetChange(int newChange) {
    // The step is used as a divisor in GetChangeInPoints and CheckChange, so it may not be 0.
    change = std::max(newChange, 1);
}

void IntValueInput::UpdateButtonsActive() {
    if (HasButtons()) {
        button[0]->SetActive(canDecrease && realMinimum < value);
        button[1]->SetActive(canIncrease && value < realMaximum);
    }
}

// The first pair of limits spans the slider's track, the real pair bounds what the value can
// reach. On a track from 0 to 100 with a real maximum of 60, dragging to 80 ends at 60 at most.
// The two locks block a direction altogether.
void IntValueInput::SetMinMax(int newMin, int realMin, bool allowDecrease, int newMax, int realMax,
                              bool allowIncrease) {
    min = newMin;
    realMinimum = realMin;
    canDecrease = allowDecrease;
    max = newMax;
    realMaximum = realMax;
    canIncrease = allowIncrease;
    if (HasButtons()) {
        UpdateButtonsActive();
    } else if (slider) {
        slider->SetRange(static_cast<float>(min), static_cast<float>(max));
    }
}

// Counts the steps since the last call and starts anew, so asking twice loses nothing but returns
// 0 the second time. With a step of 5, going from 10 to 25 gives 3.
int IntValueInput::GetChangeInPoints() {
    const int points = Divide(value - lastChangeValue, change);
    lastChangeValue = value;
    return points;
}

// Steps count from the old value, not from the minimum: from 10 with a step of 5, a move to 18 has
// a remainder of 3 and becomes 15.
int IntValueInput::CheckChange(int newValue, int oldValue) const {
    return newValue - Remainder(newValue - oldValue, change);
}

int IntValueInput::LimitSliderValue(int moved, int oldValue) const {
    // std::clamp needs a lower bound that is not above the upper one. If the real maximum lies
    // below the real minimum, the minimum wins.
    moved = std::clamp(moved, realMinimum, std::max(realMinimum, realMaximum));
    if ((!canDecrease && moved < oldValue) || (!canIncrease && moved > oldValue)) {
        moved = oldValue;
    }
    // Snapping comes after the limits, so an upward move is pulled back under them: from 10 with a
    // step of 5 and a real maximum of 18, a drag to 30 becomes 18 and then 15.
    return CheckChange(moved, oldValue);
}

std::string IntValueInput::ValueText() const {
    return NumberRowText(value);
}

void IntValueInput::CreateField(Ref<GUIBox> box, Rect textBounds, float contentHeight, float& maxXPos,
                                float& maxValueWidth) {
    if (!numberInput) {
        numberInput = box->Settings()->numberInput;
    }
    slider = {};
    const auto start = StartNumberRow(box, textBounds, contentHeight, static_cast<float>(max));
    NumberRowPlaceField(*this, box, textBounds, maxXPos, maxValueWidth, start.labelWidth,
                        std::max(start.extraHeight, start.fieldHeight), start.valueSize, start.top);
    UpdateButtonsActive();
}

bool IntValueInput::ShowField(Ref<GUIBox> box, int index, bool selected) {
    BaseValueInput::ShowField(box, index, selected);
    const int before = value;
    if (HasButtons()) {
        ShowButtons(box);
    } else {
        const float slid = Engine::ImmediateGUI::HorizontalSlider(fieldRect, static_cast<float>(value),
                                                                  static_cast<float>(min), static_cast<float>(max));
        const int moved = ToInt(slid);
        // Drags too small to reach another whole number are left out, so the value does not drift.
        if (moved != value) {
            value = LimitSliderValue(moved, value);
        }
    }
    NumberRowDrawValue(*this);
    return value != before;
}

bool IntValueInput::HorizontalChange(int add) {
    const bool step =
        (add < 0 && canDecrease && realMinimum < value) || (add > 0 && canIncrease && value < realMaximum);
    if (step) {
        value += change * add;
    }
    // A step may end on a limit that is no full step away: 8 with a step of 5 and a maximum of 10
    // goes to 13 and then 10. The slider would stay at 8 there, because CheckChange allows full
    // steps only.
    value = std::clamp(value, realMinimum, std::max(realMinimum, realMaximum));
    if (HasButtons()) {
        UpdateButtonsActive();
    } else if (slider) {
        WriteSlider(static_cast<float>(value));
    }
    return step;
}

void IntValueInput::CreateObject(int index, Ref<GUIBox> box, Ref<WorldObject> parent, ButtonClick callback) {
    CreateNumberObjects(index, box, parent, callback, ValueText());
    // The slider gets the full track and not the real limits; SliderChanged moves it back when it
    // goes beyond them.
    ConnectSlider(/*wholeNumbers=*/true, static_cast<float>(min), static_cast<float>(max), static_cast<float>(value));
}

void IntValueInput::SliderChanged(float newValue) {
    // The row wrote this value itself and has already limited it.
    if (writingSlider) {
        return;
    }
    // The widget is put back where the limits, the locks and the steps allow; writing it calls this again, and then
    // nothing moves.
    const int moved = ToInt(newValue);
    value = moved == value ? value : LimitSliderValue(moved, value);
    if (ToInt(slider->Value()) != value) {
        // With a value of 10 and a step of 5, a drag to 13 is limited to 10 and the widget is set
        // back. The nested call finds both equal and reports, so returning here keeps it to one
        // report for each move.
        slider->SetValue(static_cast<float>(value));
        return;
    }
    ReportChange();
}

// Unlike the decimal row, this one does not read the slider, since SliderChanged has already
// stored the limited value.
void IntValueInput::UpdateObjectInput() {
    if (valueText) {
        valueText->text = ValueText();
    }
}

}  // namespace QarnFramework

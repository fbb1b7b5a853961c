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

QARN_CLASS(FloatValueInput, BaseValueInput) {
    QARN_HOLDS(valueLabel, numberInput, button, slider, valueText, listener, reportChange);
}

QARN_CLASS(IntValueInput, BaseValueInput) {
    QARN_HOLDS(valueLabel, numberInput, button, slider, valueText, listener, reportChange);
}

// The decimal and the whole-number row lay out, place and draw alike; these take either.
namespace {

std::string NumberRowText(float value) {
    return FormatNumber(value, "0.0");
}

std::string NumberRowText(int value) {
    return Qarn::TextDisplaySettings()->numberFormatting->FormatInt(value);
}

bool NumberRowHasButtons(const List<Ref<ChoiceContent>>& button) {
    return button.Count() == 2;
}

/// Places the field, the buttons or the slider's number column, and the number label.
template <class Row>
void NumberRowPlaceField(Row& row, Ref<GUIBox> box, Rect textBounds, float& maxXPos, float& maxValueWidth,
                         float labelWidth, float extraHeight, Vector2 valueSize, float top) {
    auto settings = box->Settings();
    const float spacing = settings->inputFieldSpacing;
    const bool labelled = !row.fieldNameContent.IsNull();
    const float left = labelled ? labelWidth + spacing : 0;
    row.fieldRect = Rect(left, top, textBounds.width - left - valueSize.x, valueSize.y);
    row.button.Clear();
    if (row.numberInput->IsButtons()) {
        row.fieldRect = Rect(left, top, textBounds.width - left, valueSize.y);
        Vector2 buttonSize;
        row.button = row.numberInput->CreateButtons(row.change, box, row.fieldRect, buttonSize);
        row.timeout = {0, 0};
        row.valueRect =
            Rect(row.fieldRect.x, row.fieldRect.y, row.fieldRect.width, std::max(extraHeight, buttonSize.y));
    } else {
        maxValueWidth = std::max(maxValueWidth, valueSize.x);
        row.valueRect = Rect(textBounds.width - valueSize.x, top, valueSize.x, extraHeight);
    }
    if (row.fieldNameContent) {
        row.fieldNameContent->ChangePosition(0, (row.valueRect.height - valueSize.y) / 2);
    }
    row.fieldRect.height = row.valueRect.height;
    row.valueLabel =
        Make<TextLabel>(NumberRowText(decltype(row.value)()), row.valueRect, TextFormat(settings->textFormat));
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
void NumberRowAlign(Row& row, float newX, float newValueWidth) {
    if (NumberRowHasButtons(row.button)) {
        const float shift = row.fieldRect.x - newX;
        if (shift == 0) {
            return;
        }
        row.fieldRect.x = newX;
        row.fieldRect.width += shift;
        row.button[0]->MoveX(-shift);
        row.valueRect.x = newX;
        row.valueRect.width += shift;
        row.valueLabel->ChangeX(-shift);
        row.valueLabel->bounds.width += shift;
        row.valueLabel->shadowBounds.width += shift;
        return;
    }
    const float shift = row.fieldRect.x - newX;
    if (shift != 0) {
        row.fieldRect.x = newX;
        row.fieldRect.width += shift;
    }
    const float widen = newValueWidth - row.valueRect.width;
    row.fieldRect.width -= widen;
    row.valueRect.x -= widen;
    row.valueRect.width = newValueWidth;
    row.valueLabel->ChangeX(-widen);
    row.valueLabel->bounds.width = newValueWidth;
    row.valueLabel->shadowBounds.width = newValueWidth;
}

/// Moves what the number rows add; the caller moves the base parts.
template <class Row>
void NumberRowMove(Row& row, Vector2 move) {
    row.valueRect = row.valueRect.Moved(move);
    if (row.valueLabel) {
        row.valueLabel->ChangeX(move.x);
        row.valueLabel->ChangeY(move.y);
    }
}

template <class Row>
void NumberRowMoveButtons(Row& row, Vector2 move) {
    for (auto added : row.button) {
        added->SetPosition(added->buttonBounds.Position() + move);
    }
}

/// The value text, the buttons or the slider on the retained interface.
template <class Row>
void NumberRowCreateObjects(Row& row, Ref<GUIBox> box, Ref<WorldObject> parent, ButtonClick pressed) {
    auto settings = box->Settings();
    row.valueText =
        UIHelper::CreateText(NumberRowText(row.value), row.valueRect, TextFormat(settings->textFormat), parent);
    row.valueText->alignment = TextAnchor::MiddleCenter;
    if (box->uiComponent) {
        box->uiComponent->AddTextLabel(row.valueText);
    }
    row.slider = {};
    if (NumberRowHasButtons(row.button)) {
        auto skins = box->Skins();
        auto model = settings->buttonSettings->showButton ? skins->button->model->Get() : Ref<WorldObject>();
        row.button[0]->CreateObject("Decrease", box, 0, /*isTab=*/false, model, skins->button, {}, parent, pressed);
        row.button[1]->CreateObject("Increase", box, 1, /*isTab=*/false, model, skins->button, {}, parent, pressed);
        return;
    }
    auto model = box->Skins()->sliderInputModel->Get();
    if (!model) {
        return;
    }
    row.destroyWorldObject = false;
    row.worldObject = UIHelper::InstantiateObject(model, "Slider", row.fieldRect, parent);
    if (box->uiComponent) {
        box->uiComponent->AddModel(model, row.worldObject);
    }
    row.slider = row.worldObject->template GetComponent<SliderWidget>();
}

template <class Row>
void NumberRowDrawValue(Row& row) {
    row.valueLabel->Update(NumberRowText(row.value), row.valueLabel->bounds, row.valueLabel->textFormat);
    row.valueLabel->Show(AnchorPoint::MiddleCenter);
}

template <class Row>
void NumberRowShowButtons(Row& row, Ref<GUIBox> box) {
    const int pressed = row.numberInput->ShowButtons(box, row.button, row.timeout);
    if (pressed == 1) {
        row.HorizontalChange(1);
    } else if (pressed == 0) {
        row.HorizontalChange(-1);
    }
}

}  // namespace

// Decimal numbers.

FloatValueInput::FloatValueInput(float value, float minValue, float maxValue, float changeValue, std::string fieldName,
                                 std::string description, Ref<NumberInputSettings> numberInput)
    : BaseValueInput(std::move(fieldName), std::move(description)),
      value(value < minValue ? minValue : (value > maxValue ? maxValue : value)),
      min(minValue),
      max(maxValue),
      change(changeValue),
      numberInput(numberInput) {}

FloatValueInput::FloatValueInput(float value, float minValue, float maxValue, std::string fieldName,
                                 std::string description, Ref<NumberInputSettings> numberInput)
    : FloatValueInput(value, minValue, maxValue, (maxValue - minValue) / 10, std::move(fieldName),
                      std::move(description), numberInput) {}

void FloatValueInput::UpdateButtonsActive() {
    if (NumberRowHasButtons(button)) {
        button[0]->SetActive(value > min);
        button[1]->SetActive(value < max);
    }
}

void FloatValueInput::SetMinMax(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    UpdateButtonsActive();
    if (slider) {
        slider->SetRange(min, max);
    }
}

void FloatValueInput::UpdateObjectBounds() {
    BaseValueInput::UpdateObjectBounds();
    if (valueText) {
        UIHelper::UpdateBounds(valueText->Object()->GetComponent<RectangleTransform>(), valueRect);
    }
}

void FloatValueInput::SetPosition(Vector2 newPos) {
    const Vector2 move = newPos - bounds.Position();
    NumberRowMove(*this, move);
    BaseValueInput::SetPosition(newPos);
    NumberRowMoveButtons(*this, move);
}

void FloatValueInput::CreateField(Ref<GUIBox> box, Rect textBounds, float contentHeight, float& maxXPos,
                                  float& maxValueWidth) {
    if (!numberInput) {
        numberInput = box->Settings()->numberInput;
    }
    slider = {};
    const auto start = StartNumberRow(box, textBounds, contentHeight, max);
    NumberRowPlaceField(*this, box, textBounds, maxXPos, maxValueWidth, start.labelWidth,
                        std::max(start.extraHeight, start.fieldHeight), start.valueSize, start.top);
    UpdateButtonsActive();
}

void FloatValueInput::AlignField(Ref<GUIBox> /*box*/, float newX, float newValueWidth) {
    NumberRowAlign(*this, newX, newValueWidth);
}

bool FloatValueInput::ShowField(Ref<GUIBox> box, int index, bool selected) {
    BaseValueInput::ShowField(box, index, selected);
    const float before = value;
    if (NumberRowHasButtons(button)) {
        NumberRowShowButtons(*this, box);
    } else {
        value = Engine::ImmediateGUI::HorizontalSlider(fieldRect, value, min, max);
    }
    NumberRowDrawValue(*this);
    return value != before;
}

bool FloatValueInput::HorizontalChange(int add) {
    const bool step = (add < 0 && value > min) || (add > 0 && value < max);
    if (step) {
        value += change * static_cast<float>(add);
    }
    value = std::clamp(value, min, max);
    if (NumberRowHasButtons(button)) {
        UpdateButtonsActive();
    } else if (slider) {
        // Whoever asked for the step reports it; the slider's own report would be a second one.
        writingSlider = true;
        slider->SetValue(value);
        writingSlider = false;
    }
    return step;
}

void FloatValueInput::CreateObject(int index, Ref<GUIBox> box, Ref<WorldObject> parent, ButtonClick callback) {
    CreateBaseObject(box, parent);
    reportChange = callback;
    reportIndex = index;
    NumberRowCreateObjects(*this, box, parent, QARN_BIND(this, ButtonPressed));
    if (slider) {
        slider->SetWholeNumbers(false);
        slider->SetRange(min, max);
        slider->SetValue(value);
        listener = QARN_BIND(this, SliderChanged);
        slider->ValueChanged() += listener;
    }
}

void FloatValueInput::ButtonPressed(int index) {
    HorizontalChange(index == 1 ? 1 : -1);
    reportChange(reportIndex);
}

void FloatValueInput::SliderChanged(float /*newValue*/) {
    if (!writingSlider) {
        reportChange(reportIndex);
    }
}

void FloatValueInput::ToPool() {
    if (slider) {
        slider->ValueChanged() -= listener;
    }
}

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
    : BaseValueInput(std::move(fieldName), std::move(description)),
      initialValue(value),
      value(value < minValue ? minValue : (value > maxValue ? maxValue : value)),
      min(minValue),
      realMinimum(minValue),
      max(maxValue),
      realMaximum(maxValue),
      change(std::max(change, 1)),
      numberInput(numberInput) {
    lastChangeValue = this->value;
}

IntValueInput::IntValueInput(int value, int minValue, int maxValue, std::string fieldName, std::string description,
                             Ref<NumberInputSettings> numberInput)
    : IntValueInput(value, minValue, maxValue, Divide(maxValue - minValue, 10), std::move(fieldName),
                    std::move(description), numberInput) {}

void IntValueInput::SetChange(int newChange) {
    change = std::max(newChange, 1);
}

void IntValueInput::UpdateButtonsActive() {
    if (NumberRowHasButtons(button)) {
        button[0]->SetActive(canDecrease && realMinimum < value);
        button[1]->SetActive(canIncrease && value < realMaximum);
    }
}

void IntValueInput::SetMinMax(int newMin, int realMin, bool allowDecrease, int newMax, int realMax,
                              bool allowIncrease) {
    min = newMin;
    realMinimum = realMin;
    canDecrease = allowDecrease;
    max = newMax;
    realMaximum = realMax;
    canIncrease = allowIncrease;
    if (NumberRowHasButtons(button)) {
        UpdateButtonsActive();
    } else if (slider) {
        slider->SetRange(static_cast<float>(min), static_cast<float>(max));
    }
}

int IntValueInput::GetChangeInPoints() {
    const int points = Divide(value - lastChangeValue, change);
    lastChangeValue = value;
    return points;
}

int IntValueInput::CheckChange(int newValue, int oldValue) const {
    return newValue - Remainder(newValue - oldValue, change);
}

int IntValueInput::LimitSliderValue(int moved, int oldValue) const {
    moved = std::clamp(moved, realMinimum, std::max(realMinimum, realMaximum));
    if ((!canDecrease && moved < oldValue) || (!canIncrease && moved > oldValue)) {
        moved = oldValue;
    }
    return CheckChange(moved, oldValue);
}

std::string IntValueInput::ValueText() const {
    return NumberRowText(value);
}

void IntValueInput::UpdateObjectBounds() {
    BaseValueInput::UpdateObjectBounds();
    if (valueText) {
        UIHelper::UpdateBounds(valueText->Object()->GetComponent<RectangleTransform>(), valueRect);
    }
}

void IntValueInput::SetPosition(Vector2 newPos) {
    const Vector2 move = newPos - bounds.Position();
    NumberRowMove(*this, move);
    BaseValueInput::SetPosition(newPos);
    NumberRowMoveButtons(*this, move);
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

void IntValueInput::AlignField(Ref<GUIBox> /*box*/, float newX, float newValueWidth) {
    NumberRowAlign(*this, newX, newValueWidth);
}

bool IntValueInput::ShowField(Ref<GUIBox> box, int index, bool selected) {
    BaseValueInput::ShowField(box, index, selected);
    const int before = value;
    if (NumberRowHasButtons(button)) {
        NumberRowShowButtons(*this, box);
    } else {
        const float slid = Engine::ImmediateGUI::HorizontalSlider(fieldRect, static_cast<float>(value),
                                                                  static_cast<float>(min), static_cast<float>(max));
        const int moved = ToInt(slid);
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
    value = std::clamp(value, realMinimum, std::max(realMinimum, realMaximum));
    if (NumberRowHasButtons(button)) {
        UpdateButtonsActive();
    } else if (slider) {
        writingSlider = true;
        slider->SetValue(static_cast<float>(value));
        writingSlider = false;
    }
    return step;
}

void IntValueInput::CreateObject(int index, Ref<GUIBox> box, Ref<WorldObject> parent, ButtonClick callback) {
    CreateBaseObject(box, parent);
    reportChange = callback;
    reportIndex = index;
    NumberRowCreateObjects(*this, box, parent, QARN_BIND(this, ButtonPressed));
    if (slider) {
        slider->SetWholeNumbers(true);
        slider->SetRange(static_cast<float>(min), static_cast<float>(max));
        slider->SetValue(static_cast<float>(value));
        listener = QARN_BIND(this, SliderChanged);
        slider->ValueChanged() += listener;
    }
}

void IntValueInput::ButtonPressed(int index) {
    HorizontalChange(index == 1 ? 1 : -1);
    reportChange(reportIndex);
}

void IntValueInput::SliderChanged(float newValue) {
    if (writingSlider) {
        return;
    }
    // The widget is put back where the limits, the locks and the steps allow; writing it calls this again, and then
    // nothing moves.
    const int moved = ToInt(newValue);
    value = moved == value ? value : LimitSliderValue(moved, value);
    if (ToInt(slider->Value()) != value) {
        slider->SetValue(static_cast<float>(value));
        return;
    }
    reportChange(reportIndex);
}

void IntValueInput::ToPool() {
    if (slider) {
        slider->ValueChanged() -= listener;
    }
}

void IntValueInput::UpdateObjectInput() {
    if (valueText) {
        valueText->text = ValueText();
    }
}

}  // namespace QarnFramework

#pragma once

#include "framework/gui/inputs/base_value_input.h"

namespace QarnFramework {

/// What the decimal and the whole-number rows share: the number as a centred text, a pair of -/+ buttons or a
/// slider, and the report of a change made on the retained interface.
class NumberValueInput : public BaseValueInput {
    QARN_DECLARE(NumberValueInput);

public:
    Rect valueRect;
    Ref<TextLabel> valueLabel;
    Ref<NumberInputSettings> numberInput;  ///< None takes the box template's.
    List<Ref<ChoiceContent>> button;       ///< Decrease, increase.
    List<float> timeout{0, 0};
    Ref<SliderWidget> slider;
    Ref<TextWidget> valueText;
    Callback<void(float)> listener;

    void UpdateObjectBounds() override;
    void SetPosition(Vector2 newPos) override;
    using BaseValueInput::SetPosition;
    void AlignField(Ref<GUIBox> box, float newX, float newValueWidth) override;
    void ToPool() override;

protected:
    NumberValueInput(std::string fieldName, std::string description, Ref<NumberInputSettings> numberInput);

    bool HasButtons() const { return button.Count() == 2; }
    /// Steps by the -/+ button pressed on the immediate interface, if any.
    void ShowButtons(Ref<GUIBox> box);
    /// The base objects, the value text, and the buttons or the slider; changes are reported to `callback`.
    void CreateNumberObjects(int index, Ref<GUIBox> box, Ref<WorldObject> parent, ButtonClick callback,
                             const std::string& text);
    /// Sets up the slider, if there is one, and listens to it.
    void ConnectSlider(bool wholeNumbers, float minValue, float maxValue, float current);
    /// Moves the slider without its own report of the change: whoever asked for the step reports it.
    void WriteSlider(float current);
    void ReportChange() { reportChange(reportIndex); }
    virtual void SliderChanged(float newValue) = 0;

    bool writingSlider = false;  ///< The row moves its own slider.

private:
    void ButtonPressed(int index);

    ButtonClick reportChange;
    int reportIndex = 0;
};

/// A decimal number, shown with a slider or with a pair of -/+ buttons, and the number as a centred text.
class FloatValueInput : public NumberValueInput {
    QARN_DECLARE(FloatValueInput);

public:
    float value = 0;
    float min = 0;
    float max = 0;
    float change = 0;

    FloatValueInput(float value, float minValue, float maxValue, float changeValue, std::string fieldName,
                    std::string description, Ref<NumberInputSettings> numberInput);
    /// Steps by a tenth of the range.
    FloatValueInput(float value, float minValue, float maxValue, std::string fieldName, std::string description,
                    Ref<NumberInputSettings> numberInput);

    void SetMinMax(float newMin, float newMax);

    void CreateField(Ref<GUIBox> box, Rect textBounds, float contentHeight, float& maxXPos,
                     float& maxValueWidth) override;
    bool ShowField(Ref<GUIBox> box, int index, bool selected) override;
    bool HorizontalChange(int add) override;
    void CreateObject(int index, Ref<GUIBox> box, Ref<WorldObject> parent, ButtonClick callback) override;
    void UpdateObjectInput() override;

protected:
    void SliderChanged(float newValue) override;

private:
    void UpdateButtonsActive();
};

/// A whole number with limits of its own inside the slider's range, direction locks and steps that snap towards the
/// value it came from.
class IntValueInput : public NumberValueInput {
    QARN_DECLARE(IntValueInput);

public:
    int initialValue = 0;
    int value = 0;
    int min = 0;          ///< The slider's range.
    int realMinimum = 0;  ///< What the value may take.
    int max = 0;
    int realMaximum = 0;
    int change = 1;
    bool canIncrease = true;
    bool canDecrease = true;
    int lastChangeValue = 0;

    IntValueInput(int value, int minValue, int maxValue, int change, std::string fieldName, std::string description,
                  Ref<NumberInputSettings> numberInput);
    /// Steps by a tenth of the range.
    IntValueInput(int value, int minValue, int maxValue, std::string fieldName, std::string description,
                  Ref<NumberInputSettings> numberInput);

    void SetChange(int newChange);
    void SetMinMax(int newMin, int realMin, bool allowDecrease, int newMax, int realMax, bool allowIncrease);
    /// The steps taken since the last call.
    int GetChangeInPoints();
    /// `newValue` moved back towards `oldValue` to a whole number of steps from it.
    int CheckChange(int newValue, int oldValue) const;

    void CreateField(Ref<GUIBox> box, Rect textBounds, float contentHeight, float& maxXPos,
                     float& maxValueWidth) override;
    bool ShowField(Ref<GUIBox> box, int index, bool selected) override;
    bool HorizontalChange(int add) override;
    void CreateObject(int index, Ref<GUIBox> box, Ref<WorldObject> parent, ButtonClick callback) override;
    void UpdateObjectInput() override;

protected:
    void SliderChanged(float newValue) override;

private:
    /// The value that a slider moved to from `oldValue`: inside the limits, not in a locked direction, and snapped.
    int LimitSliderValue(int moved, int oldValue) const;
    std::string ValueText() const;
    void UpdateButtonsActive();
};

}  // namespace QarnFramework

#pragma once

#include "framework/gui/inputs/base_value_input.h"

namespace QarnFramework {

/// A decimal number, shown with a slider or with a pair of -/+ buttons, and the number as a centred text.
class FloatValueInput : public BaseValueInput {
    QARN_DECLARE(FloatValueInput);

public:
    float value = 0;
    float min = 0;
    float max = 0;
    Rect valueRect;
    float change = 0;
    Ref<TextLabel> valueLabel;
    Ref<NumberInputSettings> numberInput;  ///< None takes the box template's.
    List<Ref<ChoiceContent>> button;       ///< Decrease, increase.
    List<float> timeout{0, 0};
    Ref<SliderWidget> slider;
    Ref<TextWidget> valueText;
    Callback<void(float)> listener;

    FloatValueInput(float value, float minValue, float maxValue, float changeValue, std::string fieldName,
                    std::string description, Ref<NumberInputSettings> numberInput);
    /// Steps by a tenth of the range.
    FloatValueInput(float value, float minValue, float maxValue, std::string fieldName, std::string description,
                    Ref<NumberInputSettings> numberInput);

    void SetMinMax(float newMin, float newMax);

    void UpdateObjectBounds() override;
    void SetPosition(Vector2 newPos) override;
    using BaseValueInput::SetPosition;
    void CreateField(Ref<GUIBox> box, Rect textBounds, float contentHeight, float& maxXPos,
                     float& maxValueWidth) override;
    void AlignField(Ref<GUIBox> box, float newX, float newValueWidth) override;
    bool ShowField(Ref<GUIBox> box, int index, bool selected) override;
    bool HorizontalChange(int add) override;
    void CreateObject(int index, Ref<GUIBox> box, Ref<WorldObject> parent, ButtonClick callback) override;
    void ToPool() override;
    void UpdateObjectInput() override;

private:
    void UpdateButtonsActive();
    void SliderChanged(float newValue);
    void ButtonPressed(int index);

    ButtonClick reportChange;
    int reportIndex = 0;
    bool writingSlider = false;  ///< The row moves its own slider.
};

/// A whole number with limits of its own inside the slider's range, direction locks and steps that snap towards the
/// value it came from.
class IntValueInput : public BaseValueInput {
    QARN_DECLARE(IntValueInput);

public:
    int initialValue = 0;
    int value = 0;
    int min = 0;          ///< The slider's range.
    int realMinimum = 0;  ///< What the value may take.
    int max = 0;
    int realMaximum = 0;
    Rect valueRect;
    int change = 1;
    Ref<TextLabel> valueLabel;
    Ref<NumberInputSettings> numberInput;  ///< None takes the box template's.
    List<Ref<ChoiceContent>> button;       ///< Decrease, increase.
    List<float> timeout{0, 0};
    bool canIncrease = true;
    bool canDecrease = true;
    int lastChangeValue = 0;
    Ref<SliderWidget> slider;
    Ref<TextWidget> valueText;
    Callback<void(float)> listener;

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

    void UpdateObjectBounds() override;
    void SetPosition(Vector2 newPos) override;
    using BaseValueInput::SetPosition;
    void CreateField(Ref<GUIBox> box, Rect textBounds, float contentHeight, float& maxXPos,
                     float& maxValueWidth) override;
    void AlignField(Ref<GUIBox> box, float newX, float newValueWidth) override;
    bool ShowField(Ref<GUIBox> box, int index, bool selected) override;
    bool HorizontalChange(int add) override;
    void CreateObject(int index, Ref<GUIBox> box, Ref<WorldObject> parent, ButtonClick callback) override;
    void ToPool() override;
    void UpdateObjectInput() override;

private:
    /// The value that a slider moved to from `oldValue`: inside the limits, not in a locked direction, and snapped.
    int LimitSliderValue(int moved, int oldValue) const;
    std::string ValueText() const;
    void UpdateButtonsActive();
    void SliderChanged(float newValue);
    void ButtonPressed(int index);

    ButtonClick reportChange;
    int reportIndex = 0;
    bool writingSlider = false;  ///< The row moves its own slider.
};

}  // namespace QarnFramework

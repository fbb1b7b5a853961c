#pragma once

#include "engine/gui/retained/interactive_widget.h"

namespace Engine {

/// A horizontal slider. Any setter that changes the value calls the listeners.
class SliderWidget : public InteractiveWidget, public virtual IDragReceiver {
    QARN_DECLARE(SliderWidget);

public:
    /// The fill is stretched, and the handle moved, across its parent.
    Ref<RectangleTransform> fill;
    Ref<RectangleTransform> handle;
    List<Ref<ListenerCall>> onValueChanged;

    float Value() const { return value; }
    /// Clamped to the range.
    void SetValue(float newValue);
    float MinValue() const { return minValue; }
    void SetMinValue(float limit) { SetRange(limit, maxValue); }
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float limit) { SetRange(minValue, limit); }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool whole);
    Callback<void(float)>& ValueChanged() { return valueChanged; }

    bool Step(Vector2 direction) override;
    void OnEnabled() override;
    void OnPointerDown(Ref<PointerRecord> pointer) override;
    void OnPotentialDrag(Ref<PointerRecord> pointer) override;
    void OnDrag(Ref<PointerRecord> pointer) override;

private:
    void ShowValue();

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    Callback<void(float)> valueChanged;
};

}  // namespace Engine

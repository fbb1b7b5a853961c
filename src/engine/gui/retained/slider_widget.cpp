/*
 * Holds a number within a range and shows it through the anchors of the fill and the handle. The
 * pointer's place on the track and the steps both end in SetValue, which clamps, rounds, stores,
 * redraws and only then calls the listeners. ShowValue goes the other way, from value to fraction,
 * and also runs on enabling so that a stored value shows without any change being reported.
 */
#include "engine/gui/retained/slider_widget.h"

#include "engine/gui/retained/listener_call.h"
#include "engine/gui/retained/rectangle_transform.h"

namespace Engine {
namespace {

constexpr float kKeySteps = 10;

}  // namespace

QARN_CLASS(SliderWidget, InteractiveWidget) {
    QARN_STORED(fill, handle, onValueChanged, minValue, maxValue, wholeNumbers, value);
    QARN_HOLDS(valueChanged);
    QARN_MEANS(fill, "The rectangle stretched from the left to the value's place along the track.");
    QARN_MEANS(handle, "The rectangle moved to the value's place; its parent is the track the pointer drags along.");
    QARN_MEANS(onValueChanged, "The methods called, with the new value, each time dragging or stepping changes it.");
    QARN_MEANS(minValue, "The value at the track's left end.");
    QARN_MEANS(maxValue, "The value at the track's right end.");
    QARN_MEANS(wholeNumbers,
               "The value is rounded to whole numbers and a step moves it by 1; off, a step is a tenth of the range.");
    QARN_MEANS(value, "The slider's value; dragging and stepping keep it between `minValue` and `maxValue`.");
}

void SliderWidget::SetValue(float newValue) {
    newValue = Math::Clamp(newValue, minValue, maxValue);
    newValue = wholeNumbers ? Math::Round(newValue) : newValue;
    // Compared after clamping and rounding, so a drag that stays on the same whole number calls no
    // one.
    const bool changed = std::exchange(value, newValue) != newValue;
    // Needed even for an unchanged value, since SetRange may have moved its place on the track.
    ShowValue();
    if (changed) {
        ListenerCall::InvokeAll(onValueChanged, newValue);
        valueChanged(newValue);
    }
}

void SliderWidget::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    // Fits the old value to the new limits: 0.8 becomes 0.5 when the range shrinks to 0 to 0.5,
    // and the listeners hear of it.
    SetValue(value);
}

void SliderWidget::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    SetValue(value);
}

bool SliderWidget::Step(Vector2 direction) {
    // In a range from 0 to 50 a step to the right adds 5, or 1 with whole numbers.
    SetValue(value + direction.x * (wholeNumbers ? 1 : (maxValue - minValue) / kKeySteps));
    // True for any sideways direction, even at the end of the range where the value cannot move.
    return direction.x != 0;
}

void SliderWidget::OnEnabled() {
    InteractiveWidget::OnEnabled();
    ShowValue();
}

void SliderWidget::OnPointerDown(Ref<PointerRecord> pointer) {
    InteractiveWidget::OnPointerDown(pointer);
    // Makes a press on the track bring the value there at once, without waiting for movement.
    OnDrag(pointer);
}

void SliderWidget::OnPotentialDrag(Ref<PointerRecord> pointer) {
    pointer->useDragThreshold = false;
}

void SliderWidget::OnDrag(Ref<PointerRecord> pointer) {
    if (!Accepts(pointer)) {
        return;
    }
    // Measured against the parent, because the handle and the fill themselves move with the value.
    const auto moving = handle ? handle : fill;
    const auto parent = moving ? moving->GetTransform()->Parent() : nullptr;
    const Placement track = Placement::Of(parent ? *parent->Object() : *Object());
    // On a track from -100 to 100 a pointer at 50 gives 0.75, which is 7.5 in a range from 0 to
    // 10.
    const float fraction = Math::InverseLerp(track.area.x, track.area.XMax(), track.FromScreen(pointer->position).x);
    SetValue(Math::Lerp(minValue, maxValue, fraction));
}

void SliderWidget::ShowValue() {
    const float fraction = Math::InverseLerp(minValue, maxValue, value);
    if (fill) {
        fill->anchorMin = Vector2(0, 0);
        fill->anchorMax = Vector2(fraction, 1);
    }
    if (handle) {
        // Both anchors share one x, so the handle's width comes from its `sizeDelta` alone.
        handle->anchorMin = Vector2(fraction, 0);
        handle->anchorMax = Vector2(fraction, 1);
    }
}

}  // namespace Engine

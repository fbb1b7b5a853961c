/*
 * Sends each ValueInputChoice method to Unbuilt::Result with its declared return type and a label.
 * Most take the GUIBox concerned, and the two that report a choice or a changed input take an int
 * before it. The methods don't call each other, so Show does not lead to Tick or Closed through
 * this code, and no selection is remembered between calls.
 */
#include "framework/gui/inputs/value_input_choice.h"

#include "unbuilt/unbuilt.h"

// Does not call Closed, so a caller that expects both events has to make both calls.
auto QarnFramework::ValueInputChoice::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ValueInputChoice&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueInputChoice&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ValueInputChoice.Canceled");
}

// The int comes before the box, in this signature and in both decltype lists. The index is not
// checked or stored, so ChoiceSelected(0, box) and ChoiceSelected(5, box) do the same thing here.
auto QarnFramework::ValueInputChoice::ChoiceSelected(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::ValueInputChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueInputChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "ValueInputChoice.ChoiceSelected");
}

// The box is not released or altered; the local Ref simply ends with the call.
auto QarnFramework::ValueInputChoice::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ValueInputChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueInputChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ValueInputChoice.Closed");
}

// Takes no box, unlike the other methods of this class, so nothing in the call tells it which box
// is involved.
auto QarnFramework::ValueInputChoice::Show() -> decltype(std::declval<QarnFramework::ValueInputChoice&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueInputChoice&>().Show())>("ValueInputChoice.Show");
}

// Its result has whatever type the header declares; decltype picks that up, so callers and this
// definition agree without the type being spelled out.
auto QarnFramework::ValueInputChoice::ShowCancelButton(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ValueInputChoice&>().ShowCancelButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueInputChoice&>().ShowCancelButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ValueInputChoice.ShowCancelButton");
}

auto QarnFramework::ValueInputChoice::ShowOKButton(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ValueInputChoice&>().ShowOKButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueInputChoice&>().ShowOKButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ValueInputChoice.ShowOKButton");
}

// Keeps no timer or count between calls, so the number or spacing of ticks has no effect on this
// body.
auto QarnFramework::ValueInputChoice::Tick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ValueInputChoice&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueInputChoice&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ValueInputChoice.Tick");
}

// Shares its parameter types with ChoiceSelected, so the compiler can't catch a mix-up between the
// two; the method name and label are what set them apart.
auto QarnFramework::ValueInputChoice::ValueInputChanged(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::ValueInputChoice&>().ValueInputChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueInputChoice&>().ValueInputChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "ValueInputChoice.ValueInputChanged");
}

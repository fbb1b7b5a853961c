/*
 * Covers the ValueInputContent methods for setup, showing, selection, tooltips, button presses and
 * ticking, each as a single Unbuilt::Result call typed by the method's own declaration. The label
 * passed in is the one runtime input, so positions, indexes and flags given by a caller do not
 * affect the statement. No method here calls another or changes a member: Init, CreateNewUI and
 * ShowWindow set no order for each other through this code, and SetSelection leaves nothing for
 * GetSelectedTooltip to read.
 */
#include "framework/gui/inputs/value_input_content.h"

#include "unbuilt/unbuilt.h"

// The flag selects no branch, so CancelPressed(true) and CancelPressed(false) are the same call
// here.
auto QarnFramework::ValueInputContent::CancelPressed(bool a0)
    -> decltype(std::declval<QarnFramework::ValueInputContent&>().CancelPressed(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueInputContent&>().CancelPressed(
        std::declval<bool>()))>("ValueInputContent.CancelPressed");
}

// Removes nothing itself, so calling it twice or on empty content is no special case in this body.
auto QarnFramework::ValueInputContent::Clear() -> decltype(std::declval<QarnFramework::ValueInputContent&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueInputContent&>().Clear())>(
        "ValueInputContent.Clear");
}

// Does not call Clear first, so replacing existing content is not a step this method takes on its
// own.
auto QarnFramework::ValueInputContent::CreateNewUI()
    -> decltype(std::declval<QarnFramework::ValueInputContent&>().CreateNewUI()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueInputContent&>().CreateNewUI())>(
        "ValueInputContent.CreateNewUI");
}

// Separate from OkPressed: it neither calls it nor supplies the bool that OkPressed requires.
auto QarnFramework::ValueInputContent::ExternalOk()
    -> decltype(std::declval<QarnFramework::ValueInputContent&>().ExternalOk()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueInputContent&>().ExternalOk())>(
        "ValueInputContent.ExternalOk");
}

auto QarnFramework::ValueInputContent::FocusGained()
    -> decltype(std::declval<QarnFramework::ValueInputContent&>().FocusGained()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueInputContent&>().FocusGained())>(
        "ValueInputContent.FocusGained");
}

// Takes no position and does not use GetTooltip, so the two tooltip methods share neither a lookup
// nor a result here.
auto QarnFramework::ValueInputContent::GetSelectedTooltip()
    -> decltype(std::declval<QarnFramework::ValueInputContent&>().GetSelectedTooltip()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueInputContent&>().GetSelectedTooltip())>(
        "ValueInputContent.GetSelectedTooltip");
}

// The position is not tested against any bounds, so a point outside the content gets the same
// treatment as one inside.
auto QarnFramework::ValueInputContent::GetTooltip(Engine::Vector2 a0)
    -> decltype(std::declval<QarnFramework::ValueInputContent&>().GetTooltip(std::declval<Engine::Vector2>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueInputContent&>().GetTooltip(
        std::declval<Engine::Vector2>()))>("ValueInputContent.GetTooltip");
}

// The box is not saved in the object, so later calls such as CreateNewUI get no box from this
// body.
auto QarnFramework::ValueInputContent::Init(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ValueInputContent&>().Init(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueInputContent&>().Init(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ValueInputContent.Init");
}

// Does not pass its result to SetSelection; a caller that wants the selection to follow the mouse
// has to connect the two.
auto QarnFramework::ValueInputContent::MouseOverSelection(Engine::Vector2 a0)
    -> decltype(std::declval<QarnFramework::ValueInputContent&>().MouseOverSelection(std::declval<Engine::Vector2>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueInputContent&>().MouseOverSelection(
        std::declval<Engine::Vector2>()))>("ValueInputContent.MouseOverSelection");
}

// Requires a bool, unlike ExternalOk, so std::declval<bool>() must stay in both type expressions
// or the lookup finds no matching call.
auto QarnFramework::ValueInputContent::OkPressed(bool a0)
    -> decltype(std::declval<QarnFramework::ValueInputContent&>().OkPressed(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueInputContent&>().OkPressed(std::declval<bool>()))>(
        "ValueInputContent.OkPressed");
}

// Records no time, and Tick reads none, so no delay is set up between these two bodies.
auto QarnFramework::ValueInputContent::SetChoiceTimeout()
    -> decltype(std::declval<QarnFramework::ValueInputContent&>().SetChoiceTimeout()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueInputContent&>().SetChoiceTimeout())>(
        "ValueInputContent.SetChoiceTimeout");
}

// Applies no clamping or wrapping: -1 and 100 are accepted alike, and neither is stored.
auto QarnFramework::ValueInputContent::SetSelection(int a0)
    -> decltype(std::declval<QarnFramework::ValueInputContent&>().SetSelection(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueInputContent&>().SetSelection(
        std::declval<int>()))>("ValueInputContent.SetSelection");
}

// Not tied to ShowBefore or ShowWindow by any call, so the order suggested by the names has to
// come from the caller.
auto QarnFramework::ValueInputContent::ShowAfter()
    -> decltype(std::declval<QarnFramework::ValueInputContent&>().ShowAfter()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueInputContent&>().ShowAfter())>(
        "ValueInputContent.ShowAfter");
}

auto QarnFramework::ValueInputContent::ShowBefore()
    -> decltype(std::declval<QarnFramework::ValueInputContent&>().ShowBefore()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueInputContent&>().ShowBefore())>(
        "ValueInputContent.ShowBefore");
}

auto QarnFramework::ValueInputContent::ShowSelectionIcon()
    -> decltype(std::declval<QarnFramework::ValueInputContent&>().ShowSelectionIcon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueInputContent&>().ShowSelectionIcon())>(
        "ValueInputContent.ShowSelectionIcon");
}

// Calls neither ShowBefore nor ShowAfter, so showing the window does not run them from here.
auto QarnFramework::ValueInputContent::ShowWindow()
    -> decltype(std::declval<QarnFramework::ValueInputContent&>().ShowWindow()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueInputContent&>().ShowWindow())>(
        "ValueInputContent.ShowWindow");
}

// Does not check the selection or a timeout; each call is independent of the one before it.
auto QarnFramework::ValueInputContent::Tick() -> decltype(std::declval<QarnFramework::ValueInputContent&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueInputContent&>().Tick())>(
        "ValueInputContent.Tick");
}

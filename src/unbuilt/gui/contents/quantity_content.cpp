/*
 * Defines the methods of QuantityContent, covering setup, per-tick work and the two button
 * handlers, as forwards to Unbuilt::Result. No quantity, timer or other state is kept in these
 * bodies, so they impose no call order among themselves.
 */
#include "framework/gui/contents/quantity_content.h"

#include "unbuilt/unbuilt.h"

// Mirrors OkPressed, with the same single bool. The flag does not select a branch here: true and
// false lead to the same call.
auto QarnFramework::QuantityContent::CancelPressed(bool a0)
    -> decltype(std::declval<QarnFramework::QuantityContent&>().CancelPressed(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuantityContent&>().CancelPressed(
        std::declval<bool>()))>("QuantityContent.CancelPressed");
}

auto QarnFramework::QuantityContent::CreateNewUI()
    -> decltype(std::declval<QarnFramework::QuantityContent&>().CreateNewUI()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuantityContent&>().CreateNewUI())>(
        "QuantityContent.CreateNewUI");
}

// Unlike CreateNewUI and ShowWindow, this takes the GUIBox by value as a Ref, so the parameter is
// the method's own handle and lasts only for the call.
auto QarnFramework::QuantityContent::Init(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::QuantityContent&>().Init(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuantityContent&>().Init(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("QuantityContent.Init");
}

auto QarnFramework::QuantityContent::OkPressed(bool a0)
    -> decltype(std::declval<QarnFramework::QuantityContent&>().OkPressed(std::declval<bool>())) {
    // declval<bool>() supplies a bool-typed operand without producing a value, which is enough to
    // pick the OkPressed overload whose return type is wanted.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuantityContent&>().OkPressed(std::declval<bool>()))>(
        "QuantityContent.OkPressed");
}

// Takes no duration: the signature offers no way for a caller to choose the timeout.
auto QarnFramework::QuantityContent::SetChoiceTimeout()
    -> decltype(std::declval<QarnFramework::QuantityContent&>().SetChoiceTimeout()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuantityContent&>().SetChoiceTimeout())>(
        "QuantityContent.SetChoiceTimeout");
}

auto QarnFramework::QuantityContent::ShowWindow()
    -> decltype(std::declval<QarnFramework::QuantityContent&>().ShowWindow()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuantityContent&>().ShowWindow())>(
        "QuantityContent.ShowWindow");
}

// Takes no GUIBox, unlike the Tick methods of InfoBoxChoice and SelectedDataChoice, so it cannot
// be swapped for them at a call site.
auto QarnFramework::QuantityContent::Tick() -> decltype(std::declval<QarnFramework::QuantityContent&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuantityContent&>().Tick())>("QuantityContent.Tick");
}

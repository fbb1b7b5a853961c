/*
 * Defines the methods of SelectedDataChoice: handlers for a GUIBox being cancelled, chosen from,
 * closed or ticked, two forms of Show, and helpers for event stop and info text. SetData passes
 * its object to BaseData; the others return what Unbuilt::Result gives for their label. The bodies
 * share no state directly, so the event given to one Show is not remembered here for the later
 * handlers.
 */
#include "framework/gui/contents/selected_data_choice.h"

#include "unbuilt/unbuilt.h"

// Has the same parameters as the BaseQuestionChoice handler of this name but belongs to a
// different class, with its own label; editing one leaves the other unchanged.
auto QarnFramework::SelectedDataChoice::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::SelectedDataChoice&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SelectedDataChoice&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("SelectedDataChoice.Canceled");
}

// a0 is a plain int with no bounds check in this body, so a negative or too large choice is not
// filtered out here.
auto QarnFramework::SelectedDataChoice::ChoiceSelected(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::SelectedDataChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SelectedDataChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "SelectedDataChoice.ChoiceSelected");
}

// Does not call Canceled or EventStopped, so closing a box does not by itself run either of them
// from here.
auto QarnFramework::SelectedDataChoice::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::SelectedDataChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SelectedDataChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("SelectedDataChoice.Closed");
}

auto QarnFramework::SelectedDataChoice::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::SelectedDataChoice&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Qualified so that it reaches BaseData instead of recursing. It is the only statement, so
    // this class adds no processing of its own to the incoming data.
    BaseData::SetData(a0);
}

// Selected when no arguments are given. It does not pass default values to the overload with an
// event and an int; the two are independent.
auto QarnFramework::SelectedDataChoice::Show() -> decltype(std::declval<QarnFramework::SelectedDataChoice&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SelectedDataChoice&>().Show())>(
        "SelectedDataChoice.Show");
}

// Takes the box being ticked but no elapsed time, so the signature gives the method no time step
// to scale by.
auto QarnFramework::SelectedDataChoice::Tick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::SelectedDataChoice&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SelectedDataChoice&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("SelectedDataChoice.Tick");
}

auto QarnFramework::SelectedDataChoice::EventStopped()
    -> decltype(std::declval<QarnFramework::SelectedDataChoice&>().EventStopped()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SelectedDataChoice&>().EventStopped())>(
        "SelectedDataChoice.EventStopped");
}

// The text type is not spelled out here; it follows the declaration, so changing that also changes
// what callers receive from this definition.
auto QarnFramework::SelectedDataChoice::GetInfoText()
    -> decltype(std::declval<QarnFramework::SelectedDataChoice&>().GetInfoText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SelectedDataChoice&>().GetInfoText())>(
        "SelectedDataChoice.GetInfoText");
}

auto QarnFramework::SelectedDataChoice::Show(Foundation::Ref<QarnFramework::BaseEvent> a0, int a1)
    -> decltype(std::declval<QarnFramework::SelectedDataChoice&>().Show(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>(), std::declval<int>())) {
    // Both declval operands are needed to resolve to this overload: leaving them out would name
    // the parameterless Show and take its return type instead. The label is shared by the two.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SelectedDataChoice&>().Show(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>(), std::declval<int>()))>("SelectedDataChoice.Show");
}

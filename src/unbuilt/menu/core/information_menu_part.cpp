/*
 * The InformationMenuPart methods share one shape: the trailing decltype asks the header's
 * declaration for its return type, and the body passes that type and a
 * "InformationMenuPart.Method" label to Unbuilt::Result. Opening, closing, ticking and focus
 * queries do not call one another here and keep no state between them. A change to a return type
 * in the header is therefore picked up by signature and body together, with no edit to these
 * definitions.
 */
#include "framework/menu/core/information_menu_part.h"

#include "unbuilt/unbuilt.h"

// The call inside decltype is never evaluated; the compiler only looks up its type. Naming
// Canceled within its own signature therefore causes no recursion, and std::declval needs no real
// GUIBox.
auto QarnFramework::Menu::Parts::InformationMenuPart::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InformationMenuPart&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InformationMenuPart&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("InformationMenuPart.Canceled");
}

// Neither the index a0 nor the box a1 is examined, so there is no range check: -1, 0 and a large
// index all lead to the same call.
auto QarnFramework::Menu::Parts::InformationMenuPart::ChoiceSelected(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InformationMenuPart&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InformationMenuPart&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "InformationMenuPart.ChoiceSelected");
}

// The flag a0 does not select a branch; true and false both reach the call with the same label.
auto QarnFramework::Menu::Parts::InformationMenuPart::Close(bool a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InformationMenuPart&>().Close(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InformationMenuPart&>().Close(
        std::declval<bool>()))>("InformationMenuPart.Close");
}

// Closed is a separate method from Close: it takes the box, not a flag, and the Close body above
// does not invoke it.
auto QarnFramework::Menu::Parts::InformationMenuPart::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InformationMenuPart&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InformationMenuPart&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("InformationMenuPart.Closed");
}

// The answer comes from the Unbuilt::Result call alone, not from a focus flag or a box held by
// this part.
auto QarnFramework::Menu::Parts::InformationMenuPart::IsFocused()
    -> decltype(std::declval<QarnFramework::Menu::Parts::InformationMenuPart&>().IsFocused()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InformationMenuPart&>().IsFocused())>(
        "InformationMenuPart.IsFocused");
}

// Independent of Show and Close, neither of which records anything in this part that this query
// could read.
auto QarnFramework::Menu::Parts::InformationMenuPart::IsOpened()
    -> decltype(std::declval<QarnFramework::Menu::Parts::InformationMenuPart&>().IsOpened()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InformationMenuPart&>().IsOpened())>(
        "InformationMenuPart.IsOpened");
}

// The single-l spelling of NotControlableTick is part of the interface. Definition, decltype,
// template argument and label all carry it, so a rename has to cover them and the header
// declaration together.
auto QarnFramework::Menu::Parts::InformationMenuPart::NotControlableTick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InformationMenuPart&>().NotControlableTick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InformationMenuPart&>().NotControlableTick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("InformationMenuPart.NotControlableTick");
}

// With no parameters, the empty argument list in decltype is enough to pick the declaration whose
// return type is wanted.
auto QarnFramework::Menu::Parts::InformationMenuPart::Refresh()
    -> decltype(std::declval<QarnFramework::Menu::Parts::InformationMenuPart&>().Refresh()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InformationMenuPart&>().Refresh())>(
        "InformationMenuPart.Refresh");
}

// This overload does not forward to the one taking a MenuScreen; each makes its own
// Unbuilt::Result call.
auto QarnFramework::Menu::Parts::InformationMenuPart::Show()
    -> decltype(std::declval<QarnFramework::Menu::Parts::InformationMenuPart&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InformationMenuPart&>().Show())>(
        "InformationMenuPart.Show");
}

// The declval argument in decltype selects the MenuScreen overload; without it the type of Show()
// would be taken instead. Both overloads pass the label "InformationMenuPart.Show", so the label
// alone does not tell which one ran.
auto QarnFramework::Menu::Parts::InformationMenuPart::Show(Foundation::Ref<QarnFramework::MenuScreen> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InformationMenuPart&>().Show(
        std::declval<Foundation::Ref<QarnFramework::MenuScreen>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InformationMenuPart&>().Show(
        std::declval<Foundation::Ref<QarnFramework::MenuScreen>>()))>("InformationMenuPart.Show");
}

// Tick does no dispatching: it does not test focus and does not call UnfocusedTick or
// NotControlableTick, so choosing between the three is up to the caller.
auto QarnFramework::Menu::Parts::InformationMenuPart::Tick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InformationMenuPart&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InformationMenuPart&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("InformationMenuPart.Tick");
}

// The label is a plain string that the compiler does not check against the method name, so it has
// to be kept in step by hand.
auto QarnFramework::Menu::Parts::InformationMenuPart::UnfocusedTick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InformationMenuPart&>().UnfocusedTick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InformationMenuPart&>().UnfocusedTick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("InformationMenuPart.UnfocusedTick");
}

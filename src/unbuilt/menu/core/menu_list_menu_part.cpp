/*
 * MenuListMenuPart answers list callbacks (selection, cancelling, focus and key handling) as well
 * as requests to show, close or refresh itself. Every method makes a single Unbuilt::Result call
 * whose type comes from the header declaration through decltype and whose label names the method.
 * Nothing is remembered between calls: SetKeyTimeout leaves no timer for UseChangeKeys, and
 * SelectionChanged leaves no index for OpenCurrent.
 */
#include "framework/menu/core/menu_list_menu_part.h"

#include "unbuilt/unbuilt.h"

// Cancelling does not lead to Close in this body, so a caller cannot count on the list being
// closed afterwards.
auto QarnFramework::Menu::Parts::MenuListMenuPart::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("MenuListMenuPart.Canceled");
}

// CheckTick is a callback of its own and calls neither UseChangeKeys nor SetKeyTimeout.
auto QarnFramework::Menu::Parts::MenuListMenuPart::CheckTick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().CheckTick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().CheckTick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("MenuListMenuPart.CheckTick");
}

// Selecting an entry does not call OpenCurrent; index a0 is dropped when the method returns.
auto QarnFramework::Menu::Parts::MenuListMenuPart::ChoiceSelected(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "MenuListMenuPart.ChoiceSelected");
}

// std::declval<bool>() stands in for the flag at compile time only. It has no definition that
// could run, so it may appear inside decltype but not in evaluated code.
auto QarnFramework::Menu::Parts::MenuListMenuPart::Close(bool a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().Close(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().Close(
        std::declval<bool>()))>("MenuListMenuPart.Close");
}

// Runs independently of Close; no state is checked to see whether the list had been open.
auto QarnFramework::Menu::Parts::MenuListMenuPart::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("MenuListMenuPart.Closed");
}

// Does not report a selection: SelectionChanged is not called with index 0 or any other index.
auto QarnFramework::Menu::Parts::MenuListMenuPart::FocusFirst()
    -> decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().FocusFirst()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().FocusFirst())>(
        "MenuListMenuPart.FocusFirst");
}

// No earlier FocusFirst call is required, since this body checks nothing that FocusFirst would
// set.
auto QarnFramework::Menu::Parts::MenuListMenuPart::FocusGained(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().FocusGained(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().FocusGained(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("MenuListMenuPart.FocusGained");
}

// Receiving FocusGained does not influence this answer, because that callback records nothing.
auto QarnFramework::Menu::Parts::MenuListMenuPart::IsFocused()
    -> decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().IsFocused()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().IsFocused())>(
        "MenuListMenuPart.IsFocused");
}

// A function taking no arguments and returning by decltype still has a fixed type, not a deduced
// one, so other source files can call it from the header declaration alone.
auto QarnFramework::Menu::Parts::MenuListMenuPart::IsOpened()
    -> decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().IsOpened()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().IsOpened())>(
        "MenuListMenuPart.IsOpened");
}

// "Current" is not resolved to an index here, and the flag a0 is not inspected, so an empty list
// needs no special case in this body.
auto QarnFramework::Menu::Parts::MenuListMenuPart::OpenCurrent(bool a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().OpenCurrent(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().OpenCurrent(
        std::declval<bool>()))>("MenuListMenuPart.OpenCurrent");
}

// The header has to state a real return type for Refresh. If it were declared with a deduced auto,
// decltype could not query it before the definition and this would not compile.
auto QarnFramework::Menu::Parts::MenuListMenuPart::Refresh()
    -> decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().Refresh()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().Refresh())>(
        "MenuListMenuPart.Refresh");
}

// There is no comparison with a previous index, so repeated reports of the same selection are not
// filtered out.
auto QarnFramework::Menu::Parts::MenuListMenuPart::SelectionChanged(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "MenuListMenuPart.SelectionChanged");
}

// Takes no duration and reads no clock, so calling it repeatedly does not extend or accumulate a
// delay.
auto QarnFramework::Menu::Parts::MenuListMenuPart::SetKeyTimeout()
    -> decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().SetKeyTimeout()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().SetKeyTimeout())>(
        "MenuListMenuPart.SetKeyTimeout");
}

// Does not call FocusFirst or ShowFirstDescription, so showing the list does not imply either of
// them.
auto QarnFramework::Menu::Parts::MenuListMenuPart::Show()
    -> decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().Show())>(
        "MenuListMenuPart.Show");
}

// Adding another one-argument Show whose parameter also accepts a Ref to MenuScreen could make the
// decltype call ambiguous or change its type, so overloads should be added with care.
auto QarnFramework::Menu::Parts::MenuListMenuPart::Show(Foundation::Ref<QarnFramework::MenuScreen> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().Show(
        std::declval<Foundation::Ref<QarnFramework::MenuScreen>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().Show(
        std::declval<Foundation::Ref<QarnFramework::MenuScreen>>()))>("MenuListMenuPart.Show");
}

// Stands apart from SelectionChanged: no index is passed between them, and calling one does not
// run the other.
auto QarnFramework::Menu::Parts::MenuListMenuPart::ShowFirstDescription()
    -> decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().ShowFirstDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>()
                                        .ShowFirstDescription())>("MenuListMenuPart.ShowFirstDescription");
}

// a1 and a2 are plain ints in adjacent positions, without bounds or order checks: 0 and 5 are
// accepted just as 5 and 0 are. Callers must keep to the header's order, as the compiler cannot
// tell them apart.
auto QarnFramework::Menu::Parts::MenuListMenuPart::UseChangeKeys(Foundation::Ref<QarnFramework::GUIBox> a0, int a1,
                                                                 int a2)
    -> decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().UseChangeKeys(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::MenuListMenuPart&>().UseChangeKeys(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<int>(), std::declval<int>()))>(
        "MenuListMenuPart.UseChangeKeys");
}

/*
 * Three button classes each define DefaultButton, and BaseAddButton defines AddButton and
 * DataUpgrade, all by returning Unbuilt::Result for a label of their own. AddButton does not call
 * DefaultButton, so no default button passes from one to the other in this code. Labels carry the
 * name of the class that defines the body, which keeps the three DefaultButton versions apart.
 */
#include "framework/gui/choices/add_buttons.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::AddBackButton::DefaultButton()
    -> decltype(std::declval<QarnFramework::AddBackButton&>().DefaultButton()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AddBackButton&>().DefaultButton())>(
        "AddBackButton.DefaultButton");
}

auto QarnFramework::AddCancelButton::DefaultButton()
    -> decltype(std::declval<QarnFramework::AddCancelButton&>().DefaultButton()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AddCancelButton&>().DefaultButton())>(
        "AddCancelButton.DefaultButton");
}

auto QarnFramework::AddUnequipButton::DefaultButton()
    -> decltype(std::declval<QarnFramework::AddUnequipButton&>().DefaultButton()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AddUnequipButton&>().DefaultButton())>(
        "AddUnequipButton.DefaultButton");
}

// The list is taken by non-const reference, so declval must also name a List&; a plain List would
// be an rvalue and would not bind. Nothing is appended here: a caller's list of two entries still
// holds two afterwards.
auto QarnFramework::BaseAddButton::AddButton(Foundation::Ref<QarnFramework::ContentLayout> a0,
                                             Foundation::List<Foundation::Ref<QarnFramework::ChoiceContent>>& a1)
    -> decltype(std::declval<QarnFramework::BaseAddButton&>().AddButton(
        std::declval<Foundation::Ref<QarnFramework::ContentLayout>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::ChoiceContent>>&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAddButton&>().AddButton(
        std::declval<Foundation::Ref<QarnFramework::ContentLayout>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::ChoiceContent>>&>()))>("BaseAddButton.AddButton");
}

// Both strings have the same type, so swapping a1 and a2 at a call still compiles. Neither string
// nor the data object is read in this body.
auto QarnFramework::BaseAddButton::DataUpgrade(
    Foundation::Ref<QarnFramework::DataObject> a0,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a1,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a2)
    -> decltype(std::declval<QarnFramework::BaseAddButton&>().DataUpgrade(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAddButton&>().DataUpgrade(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "BaseAddButton.DataUpgrade");
}

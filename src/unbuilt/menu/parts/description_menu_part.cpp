/*
 * Supplies the out-of-line bodies of DescriptionMenuPart, each a single return of Unbuilt::Result.
 * The template argument repeats the trailing return type, so both are read from the header
 * declaration and no body names a concrete type. The one run-time value handed on is a
 * "Class.Method" label, so these bodies share no state and none of them runs another.
 */
#include "framework/menu/parts/description_menu_part.h"

#include "unbuilt/unbuilt.h"

// The call inside decltype is never evaluated, so naming Close within its own return type causes
// no recursion; it only asks the compiler what the declared Close returns for a bool.
auto QarnFramework::Menu::Parts::DescriptionMenuPart::Close(bool a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::DescriptionMenuPart&>().Close(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::DescriptionMenuPart&>().Close(
        std::declval<bool>()))>("DescriptionMenuPart.Close");
}

auto QarnFramework::Menu::Parts::DescriptionMenuPart::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::DescriptionMenuPart&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::DescriptionMenuPart&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("DescriptionMenuPart.Closed");
}

auto QarnFramework::Menu::Parts::DescriptionMenuPart::IsFocused()
    -> decltype(std::declval<QarnFramework::Menu::Parts::DescriptionMenuPart&>().IsFocused()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::DescriptionMenuPart&>().IsFocused())>(
        "DescriptionMenuPart.IsFocused");
}

auto QarnFramework::Menu::Parts::DescriptionMenuPart::IsOpened()
    -> decltype(std::declval<QarnFramework::Menu::Parts::DescriptionMenuPart&>().IsOpened()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::DescriptionMenuPart&>().IsOpened())>(
        "DescriptionMenuPart.IsOpened");
}

auto QarnFramework::Menu::Parts::DescriptionMenuPart::Show(Foundation::Ref<QarnFramework::MenuScreen> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::DescriptionMenuPart&>().Show(
        std::declval<Foundation::Ref<QarnFramework::MenuScreen>>())) {
    // The MenuScreen declval selects this overload of Show, so the result type follows this
    // declaration even if the two overloads return different types.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::DescriptionMenuPart&>().Show(
        std::declval<Foundation::Ref<QarnFramework::MenuScreen>>()))>("DescriptionMenuPart.Show");
}

auto QarnFramework::Menu::Parts::DescriptionMenuPart::Show(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a1,
    Foundation::Ref<QarnFramework::IContentSimple> a2)
    -> decltype(std::declval<QarnFramework::Menu::Parts::DescriptionMenuPart&>().Show(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>())) {
    // The label is the same as in the MenuScreen overload, so the text "DescriptionMenuPart.Show"
    // alone does not tell which of the two ran.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::DescriptionMenuPart&>().Show(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>()))>("DescriptionMenuPart.Show");
}

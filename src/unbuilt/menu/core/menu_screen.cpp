/*
 * MenuScreen mixes two kinds of method. SetData passes its object to the BaseIndexData version and
 * adds nothing, while the rest, from showing and closing to sorting and description queries,
 * return a labelled Unbuilt::Result typed by their own declaration. Data reaches the screen
 * through SetData alone; the other bodies do not read what it loaded, so they do not depend on it
 * having run first.
 */
#include "framework/menu/core/menu_screen.h"

#include "unbuilt/unbuilt.h"

// Takes no event as argument, and does not call Show or Close when an event ends.
auto QarnFramework::MenuScreen::EventEnded() -> decltype(std::declval<QarnFramework::MenuScreen&>().EventEnded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MenuScreen&>().EventEnded())>("MenuScreen.EventEnded");
}

// Naming BaseIndexData explicitly turns off virtual dispatch for this call, so the base code runs
// even when the object is of a class derived from MenuScreen. Fields that belong to MenuScreen
// itself are not filled here; whatever is loaded comes from the base.
auto QarnFramework::MenuScreen::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::MenuScreen&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseIndexData::SetData(a0);
}

// Does not check that SetData has run, and does not call the Show overloads of the menu parts.
auto QarnFramework::MenuScreen::Show() -> decltype(std::declval<QarnFramework::MenuScreen&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MenuScreen&>().Show())>("MenuScreen.Show");
}

// The two IInventoryExchange parameters have one type, so which side is which depends purely on
// their position. Nothing tests whether both refer to the same inventory.
auto QarnFramework::MenuScreen::ShowInventoryExchange(Foundation::Ref<QarnFramework::IEventStarter> a0,
                                                      Foundation::Ref<QarnFramework::IInventoryExchange> a1,
                                                      Foundation::Ref<QarnFramework::IInventoryExchange> a2)
    -> decltype(std::declval<QarnFramework::MenuScreen&>().ShowInventoryExchange(
        std::declval<Foundation::Ref<QarnFramework::IEventStarter>>(),
        std::declval<Foundation::Ref<QarnFramework::IInventoryExchange>>(),
        std::declval<Foundation::Ref<QarnFramework::IInventoryExchange>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MenuScreen&>().ShowInventoryExchange(
        std::declval<Foundation::Ref<QarnFramework::IEventStarter>>(),
        std::declval<Foundation::Ref<QarnFramework::IInventoryExchange>>(),
        std::declval<Foundation::Ref<QarnFramework::IInventoryExchange>>()))>("MenuScreen.ShowInventoryExchange");
}

// Takes no flag, unlike the Close(bool) of the menu parts, so a call cannot be forwarded to them
// without choosing a value.
auto QarnFramework::MenuScreen::Close() -> decltype(std::declval<QarnFramework::MenuScreen&>().Close()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MenuScreen&>().Close())>("MenuScreen.Close");
}

// Clear does not call Close, so the two remain independent steps for a caller.
auto QarnFramework::MenuScreen::Clear() -> decltype(std::declval<QarnFramework::MenuScreen&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MenuScreen&>().Clear())>("MenuScreen.Clear");
}

// The sorter is a handle passed by value into a const method: const protects the screen's own
// members, not the object the handle refers to.
auto QarnFramework::MenuScreen::GetCurrentSorting(Foundation::Ref<QarnFramework::AdvancedContentSorter> a0) const
    -> decltype(std::declval<const QarnFramework::MenuScreen&>().GetCurrentSorting(
        std::declval<Foundation::Ref<QarnFramework::AdvancedContentSorter>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::MenuScreen&>().GetCurrentSorting(
        std::declval<Foundation::Ref<QarnFramework::AdvancedContentSorter>>()))>("MenuScreen.GetCurrentSorting");
}

// Being const, it can be called on a screen held by const reference; it performs no filtering of
// users in this body.
auto QarnFramework::MenuScreen::GetChangeUsers() const
    -> decltype(std::declval<const QarnFramework::MenuScreen&>().GetChangeUsers()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::MenuScreen&>().GetChangeUsers())>(
        "MenuScreen.GetChangeUsers");
}

// The __cxx11 spelling is libstdc++'s inline namespace for its newer string ABI, where this type
// is the same as std::string. It ties this definition to that library and ABI; with another
// standard library the name would not resolve.
auto QarnFramework::MenuScreen::ShowDescription(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a1,
    Foundation::Ref<QarnFramework::IContentSimple> a2)
    -> decltype(std::declval<QarnFramework::MenuScreen&>().ShowDescription(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>())) {
    // Both strings are const references of one type, so title-like and body-like arguments could
    // be swapped unnoticed. They are not copied here, and empty text is not treated as a special
    // case.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MenuScreen&>().ShowDescription(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>()))>("MenuScreen.ShowDescription");
}

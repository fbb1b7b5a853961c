/*
 * GUIHandler methods hand their label to Unbuilt::Result and return the outcome in the header's
 * type. No notification store is touched in these bodies, so adding, searching, closing and
 * clearing do not influence one another through this code.
 */
#include "framework/gui/boxes/gui_handler.h"

#include "unbuilt/unbuilt.h"

// The long basic_string spelling is std::string as libstdc++ names it under its newer ABI. It ties
// these signatures to that library, and the definition has to match the header's parameter type
// exactly.
auto QarnFramework::GUIHandler::AddNotification(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::Ref<QarnFramework::GUIBox> a1, QarnFramework::NotificationQueueType a2)
    -> decltype(std::declval<QarnFramework::GUIHandler&>().AddNotification(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<QarnFramework::NotificationQueueType>())) {
    // The text, box and queue type appear here only as types, to look up the return type; the
    // label is the one runtime value passed on.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIHandler&>().AddNotification(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<QarnFramework::NotificationQueueType>()))>(
        "GUIHandler.AddNotification");
}

auto QarnFramework::GUIHandler::ClearNotifications()
    -> decltype(std::declval<QarnFramework::GUIHandler&>().ClearNotifications()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIHandler&>().ClearNotifications())>(
        "GUIHandler.ClearNotifications");
}

// The const is part of the signature: dropping it after the parameter list would leave this
// definition without a matching declaration, and dropping it in declval could pick another
// overload.
auto QarnFramework::GUIHandler::NotificationContains(Foundation::Ref<QarnFramework::GUIBox> a0) const
    -> decltype(std::declval<const QarnFramework::GUIHandler&>().NotificationContains(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::GUIHandler&>().NotificationContains(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("GUIHandler.NotificationContains");
}

auto QarnFramework::GUIHandler::CloseNotifications(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::GUIHandler&>().CloseNotifications(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIHandler&>().CloseNotifications(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "GUIHandler.CloseNotifications");
}

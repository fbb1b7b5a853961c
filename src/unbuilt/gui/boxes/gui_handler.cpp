#include "framework/gui/boxes/gui_handler.h"

#include "unbuilt/unbuilt.h"

QarnFramework::GUIHandler::GUIHandler() {}

auto QarnFramework::GUIHandler::ClearNotifications()
    -> decltype(std::declval<QarnFramework::GUIHandler&>().ClearNotifications()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIHandler&>().ClearNotifications())>(
        "GUIHandler.ClearNotifications");
}

auto QarnFramework::GUIHandler::Init() -> decltype(std::declval<QarnFramework::GUIHandler&>().Init()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIHandler&>().Init())>("GUIHandler.Init");
}

auto QarnFramework::GUIHandler::Instance() -> decltype(std::declval<QarnFramework::GUIHandler&>().Instance()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIHandler&>().Instance())>("GUIHandler.Instance");
}

auto QarnFramework::GUIHandler::RecreateHUDs() -> decltype(std::declval<QarnFramework::GUIHandler&>().RecreateHUDs()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIHandler&>().RecreateHUDs())>(
        "GUIHandler.RecreateHUDs");
}

auto QarnFramework::GUIHandler::ShowGUI() -> decltype(std::declval<QarnFramework::GUIHandler&>().ShowGUI()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIHandler&>().ShowGUI())>("GUIHandler.ShowGUI");
}

auto QarnFramework::GUIHandler::Tick() -> decltype(std::declval<QarnFramework::GUIHandler&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIHandler&>().Tick())>("GUIHandler.Tick");
}

auto QarnFramework::GUIHandler::UpdateUICamera()
    -> decltype(std::declval<QarnFramework::GUIHandler&>().UpdateUICamera()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIHandler&>().UpdateUICamera())>(
        "GUIHandler.UpdateUICamera");
}

auto QarnFramework::GUIHandler::IsControlShown() const
    -> decltype(std::declval<const QarnFramework::GUIHandler&>().IsControlShown()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::GUIHandler&>().IsControlShown())>(
        "GUIHandler.IsControlShown");
}

auto QarnFramework::GUIHandler::UpdateCursorOver()
    -> decltype(std::declval<QarnFramework::GUIHandler&>().UpdateCursorOver()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIHandler&>().UpdateCursorOver())>(
        "GUIHandler.UpdateCursorOver");
}

auto QarnFramework::GUIHandler::ClearCursor() -> decltype(std::declval<QarnFramework::GUIHandler&>().ClearCursor()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIHandler&>().ClearCursor())>(
        "GUIHandler.ClearCursor");
}

auto QarnFramework::GUIHandler::CloseNotifications(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::GUIHandler&>().CloseNotifications(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIHandler&>().CloseNotifications(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "GUIHandler.CloseNotifications");
}

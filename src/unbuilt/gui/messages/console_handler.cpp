/*
 * Sends the console's tick, clear, add-line and enabled requests to Unbuilt::Result under separate
 * labels. No line buffer or flag is touched in these bodies, so the calls do not influence one
 * another here.
 */
#include "framework/gui/messages/console_handler.h"

#include "unbuilt/unbuilt.h"

// The flag a0 is not stored by this body, so Enabled does not draw on it.
QarnFramework::ConsoleHandler::ConsoleHandler(bool a0) {}

auto QarnFramework::ConsoleHandler::Tick() -> decltype(std::declval<QarnFramework::ConsoleHandler&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ConsoleHandler&>().Tick())>("ConsoleHandler.Tick");
}

auto QarnFramework::ConsoleHandler::Clear() -> decltype(std::declval<QarnFramework::ConsoleHandler&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ConsoleHandler&>().Clear())>("ConsoleHandler.Clear");
}

// The declval list has to keep the string before the int, matching the order of a0 and a1.
auto QarnFramework::ConsoleHandler::AddLine(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0, int a1)
    -> decltype(std::declval<QarnFramework::ConsoleHandler&>().AddLine(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ConsoleHandler&>().AddLine(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<int>()))>("ConsoleHandler.AddLine");
}

// Being const, it can be asked through a const handler, unlike Tick, Clear and AddLine.
auto QarnFramework::ConsoleHandler::Enabled() const
    -> decltype(std::declval<const QarnFramework::ConsoleHandler&>().Enabled()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::ConsoleHandler&>().Enabled())>(
        "ConsoleHandler.Enabled");
}

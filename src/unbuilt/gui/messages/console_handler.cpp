#include "framework/gui/messages/console_handler.h"

#include "unbuilt/unbuilt.h"

QarnFramework::ConsoleHandler::ConsoleHandler(bool a0) {}

auto QarnFramework::ConsoleHandler::Tick() -> decltype(std::declval<QarnFramework::ConsoleHandler&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ConsoleHandler&>().Tick())>("ConsoleHandler.Tick");
}

auto QarnFramework::ConsoleHandler::Clear() -> decltype(std::declval<QarnFramework::ConsoleHandler&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ConsoleHandler&>().Clear())>("ConsoleHandler.Clear");
}

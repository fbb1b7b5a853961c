#include "framework/menu/core/menu_handler.h"

#include "unbuilt/unbuilt.h"

QarnFramework::MenuHandler::MenuHandler() {}

auto QarnFramework::MenuHandler::GetCurrentSortOption() const
    -> decltype(std::declval<const QarnFramework::MenuHandler&>().GetCurrentSortOption()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::MenuHandler&>().GetCurrentSortOption())>(
        "MenuHandler.GetCurrentSortOption");
}

/*
 * Gives AccessHandler three Create methods that return what Unbuilt::Result yields for the
 * declared return type. They take no arguments, keep no copy of the result in the handler and do
 * not call one another, so no order is imposed on them.
 */
#include "framework/core/access/access_handler.h"

#include "unbuilt/unbuilt.h"

// BaseTypeData goes to the macro as its second argument; the empty braces add no statements.
QARN_CLASS(QarnFramework::AccessHandler, BaseTypeData) {}

auto QarnFramework::AccessHandler::CreateCombatantHandler()
    -> decltype(std::declval<QarnFramework::AccessHandler&>().CreateCombatantHandler()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AccessHandler&>().CreateCombatantHandler())>(
        "AccessHandler.CreateCombatantHandler");
}

auto QarnFramework::AccessHandler::CreateControlHandler()
    -> decltype(std::declval<QarnFramework::AccessHandler&>().CreateControlHandler()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AccessHandler&>().CreateControlHandler())>(
        "AccessHandler.CreateControlHandler");
}

auto QarnFramework::AccessHandler::CreateSaveGameHandler()
    -> decltype(std::declval<QarnFramework::AccessHandler&>().CreateSaveGameHandler()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AccessHandler&>().CreateSaveGameHandler())>(
        "AccessHandler.CreateSaveGameHandler");
}

#include "framework/game/interactions/interaction_handler.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::InteractionHandler::UseCursorInteractions()
    -> decltype(std::declval<QarnFramework::InteractionHandler&>().UseCursorInteractions()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InteractionHandler&>().UseCursorInteractions())>(
        "InteractionHandler.UseCursorInteractions");
}

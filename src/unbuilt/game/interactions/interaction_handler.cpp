/*
 * Defines three InteractionHandler methods as direct returns of Unbuilt::Result for their declared
 * types, with no state carried between them.
 */
#include "framework/game/interactions/interaction_handler.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::InteractionHandler::UseCursorInteractions()
    -> decltype(std::declval<QarnFramework::InteractionHandler&>().UseCursorInteractions()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InteractionHandler&>().UseCursorInteractions())>(
        "InteractionHandler.UseCursorInteractions");
}

// Resets no member, so a Tick call before or after Clear runs in the same way.
auto QarnFramework::InteractionHandler::Clear()
    -> decltype(std::declval<QarnFramework::InteractionHandler&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InteractionHandler&>().Clear())>(
        "InteractionHandler.Clear");
}

// The camera handle takes part in the signature and the type lookup, and the body does not
// dereference it, so an empty Ref does not change the path.
auto QarnFramework::InteractionHandler::Tick(Foundation::Ref<Engine::Camera> a0)
    -> decltype(std::declval<QarnFramework::InteractionHandler&>().Tick(
        std::declval<Foundation::Ref<Engine::Camera>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InteractionHandler&>().Tick(
        std::declval<Foundation::Ref<Engine::Camera>>()))>("InteractionHandler.Tick");
}

/*
 * Covers Teleport's construction, its display queries and its use action, with the non-constructor
 * calls returning through Unbuilt::Result.
 */
#include "framework/game/scenes/teleport.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Teleport::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::Teleport&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Teleport&>().GetIconTextCode())>(
        "Teleport.GetIconTextCode");
}

// The index is a plain int with no range check in this body, so negative values are accepted at
// this point.
auto QarnFramework::Teleport::GetPortrait(int a0)
    -> decltype(std::declval<QarnFramework::Teleport&>().GetPortrait(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Teleport&>().GetPortrait(std::declval<int>()))>(
        "Teleport.GetPortrait");
}

auto QarnFramework::Teleport::GetTypeContent() -> decltype(std::declval<QarnFramework::Teleport&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Teleport&>().GetTypeContent())>(
        "Teleport.GetTypeContent");
}

// Runs no statements of its own; base and member initialization still happens before the empty
// body.
QarnFramework::Teleport::Teleport() {}

// Use does not consult the display getters above, so their results do not influence it here.
auto QarnFramework::Teleport::Use() -> decltype(std::declval<QarnFramework::Teleport&>().Use()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Teleport&>().Use())>("Teleport.Use");
}

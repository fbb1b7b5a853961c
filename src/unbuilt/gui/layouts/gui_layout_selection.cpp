/*
 * Passes the GetScreen label to Unbuilt::Result, with the return type read from the const member's
 * own declaration.
 */
#include "framework/gui/layouts/gui_layout_selection.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GUILayoutSelection::GetScreen() const
    -> decltype(std::declval<const QarnFramework::GUILayoutSelection&>().GetScreen()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::GUILayoutSelection&>().GetScreen())>(
        "GUILayoutSelection.GetScreen");
}

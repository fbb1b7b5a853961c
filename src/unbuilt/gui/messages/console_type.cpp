/*
 * Obtains the icon text code through Unbuilt::Result, using the type declared by the non-const
 * member.
 */
#include "framework/gui/messages/console_type.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ConsoleType::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::ConsoleType&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ConsoleType&>().GetIconTextCode())>(
        "ConsoleType.GetIconTextCode");
}

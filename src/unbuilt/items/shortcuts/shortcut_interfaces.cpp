/*
 * Returns the two ICastTime texts through Unbuilt::Result, each under its own label; std::declval
 * only names a reference, so the type lookup works even if ICastTime cannot be instantiated.
 */
#include "framework/items/shortcuts/shortcut_interfaces.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ICastTime::CancelCastingText()
    -> decltype(std::declval<QarnFramework::ICastTime&>().CancelCastingText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ICastTime&>().CancelCastingText())>(
        "ICastTime.CancelCastingText");
}

auto QarnFramework::ICastTime::CastingText() -> decltype(std::declval<QarnFramework::ICastTime&>().CastingText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ICastTime&>().CastingText())>("ICastTime.CastingText");
}

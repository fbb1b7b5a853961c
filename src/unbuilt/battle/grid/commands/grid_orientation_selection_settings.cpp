/*
 * Defines the GridOrientationSelectionSettings methods, each of which returns Unbuilt::Result for
 * its own tag. There is no SetData among them, unlike the move and examine commands. Nothing is
 * kept between calls: Start does not record its combatant, shortcut or callback, and Restart takes
 * a combatant of its own.
 */
#include "framework/battle/grid/commands/grid_orientation_selection_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GridOrientationSelectionSettings::Clear()
    -> decltype(std::declval<QarnFramework::GridOrientationSelectionSettings&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridOrientationSelectionSettings&>().Clear())>(
        "GridOrientationSelectionSettings.Clear");
}

// The bool belongs to the signature that decltype looks up, but its value is not read, so both
// values lead to the same tag.
auto QarnFramework::GridOrientationSelectionSettings::Close(bool a0)
    -> decltype(std::declval<QarnFramework::GridOrientationSelectionSettings&>().Close(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridOrientationSelectionSettings&>().Close(
        std::declval<bool>()))>("GridOrientationSelectionSettings.Close");
}

auto QarnFramework::GridOrientationSelectionSettings::Restart(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::GridOrientationSelectionSettings&>().Restart(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridOrientationSelectionSettings&>().Restart(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("GridOrientationSelectionSettings.Restart");
}

// The shortcut must be a GridOrientationShortcut reference, a narrower type than the IShortcut
// taken by the target cell command. The callback precedes the flag in this signature.
auto QarnFramework::GridOrientationSelectionSettings::Start(Foundation::Ref<QarnFramework::Combatant> a0,
                                                            Foundation::Ref<QarnFramework::GridOrientationShortcut> a1,
                                                            Foundation::Callback<void(bool)> a2, bool a3)
    -> decltype(std::declval<QarnFramework::GridOrientationSelectionSettings&>().Start(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::GridOrientationShortcut>>(),
        std::declval<Foundation::Callback<void(bool)>>(), std::declval<bool>())) {
    // The callback type is written out as void(bool) so that the lookup matches the declared
    // parameter exactly and does not depend on a conversion between callback types.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridOrientationSelectionSettings&>().Start(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::GridOrientationShortcut>>(),
        std::declval<Foundation::Callback<void(bool)>>(), std::declval<bool>()))>(
        "GridOrientationSelectionSettings.Start");
}

// Takes no arguments, and the body reads no member, so repeated ticks pass the same tag each time.
auto QarnFramework::GridOrientationSelectionSettings::Tick()
    -> decltype(std::declval<QarnFramework::GridOrientationSelectionSettings&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridOrientationSelectionSettings&>().Tick())>(
        "GridOrientationSelectionSettings.Tick");
}

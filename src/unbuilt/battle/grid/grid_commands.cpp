#include "framework/battle/grid/grid_commands.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GridOrientationSelectionSettings::Start(Foundation::Ref<QarnFramework::Combatant> a0,
                                                            Foundation::Ref<QarnFramework::GridOrientationShortcut> a1,
                                                            Foundation::Callback<void(bool)> a2, bool a3)
    -> decltype(std::declval<QarnFramework::GridOrientationSelectionSettings&>().Start(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::GridOrientationShortcut>>(),
        std::declval<Foundation::Callback<void(bool)>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridOrientationSelectionSettings&>().Start(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::GridOrientationShortcut>>(),
        std::declval<Foundation::Callback<void(bool)>>(), std::declval<bool>()))>(
        "GridOrientationSelectionSettings.Start");
}

/*
 * Supplies the GridMoveCommandSettings methods. SetData delegates to GridAcceptCommand, and the
 * rest return the outcome of Unbuilt::Result for a tag naming the method. The combatant, shortcut,
 * flags and callback arrive as parameters and are neither stored nor passed along, so Restart and
 * Tick have nothing from Start to read.
 */
#include "framework/battle/grid/commands/grid_move_command_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GridMoveCommandSettings::Clear()
    -> decltype(std::declval<QarnFramework::GridMoveCommandSettings&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveCommandSettings&>().Clear())>(
        "GridMoveCommandSettings.Clear");
}

// Unlike Clear, this takes a flag. The flag does not affect the outcome here: Close(true) and
// Close(false) pass the same tag.
auto QarnFramework::GridMoveCommandSettings::Close(bool a0)
    -> decltype(std::declval<QarnFramework::GridMoveCommandSettings&>().Close(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveCommandSettings&>().Close(
        std::declval<bool>()))>("GridMoveCommandSettings.Close");
}

auto QarnFramework::GridMoveCommandSettings::Restart(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::GridMoveCommandSettings&>().Restart(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveCommandSettings&>().Restart(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("GridMoveCommandSettings.Restart");
}

auto QarnFramework::GridMoveCommandSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GridMoveCommandSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The base named here is GridAcceptCommand, whereas GridExamineSettings forwards to
    // GridCommand. The qualifier selects which version of SetData runs, so it has to follow any
    // change of base class.
    GridAcceptCommand::SetData(a0);
}

// The flag comes before the callback here, while the orientation and target cell commands put the
// callback first and the flag last. Keep that in mind when copying a call from one command to
// another.
auto QarnFramework::GridMoveCommandSettings::Start(Foundation::Ref<QarnFramework::Combatant> a0,
                                                   Foundation::Ref<QarnFramework::GridMoveShortcut> a1, bool a2,
                                                   Foundation::Callback<void(bool)> a3)
    -> decltype(std::declval<QarnFramework::GridMoveCommandSettings&>().Start(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::GridMoveShortcut>>(), std::declval<bool>(),
        std::declval<Foundation::Callback<void(bool)>>())) {
    // The void(bool) callback is left uninvoked, so control goes back to the caller without a3
    // having been given a value.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveCommandSettings&>().Start(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::GridMoveShortcut>>(), std::declval<bool>(),
        std::declval<Foundation::Callback<void(bool)>>()))>("GridMoveCommandSettings.Start");
}

auto QarnFramework::GridMoveCommandSettings::Tick()
    -> decltype(std::declval<QarnFramework::GridMoveCommandSettings&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveCommandSettings&>().Tick())>(
        "GridMoveCommandSettings.Tick");
}

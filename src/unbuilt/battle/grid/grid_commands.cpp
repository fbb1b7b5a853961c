/*
 * Defines entry points for four grid command classes: orientation selection, examine, move and
 * target cell selection. Most of them start, restart or close a command, and ExternalExamine takes
 * a cell directly. Each body derives its return type from the class declaration and returns
 * Unbuilt::Result for its tag. The single framework header included here has to provide complete
 * definitions of all four classes, because both the member definitions and the decltype lookups
 * need them.
 */
#include "framework/battle/grid/grid_commands.h"

#include "unbuilt/unbuilt.h"

// Parameters run combatant, orientation shortcut, callback, flag. The move command's Start below
// places its flag before the callback, so the two argument lists are not interchangeable even
// apart from the shortcut type.
auto QarnFramework::GridOrientationSelectionSettings::Start(Foundation::Ref<QarnFramework::Combatant> a0,
                                                            Foundation::Ref<QarnFramework::GridOrientationShortcut> a1,
                                                            Foundation::Callback<void(bool)> a2, bool a3)
    -> decltype(std::declval<QarnFramework::GridOrientationSelectionSettings&>().Start(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::GridOrientationShortcut>>(),
        std::declval<Foundation::Callback<void(bool)>>(), std::declval<bool>())) {
    // The expression inside decltype is never executed; it exists to name the return type. At run
    // time the one action here is the call to Unbuilt::Result with the tag.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridOrientationSelectionSettings&>().Start(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::GridOrientationShortcut>>(),
        std::declval<Foundation::Callback<void(bool)>>(), std::declval<bool>()))>(
        "GridOrientationSelectionSettings.Start");
}

// This Close has no parameter, whereas the move and orientation versions take a bool. Code that
// closes commands of several kinds has to allow for the difference.
auto QarnFramework::GridExamineSettings::Close()
    -> decltype(std::declval<QarnFramework::GridExamineSettings&>().Close()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridExamineSettings&>().Close())>(
        "GridExamineSettings.Close");
}

// Receives the combatant again rather than reading one kept from Start, since the Start body in
// this file stores nothing.
auto QarnFramework::GridExamineSettings::Restart(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::GridExamineSettings&>().Restart(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    // If the class changed the return type of Restart, this line and the trailing return type
    // would follow without an edit. A changed parameter type would need one in both places.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridExamineSettings&>().Restart(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("GridExamineSettings.Restart");
}

// This is the one Start in the file that takes a cell in place of a shortcut, and its callback
// receives no value.
auto QarnFramework::GridExamineSettings::Start(Foundation::Ref<QarnFramework::Combatant> a0,
                                               Foundation::Ref<QarnFramework::BattleGridCellComponent> a1,
                                               Foundation::Callback<void()> a2)
    -> decltype(std::declval<QarnFramework::GridExamineSettings&>().Start(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Callback<void()>>())) {
    // A void return type works with this form too, because C++ allows a return statement whose
    // expression has type void.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridExamineSettings&>().Start(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Callback<void()>>()))>("GridExamineSettings.Start");
}

// The declval<bool>() in the trailing type stands for a0 without using its value, as decltype
// looks at types alone.
auto QarnFramework::GridMoveCommandSettings::Close(bool a0)
    -> decltype(std::declval<QarnFramework::GridMoveCommandSettings&>().Close(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveCommandSettings&>().Close(
        std::declval<bool>()))>("GridMoveCommandSettings.Close");
}

// Shares its parameter list with the Restart methods of the examine and orientation commands, so
// the class part of the tag is what distinguishes the three calls.
auto QarnFramework::GridMoveCommandSettings::Restart(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::GridMoveCommandSettings&>().Restart(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveCommandSettings&>().Restart(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("GridMoveCommandSettings.Restart");
}

// Needs a GridMoveShortcut reference. The void(bool) callback comes last, after the flag, and is
// not invoked by this body.
auto QarnFramework::GridMoveCommandSettings::Start(Foundation::Ref<QarnFramework::Combatant> a0,
                                                   Foundation::Ref<QarnFramework::GridMoveShortcut> a1, bool a2,
                                                   Foundation::Callback<void(bool)> a3)
    -> decltype(std::declval<QarnFramework::GridMoveCommandSettings&>().Start(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::GridMoveShortcut>>(), std::declval<bool>(),
        std::declval<Foundation::Callback<void(bool)>>())) {
    // Each template argument mirrors one parameter: combatant, move shortcut, bool, then callback.
    // Keeping that order matters because the lookup is resolved like an ordinary function call.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveCommandSettings&>().Start(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::GridMoveShortcut>>(), std::declval<bool>(),
        std::declval<Foundation::Callback<void(bool)>>()))>("GridMoveCommandSettings.Start");
}

// Takes a flag as the move command does, but reports under the GridOrientationSelectionSettings
// prefix.
auto QarnFramework::GridOrientationSelectionSettings::Close(bool a0)
    -> decltype(std::declval<QarnFramework::GridOrientationSelectionSettings&>().Close(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridOrientationSelectionSettings&>().Close(
        std::declval<bool>()))>("GridOrientationSelectionSettings.Close");
}

// Does not call Close or Start, so restarting through this method runs neither of those bodies.
auto QarnFramework::GridOrientationSelectionSettings::Restart(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::GridOrientationSelectionSettings&>().Restart(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridOrientationSelectionSettings&>().Restart(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("GridOrientationSelectionSettings.Restart");
}

// Has the same layout as the orientation Start, with IShortcut in place of the specific shortcut
// type.
auto QarnFramework::GridTargetCellSelectionSettings::Start(Foundation::Ref<QarnFramework::Combatant> a0,
                                                           Foundation::Ref<QarnFramework::IShortcut> a1,
                                                           Foundation::Callback<void(bool)> a2, bool a3)
    -> decltype(std::declval<QarnFramework::GridTargetCellSelectionSettings&>().Start(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<Foundation::Callback<void(bool)>>(),
        std::declval<bool>())) {
    // The IShortcut reference appears in the type lookup alone; no member of the shortcut is
    // called, so its concrete type has no influence here.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridTargetCellSelectionSettings&>().Start(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<Foundation::Callback<void(bool)>>(),
        std::declval<bool>()))>("GridTargetCellSelectionSettings.Start");
}

// Takes a cell and two flags, with no callback through which a caller could learn the outcome.
auto QarnFramework::GridExamineSettings::ExternalExamine(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
                                                         bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::GridExamineSettings&>().ExternalExamine(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<bool>(),
        std::declval<bool>())) {
    // The returned value is the sole channel back to the caller, and its type is whatever the
    // class declares for ExternalExamine.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridExamineSettings&>().ExternalExamine(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<bool>(),
        std::declval<bool>()))>("GridExamineSettings.ExternalExamine");
}

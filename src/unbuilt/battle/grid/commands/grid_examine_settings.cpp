/*
 * Gives GridExamineSettings its command methods: starting, restarting, closing, clearing and
 * ticking, plus an examine call that takes a cell. Apart from SetData, which forwards to
 * GridCommand, each method makes one call to Unbuilt::Result with its own tag and returns the
 * outcome. No method here calls another or writes a field, so these bodies impose no order of
 * calls among themselves.
 */
#include "framework/battle/grid/commands/grid_examine_settings.h"

#include "unbuilt/unbuilt.h"

// Clear and Close have the same empty parameter list and differ here in the tag they pass, so the
// two strings must not be swapped.
auto QarnFramework::GridExamineSettings::Clear()
    -> decltype(std::declval<QarnFramework::GridExamineSettings&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridExamineSettings&>().Clear())>(
        "GridExamineSettings.Clear");
}

auto QarnFramework::GridExamineSettings::Close()
    -> decltype(std::declval<QarnFramework::GridExamineSettings&>().Close()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridExamineSettings&>().Close())>(
        "GridExamineSettings.Close");
}

// Takes a cell and two flags but no combatant and no callback, unlike Start. None of the three
// arguments reaches Unbuilt::Result.
auto QarnFramework::GridExamineSettings::ExternalExamine(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
                                                         bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::GridExamineSettings&>().ExternalExamine(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<bool>(),
        std::declval<bool>())) {
    // The two declval<bool>() entries stand for a1 and a2 in that order. Both have the same type,
    // so exchanging them would not change which function is found.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridExamineSettings&>().ExternalExamine(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<bool>(),
        std::declval<bool>()))>("GridExamineSettings.ExternalExamine");
}

// Takes the combatant alone. The cell and callback that Start accepts are not parameters here, and
// this body does not look them up from an earlier Start.
auto QarnFramework::GridExamineSettings::Restart(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::GridExamineSettings&>().Restart(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridExamineSettings&>().Restart(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("GridExamineSettings.Restart");
}

auto QarnFramework::GridExamineSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GridExamineSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Hands the data object to GridCommand unchanged and adds no step of its own. A step that
    // depends on the base having received the data belongs after this line.
    GridCommand::SetData(a0);
}

// The callback has type void(), so it carries no outcome to the caller. This differs from the
// move, orientation and target cell commands, whose Start methods take a void(bool) callback.
auto QarnFramework::GridExamineSettings::Start(Foundation::Ref<QarnFramework::Combatant> a0,
                                               Foundation::Ref<QarnFramework::BattleGridCellComponent> a1,
                                               Foundation::Callback<void()> a2)
    -> decltype(std::declval<QarnFramework::GridExamineSettings&>().Start(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Callback<void()>>())) {
    // The return type is found by naming a call to Start with a combatant, a cell and a callback.
    // That call is an unevaluated operand of decltype, so Start does not run recursively and no
    // argument objects are created.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridExamineSettings&>().Start(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Callback<void()>>()))>("GridExamineSettings.Start");
}

// Has the first two parameters of Start but no callback, so this entry point offers the caller no
// completion signal.
auto QarnFramework::GridExamineSettings::StartAlwaysActive(Foundation::Ref<QarnFramework::Combatant> a0,
                                                           Foundation::Ref<QarnFramework::BattleGridCellComponent> a1)
    -> decltype(std::declval<QarnFramework::GridExamineSettings&>().StartAlwaysActive(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridExamineSettings&>().StartAlwaysActive(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>()))>(
        "GridExamineSettings.StartAlwaysActive");
}

// Tick does not call TickExternalCall or TickToggles. Each of the three passes its own tag, so
// running one does not run the others.
auto QarnFramework::GridExamineSettings::Tick()
    -> decltype(std::declval<QarnFramework::GridExamineSettings&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridExamineSettings&>().Tick())>(
        "GridExamineSettings.Tick");
}

auto QarnFramework::GridExamineSettings::TickExternalCall()
    -> decltype(std::declval<QarnFramework::GridExamineSettings&>().TickExternalCall()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridExamineSettings&>().TickExternalCall())>(
        "GridExamineSettings.TickExternalCall");
}

auto QarnFramework::GridExamineSettings::TickToggles()
    -> decltype(std::declval<QarnFramework::GridExamineSettings&>().TickToggles()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridExamineSettings&>().TickToggles())>(
        "GridExamineSettings.TickToggles");
}

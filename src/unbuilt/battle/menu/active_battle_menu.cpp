/*
 * Receives the events and commands of an ActiveBattleMenu and passes each, by label, to
 * Unbuilt::Result. They fall into GUIBox events, the start and stop of selection modes, opening
 * and closing, stored menu positions, and combatant input such as clicks, cursor movement and
 * drops. These bodies do not call one another and keep no state, so no mode flag or open flag
 * links one call to the next. The constructor alone has an empty body and makes no such call.
 */
#include "framework/battle/menu/active_battle_menu.h"

#include "unbuilt/unbuilt.h"

// The box is taken by value and not read, so an event with an empty Ref follows the same path.
// Cancelling does not lead on to Close or StoreBack here.
auto QarnFramework::ActiveBattleMenu::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ActiveBattleMenu&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveBattleMenu&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ActiveBattleMenu.Canceled");
}

// The int is not checked against a number of choices, so a negative or too large value is not
// rejected at this level. SelectionChanged has the same parameter types, which makes the two easy
// to confuse when wiring them up.
auto QarnFramework::ActiveBattleMenu::ChoiceSelected(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::ActiveBattleMenu&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveBattleMenu&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "ActiveBattleMenu.ChoiceSelected");
}

// Event form, with the box as its argument; Close() is the command. Neither calls the other here.
auto QarnFramework::ActiveBattleMenu::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ActiveBattleMenu&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveBattleMenu&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ActiveBattleMenu.Closed");
}

// The combatant comes before the drag information. Neither is dereferenced in this body, and a
// drop is not turned into a call to CombatantClicked.
auto QarnFramework::ActiveBattleMenu::DroppedOnCombatant(Foundation::Ref<QarnFramework::Combatant> a0,
                                                         Foundation::Ref<QarnFramework::DragInfo> a1)
    -> decltype(std::declval<QarnFramework::ActiveBattleMenu&>().DroppedOnCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveBattleMenu&>().DroppedOnCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>()))>("ActiveBattleMenu.DroppedOnCombatant");
}

// Has the same signature as Canceled, Closed and Tick, so only the name and the label distinguish
// the four.
auto QarnFramework::ActiveBattleMenu::FocusGained(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ActiveBattleMenu&>().FocusGained(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveBattleMenu&>().FocusGained(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ActiveBattleMenu.FocusGained");
}

// Does not commit a choice: ChoiceSelected is a separate entry and is not reached from here.
auto QarnFramework::ActiveBattleMenu::SelectionChanged(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::ActiveBattleMenu&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveBattleMenu&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "ActiveBattleMenu.SelectionChanged");
}

// Does not call SetIsOpen or Reset, so showing the menu carries neither effect with it at this
// level.
auto QarnFramework::ActiveBattleMenu::Show() -> decltype(std::declval<QarnFramework::ActiveBattleMenu&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveBattleMenu&>().Show())>("ActiveBattleMenu.Show");
}

// Keeps no timer or counter, so repeated calls are not merged or skipped here and each one reaches
// Unbuilt::Result.
auto QarnFramework::ActiveBattleMenu::Tick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ActiveBattleMenu&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveBattleMenu&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ActiveBattleMenu.Tick");
}

// No flag ties this to StartTargetSelection, so stopping twice, or stopping without a start, takes
// the same path as an ordinary stop.
auto QarnFramework::ActiveBattleMenu::StopTargetSelection()
    -> decltype(std::declval<QarnFramework::ActiveBattleMenu&>().StopTargetSelection()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveBattleMenu&>().StopTargetSelection())>(
        "ActiveBattleMenu.StopTargetSelection");
}

// Accepts the IShortcut type, whereas the grid selection methods ask for a particular shortcut
// type. It does not stop a selection that is already running before making its call.
auto QarnFramework::ActiveBattleMenu::StartTargetSelection(Foundation::Ref<QarnFramework::IShortcut> a0, bool a1)
    -> decltype(std::declval<QarnFramework::ActiveBattleMenu&>().StartTargetSelection(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveBattleMenu&>().StartTargetSelection(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<bool>()))>(
        "ActiveBattleMenu.StartTargetSelection");
}

// The mode travels by value and is not compared with the one in use, so storing the same mode
// twice makes two identical calls.
auto QarnFramework::ActiveBattleMenu::ExternalStoreCurrent(QarnFramework::BattleMenuMode a0)
    -> decltype(std::declval<QarnFramework::ActiveBattleMenu&>().ExternalStoreCurrent(
        std::declval<QarnFramework::BattleMenuMode>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveBattleMenu&>().ExternalStoreCurrent(
        std::declval<QarnFramework::BattleMenuMode>()))>("ActiveBattleMenu.ExternalStoreCurrent");
}

// The cell is not tested for null here. The bool has no default in this definition, because
// default arguments belong on the declaration and may not be repeated.
auto QarnFramework::ActiveBattleMenu::StartGridExamine(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
                                                       bool a1)
    -> decltype(std::declval<QarnFramework::ActiveBattleMenu&>().StartGridExamine(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveBattleMenu&>().StartGridExamine(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<bool>()))>(
        "ActiveBattleMenu.StartGridExamine");
}

// a1 and a2 are adjacent bools, so exchanging them compiles cleanly and changes the request
// without warning. Naming the values at the call site helps to keep the order right.
auto QarnFramework::ActiveBattleMenu::StartGridMoveSelection(Foundation::Ref<QarnFramework::GridMoveShortcut> a0,
                                                             bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::ActiveBattleMenu&>().StartGridMoveSelection(
        std::declval<Foundation::Ref<QarnFramework::GridMoveShortcut>>(), std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveBattleMenu&>().StartGridMoveSelection(
        std::declval<Foundation::Ref<QarnFramework::GridMoveShortcut>>(), std::declval<bool>(), std::declval<bool>()))>(
        "ActiveBattleMenu.StartGridMoveSelection");
}

// Parallel to StartGridMoveSelection but with its own shortcut type and a single bool. The two do
// not share a helper, so a change in one has to be made in the other by hand.
auto QarnFramework::ActiveBattleMenu::StartGridOrientationSelection(
    Foundation::Ref<QarnFramework::GridOrientationShortcut> a0, bool a1)
    -> decltype(std::declval<QarnFramework::ActiveBattleMenu&>().StartGridOrientationSelection(
        std::declval<Foundation::Ref<QarnFramework::GridOrientationShortcut>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveBattleMenu&>().StartGridOrientationSelection(
        std::declval<Foundation::Ref<QarnFramework::GridOrientationShortcut>>(), std::declval<bool>()))>(
        "ActiveBattleMenu.StartGridOrientationSelection");
}

// Neither argument is stored by this body, so members start from their in-class initializers or
// default construction, in declaration order. A constructor has no return type, which is why the
// decltype pattern of the other members does not appear.
QarnFramework::ActiveBattleMenu::ActiveBattleMenu(Foundation::Ref<QarnFramework::Combatant> a0, int a1) {}

// Its label is the opening part of both "ActiveBattleMenu.Closed" and
// "ActiveBattleMenu.CloseSilent", so a substring search for it also turns up those two.
auto QarnFramework::ActiveBattleMenu::Close() -> decltype(std::declval<QarnFramework::ActiveBattleMenu&>().Close()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveBattleMenu&>().Close())>(
        "ActiveBattleMenu.Close");
}

// Takes no mode, unlike ExternalStoreCurrent, and does not check whether anything has been stored
// before.
auto QarnFramework::ActiveBattleMenu::StoreBack()
    -> decltype(std::declval<QarnFramework::ActiveBattleMenu&>().StoreBack()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveBattleMenu&>().StoreBack())>(
        "ActiveBattleMenu.StoreBack");
}

// Separate from Reset(bool): neither triggers the other, so a caller that wants both effects has
// to make both calls.
auto QarnFramework::ActiveBattleMenu::StoreReset()
    -> decltype(std::declval<QarnFramework::ActiveBattleMenu&>().StoreReset()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveBattleMenu&>().StoreReset())>(
        "ActiveBattleMenu.StoreReset");
}

// The vector is taken by value, so the caller's copy cannot change through this call. Its
// components are not tested here for range or for NaN.
auto QarnFramework::ActiveBattleMenu::SetRayPoint(Engine::Vector3 a0)
    -> decltype(std::declval<QarnFramework::ActiveBattleMenu&>().SetRayPoint(std::declval<Engine::Vector3>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveBattleMenu&>().SetRayPoint(
        std::declval<Engine::Vector3>()))>("ActiveBattleMenu.SetRayPoint");
}

// Makes its own call instead of going through Close with a flag, so work later added to Close will
// not happen here by itself.
auto QarnFramework::ActiveBattleMenu::CloseSilent()
    -> decltype(std::declval<QarnFramework::ActiveBattleMenu&>().CloseSilent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveBattleMenu&>().CloseSilent())>(
        "ActiveBattleMenu.CloseSilent");
}

// Does not compare a0 with the present state, so setting the same value again is not filtered out.
// Show, Close and CloseSilent do not go through this setter.
auto QarnFramework::ActiveBattleMenu::SetIsOpen(bool a0)
    -> decltype(std::declval<QarnFramework::ActiveBattleMenu&>().SetIsOpen(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveBattleMenu&>().SetIsOpen(std::declval<bool>()))>(
        "ActiveBattleMenu.SetIsOpen");
}

// a0 is not clamped, and zero and negative values are let through to the same call. Nothing here
// shows whether it means a step or an absolute level, so check the declaration before relying on
// either.
auto QarnFramework::ActiveBattleMenu::ChangeAbilityLevel(int a0)
    -> decltype(std::declval<QarnFramework::ActiveBattleMenu&>().ChangeAbilityLevel(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveBattleMenu&>().ChangeAbilityLevel(
        std::declval<int>()))>("ActiveBattleMenu.ChangeAbilityLevel");
}

// Does not look at whether target selection is active, so a click takes the same path before
// StartTargetSelection and after StopTargetSelection.
auto QarnFramework::ActiveBattleMenu::CombatantClicked(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ActiveBattleMenu&>().CombatantClicked(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveBattleMenu&>().CombatantClicked(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ActiveBattleMenu.CombatantClicked");
}

// The bool is not read, so both of its values lead to the same call, and no earlier combatant is
// remembered for comparison with the new one.
auto QarnFramework::ActiveBattleMenu::CombatantCursorOver(Foundation::Ref<QarnFramework::Combatant> a0, bool a1)
    -> decltype(std::declval<QarnFramework::ActiveBattleMenu&>().CombatantCursorOver(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveBattleMenu&>().CombatantCursorOver(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>(
        "ActiveBattleMenu.CombatantCursorOver");
}

// Performs none of the store or close steps itself. Since pointers and numbers convert implicitly
// to bool, an argument of another type can be accepted here without an error.
auto QarnFramework::ActiveBattleMenu::Reset(bool a0)
    -> decltype(std::declval<QarnFramework::ActiveBattleMenu&>().Reset(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveBattleMenu&>().Reset(std::declval<bool>()))>(
        "ActiveBattleMenu.Reset");
}

/*
 * Routes the CombatantActions operations, from saving and loading to choosing, casting and
 * ticking, into Unbuilt::Result. Every call carries the method's declared return type as the
 * template argument and its "CombatantActions." label as the text. The bodies read neither their
 * arguments nor any member, and none calls another, so queries such as IsCasting or CanChoose are
 * not derived here from what Add or SetActionState was given.
 */
#include "framework/battle/turns/combatant_actions.h"

#include "unbuilt/unbuilt.h"

// The object in the decltype is a non-const lvalue, std::declval<CombatantActions&>(), so overload
// resolution sees the call as it would be made on an ordinary modifiable instance.
auto QarnFramework::CombatantActions::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantActions&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantActions&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("CombatantActions.LoadGame");
}

// With no arguments, the return type depends on the object expression alone. SaveGame's result
// type comes from the header and need not match the DataObject reference that LoadGame accepts.
auto QarnFramework::CombatantActions::SaveGame()
    -> decltype(std::declval<QarnFramework::CombatantActions&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantActions&>().SaveGame())>(
        "CombatantActions.SaveGame");
}

auto QarnFramework::CombatantActions::InitActionCombos()
    -> decltype(std::declval<QarnFramework::CombatantActions&>().InitActionCombos()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantActions&>().InitActionCombos())>(
        "CombatantActions.InitActionCombos");
}

// std::declval<float>() has to name float exactly: another arithmetic type would convert silently,
// and could select a different overload if the class had one.
auto QarnFramework::CombatantActions::Tick(float a0)
    -> decltype(std::declval<QarnFramework::CombatantActions&>().Tick(std::declval<float>())) {
    // Should the declared type be void, this is still valid: C++ lets a void function return a
    // void expression.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantActions&>().Tick(std::declval<float>()))>(
        "CombatantActions.Tick");
}

auto QarnFramework::CombatantActions::CancelCast()
    -> decltype(std::declval<QarnFramework::CombatantActions&>().CancelCast()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantActions&>().CancelCast())>(
        "CombatantActions.CancelCast");
}

// Both arguments are spelled out in the decltype even if the header gives a1 a default, so the
// type is looked up for the two-argument form. BattleActionHandler::Add takes just the action, and
// the class prefix in the label keeps the two Add calls distinct.
auto QarnFramework::CombatantActions::Add(Foundation::Ref<QarnFramework::BaseAction> a0, bool a1)
    -> decltype(std::declval<QarnFramework::CombatantActions&>().Add(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantActions&>().Add(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>(), std::declval<bool>()))>("CombatantActions.Add");
}

// Both parameters are bool, so a caller that swaps them gets no compiler error; the order has to
// be checked against the declaration.
auto QarnFramework::CombatantActions::Choose(bool a0, bool a1)
    -> decltype(std::declval<QarnFramework::CombatantActions&>().Choose(std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantActions&>().Choose(
        std::declval<bool>(), std::declval<bool>()))>("CombatantActions.Choose");
}

// Stands apart from Choose: it doesn't forward a0 to it, so a change made to one has no effect on
// the other.
auto QarnFramework::CombatantActions::ChooseAuto(bool a0)
    -> decltype(std::declval<QarnFramework::CombatantActions&>().ChooseAuto(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantActions&>().ChooseAuto(std::declval<bool>()))>(
        "CombatantActions.ChooseAuto");
}

// Doesn't consult GetCastingAction, so the two answers are obtained separately.
auto QarnFramework::CombatantActions::IsCasting()
    -> decltype(std::declval<QarnFramework::CombatantActions&>().IsCasting()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantActions&>().IsCasting())>(
        "CombatantActions.IsCasting");
}

// The declval list follows the parameter order, action first and NextBattleActionChange second;
// reversing it would ask about a different call and normally fail to compile.
auto QarnFramework::CombatantActions::AddNextAction(Foundation::Ref<QarnFramework::BaseAction> a0,
                                                    QarnFramework::NextBattleActionChange a1)
    -> decltype(std::declval<QarnFramework::CombatantActions&>().AddNextAction(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>(),
        std::declval<QarnFramework::NextBattleActionChange>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantActions&>().AddNextAction(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>(),
        std::declval<QarnFramework::NextBattleActionChange>()))>("CombatantActions.AddNextAction");
}

auto QarnFramework::CombatantActions::Clear(bool a0)
    -> decltype(std::declval<QarnFramework::CombatantActions&>().Clear(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantActions&>().Clear(std::declval<bool>()))>(
        "CombatantActions.Clear");
}

// The new state is accepted as given, with no comparison to a current state and no check that the
// transition is allowed.
auto QarnFramework::CombatantActions::SetActionState(QarnFramework::CombatantActionState a0)
    -> decltype(std::declval<QarnFramework::CombatantActions&>().SetActionState(
        std::declval<QarnFramework::CombatantActionState>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantActions&>().SetActionState(
        std::declval<QarnFramework::CombatantActionState>()))>("CombatantActions.SetActionState");
}

auto QarnFramework::CombatantActions::CanChoose()
    -> decltype(std::declval<QarnFramework::CombatantActions&>().CanChoose()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantActions&>().CanChoose())>(
        "CombatantActions.CanChoose");
}

auto QarnFramework::CombatantActions::GetCastingAction()
    -> decltype(std::declval<QarnFramework::CombatantActions&>().GetCastingAction()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantActions&>().GetCastingAction())>(
        "CombatantActions.GetCastingAction");
}

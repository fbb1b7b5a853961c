/*
 * Supplies MoveAIComponent's entry points, from frame and scene hooks to target, waypoint and mode
 * setters. Each body is a single return of Unbuilt::Result, given the method's declared return
 * type as template argument and a "Class.Method" string as its only run-time argument. No body
 * reads a parameter, touches a field or calls another method of the component, so these
 * definitions set no order of calls among themselves. Return types are derived from the class
 * declaration, so a change of type there carries through to both places where a definition uses
 * it.
 */
#include "framework/battle/move_ai/move_ai_component.h"

#include "unbuilt/unbuilt.h"

// The trailing decltype asks what a DontDestroy() call on a MoveAIComponent would return and makes
// that the return type. The operand of decltype is never evaluated, so naming the method inside
// its own signature is not recursion, and std::declval needs no real object.
auto QarnFramework::MoveAIComponent::DontDestroy()
    -> decltype(std::declval<QarnFramework::MoveAIComponent&>().DontDestroy()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIComponent&>().DontDestroy())>(
        "MoveAIComponent.DontDestroy");
}

auto QarnFramework::MoveAIComponent::EventEnded()
    -> decltype(std::declval<QarnFramework::MoveAIComponent&>().EventEnded()) {
    // If EventEnded is declared void, this becomes Result<void>(...), and returning it stays legal
    // as long as that expression is itself void.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIComponent&>().EventEnded())>(
        "MoveAIComponent.EventEnded");
}

auto QarnFramework::MoveAIComponent::OnDestroyed()
    -> decltype(std::declval<QarnFramework::MoveAIComponent&>().OnDestroyed()) {
    // The string is plain text that the compiler does not compare with the method, so renaming
    // OnDestroyed means editing it by hand.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIComponent&>().OnDestroyed())>(
        "MoveAIComponent.OnDestroyed");
}

auto QarnFramework::MoveAIComponent::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::MoveAIComponent&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIComponent&>().OnFirstFrame())>(
        "MoveAIComponent.OnFirstFrame");
}

auto QarnFramework::MoveAIComponent::OnFrame() -> decltype(std::declval<QarnFramework::MoveAIComponent&>().OnFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIComponent&>().OnFrame())>(
        "MoveAIComponent.OnFrame");
}

auto QarnFramework::MoveAIComponent::OnSceneLoaded()
    -> decltype(std::declval<QarnFramework::MoveAIComponent&>().OnSceneLoaded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIComponent&>().OnSceneLoaded())>(
        "MoveAIComponent.OnSceneLoaded");
}

// Inside this class the bare name WorldObject finds this method, so a parameter of the engine type
// has to be written Engine::WorldObject, as SetWaypoints and SetTarget do.
auto QarnFramework::MoveAIComponent::WorldObject()
    -> decltype(std::declval<QarnFramework::MoveAIComponent&>().WorldObject()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIComponent&>().WorldObject())>(
        "MoveAIComponent.WorldObject");
}

// The declval argument repeats a0's type so that overload resolution inside decltype settles on
// this very overload. Changing the parameter type therefore means changing it in three places: the
// signature, the trailing return type and the template argument.
auto QarnFramework::MoveAIComponent::DamagedBy(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::MoveAIComponent&>().DamagedBy(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIComponent&>().DamagedBy(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("MoveAIComponent.DamagedBy");
}

// Both parameters share one type, so the compiler accepts the two leaders in either order; a
// caller has to follow the order in the declaration.
auto QarnFramework::MoveAIComponent::LeaderChanged(Foundation::Ref<QarnFramework::Combatant> a0,
                                                   Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::MoveAIComponent&>().LeaderChanged(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIComponent&>().LeaderChanged(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("MoveAIComponent.LeaderChanged");
}

auto QarnFramework::MoveAIComponent::UpdateFormation()
    -> decltype(std::declval<QarnFramework::MoveAIComponent&>().UpdateFormation()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIComponent&>().UpdateFormation())>(
        "MoveAIComponent.UpdateFormation");
}

auto QarnFramework::MoveAIComponent::ChangeMoveAI(int a0)
    -> decltype(std::declval<QarnFramework::MoveAIComponent&>().ChangeMoveAI(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIComponent&>().ChangeMoveAI(std::declval<int>()))>(
        "MoveAIComponent.ChangeMoveAI");
}

// The probe keeps const& on the list type, so it tests a const lvalue, just as a0 is seen here.
// Plain declval of the list type would give an rvalue and could pick a different overload.
auto QarnFramework::MoveAIComponent::SetWaypoints(Foundation::List<Foundation::Ref<Engine::WorldObject>> const& a0,
                                                  bool a1)
    -> decltype(std::declval<QarnFramework::MoveAIComponent&>().SetWaypoints(
        std::declval<Foundation::List<Foundation::Ref<Engine::WorldObject>> const&>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIComponent&>().SetWaypoints(
        std::declval<Foundation::List<Foundation::Ref<Engine::WorldObject>> const&>(), std::declval<bool>()))>(
        "MoveAIComponent.SetWaypoints");
}

auto QarnFramework::MoveAIComponent::ClearTarget(bool a0)
    -> decltype(std::declval<QarnFramework::MoveAIComponent&>().ClearTarget(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIComponent&>().ClearTarget(std::declval<bool>()))>(
        "MoveAIComponent.ClearTarget");
}

// Takes a whole list where DamagedBy takes one combatant; an empty list reaches the same return,
// since the size is not looked at.
auto QarnFramework::MoveAIComponent::ActionFinished(
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a0)
    -> decltype(std::declval<QarnFramework::MoveAIComponent&>().ActionFinished(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIComponent&>().ActionFinished(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>()))>(
        "MoveAIComponent.ActionFinished");
}

auto QarnFramework::MoveAIComponent::ReachedActionTarget()
    -> decltype(std::declval<QarnFramework::MoveAIComponent&>().ReachedActionTarget()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIComponent&>().ReachedActionTarget())>(
        "MoveAIComponent.ReachedActionTarget");
}

// Stop calls neither ClearTarget nor ClearWaypoints, so calling it does not imply either of them.
auto QarnFramework::MoveAIComponent::Stop() -> decltype(std::declval<QarnFramework::MoveAIComponent&>().Stop()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIComponent&>().Stop())>("MoveAIComponent.Stop");
}

auto QarnFramework::MoveAIComponent::SetActionTarget(Foundation::Ref<QarnFramework::BaseAction> a0)
    -> decltype(std::declval<QarnFramework::MoveAIComponent&>().SetActionTarget(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIComponent&>().SetActionTarget(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("MoveAIComponent.SetActionTarget");
}

// Takes MoveAIUseMode, not the MoveAIMode that SetTarget has as its second parameter; the two
// names are easy to mix up.
auto QarnFramework::MoveAIComponent::SetUseMode(QarnFramework::MoveAIUseMode a0)
    -> decltype(std::declval<QarnFramework::MoveAIComponent&>().SetUseMode(
        std::declval<QarnFramework::MoveAIUseMode>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIComponent&>().SetUseMode(
        std::declval<QarnFramework::MoveAIUseMode>()))>("MoveAIComponent.SetUseMode");
}

auto QarnFramework::MoveAIComponent::ClearWaypoints()
    -> decltype(std::declval<QarnFramework::MoveAIComponent&>().ClearWaypoints()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIComponent&>().ClearWaypoints())>(
        "MoveAIComponent.ClearWaypoints");
}

// Nothing here dereferences a0, so a null reference takes the same path as a set one.
auto QarnFramework::MoveAIComponent::SetPointOfInterest(Foundation::Ref<QarnFramework::PointOfInterest> a0)
    -> decltype(std::declval<QarnFramework::MoveAIComponent&>().SetPointOfInterest(
        std::declval<Foundation::Ref<QarnFramework::PointOfInterest>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIComponent&>().SetPointOfInterest(
        std::declval<Foundation::Ref<QarnFramework::PointOfInterest>>()))>("MoveAIComponent.SetPointOfInterest");
}

// One of two SetTarget overloads, told apart by the first parameter alone. The
// Ref<Engine::WorldObject> in each decltype selects this overload's return type, so the two may be
// declared with different return types without either definition changing.
auto QarnFramework::MoveAIComponent::SetTarget(Foundation::Ref<Engine::WorldObject> a0, QarnFramework::MoveAIMode a1)
    -> decltype(std::declval<QarnFramework::MoveAIComponent&>().SetTarget(
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<QarnFramework::MoveAIMode>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIComponent&>().SetTarget(
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<QarnFramework::MoveAIMode>()))>(
        "MoveAIComponent.SetTarget");
}

auto QarnFramework::MoveAIComponent::SetTarget(Foundation::Ref<QarnFramework::Combatant> a0,
                                               QarnFramework::MoveAIMode a1)
    -> decltype(std::declval<QarnFramework::MoveAIComponent&>().SetTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::MoveAIMode>())) {
    // Both overloads pass the same string, so the name alone does not tell whether a combatant or
    // a world object was given.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIComponent&>().SetTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::MoveAIMode>()))>(
        "MoveAIComponent.SetTarget");
}

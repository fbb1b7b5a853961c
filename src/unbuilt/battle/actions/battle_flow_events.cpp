/*
 * Supplies bodies for four event classes of the battle flow: BattleFlowEvent, BattleStartEvent,
 * PhaseChangeEvent and BattleEndEvent. They share one form, in which the return type is read from
 * the class's own header declaration and control goes to Unbuilt::Result with a label naming that
 * class. The classes overlap in method names, so the prefix of the label is what separates, say,
 * one StartEvent from the other. No body reads its arguments or touches a field, so no state
 * passes between them.
 */
#include "framework/battle/actions/battle_flow_events.h"

#include "unbuilt/unbuilt.h"

// The probe looks EndEvent up starting in BattleFlowEvent, so it finds this class's own
// declaration even if a base class has a method of the same name.
auto QarnFramework::BattleFlowEvent::EndEvent()
    -> decltype(std::declval<QarnFramework::BattleFlowEvent&>().EndEvent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleFlowEvent&>().EndEvent())>(
        "BattleFlowEvent.EndEvent");
}

// Does not call EndEvent, so reaching the last step does not end the event from within this body.
auto QarnFramework::BattleFlowEvent::ExecuteNextStep()
    -> decltype(std::declval<QarnFramework::BattleFlowEvent&>().ExecuteNextStep()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleFlowEvent&>().ExecuteNextStep())>(
        "BattleFlowEvent.ExecuteNextStep");
}

// The same int parameter as in PhaseChangeEvent::GetActorCombatant, but a separate body: a change
// made here does not carry over to that one.
auto QarnFramework::BattleFlowEvent::GetActorCombatant(int a0)
    -> decltype(std::declval<QarnFramework::BattleFlowEvent&>().GetActorCombatant(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleFlowEvent&>().GetActorCombatant(
        std::declval<int>()))>("BattleFlowEvent.GetActorCombatant");
}

auto QarnFramework::BattleFlowEvent::GetWaypoint(int a0)
    -> decltype(std::declval<QarnFramework::BattleFlowEvent&>().GetWaypoint(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleFlowEvent&>().GetWaypoint(std::declval<int>()))>(
        "BattleFlowEvent.GetWaypoint");
}

// Has the same parameter list as BattleStartEvent::StartEvent, so code can pass the same starter
// and data to either. Both Refs are left unread, which makes empty ones harmless to this body.
auto QarnFramework::BattleFlowEvent::StartEvent(Foundation::Ref<QarnFramework::IEventStarter> a0,
                                                Foundation::Ref<Foundation::Managed> a1)
    -> decltype(std::declval<QarnFramework::BattleFlowEvent&>().StartEvent(
        std::declval<Foundation::Ref<QarnFramework::IEventStarter>>(),
        std::declval<Foundation::Ref<Foundation::Managed>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleFlowEvent&>().StartEvent(
        std::declval<Foundation::Ref<QarnFramework::IEventStarter>>(),
        std::declval<Foundation::Ref<Foundation::Managed>>()))>("BattleFlowEvent.StartEvent");
}

// Defined separately from BattleFlowEvent::EndEvent and does not forward to it, so steps added
// there would not run for this class.
auto QarnFramework::BattleStartEvent::EndEvent()
    -> decltype(std::declval<QarnFramework::BattleStartEvent&>().EndEvent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleStartEvent&>().EndEvent())>(
        "BattleStartEvent.EndEvent");
}

// Does not chain to another StartEvent. If shared start-up work is put into a different class's
// version, this one needs an explicit qualified call to take part in it.
auto QarnFramework::BattleStartEvent::StartEvent(Foundation::Ref<QarnFramework::IEventStarter> a0,
                                                 Foundation::Ref<Foundation::Managed> a1)
    -> decltype(std::declval<QarnFramework::BattleStartEvent&>().StartEvent(
        std::declval<Foundation::Ref<QarnFramework::IEventStarter>>(),
        std::declval<Foundation::Ref<Foundation::Managed>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleStartEvent&>().StartEvent(
        std::declval<Foundation::Ref<QarnFramework::IEventStarter>>(),
        std::declval<Foundation::Ref<Foundation::Managed>>()))>("BattleStartEvent.StartEvent");
}

auto QarnFramework::PhaseChangeEvent::GetActorCombatant(int a0)
    -> decltype(std::declval<QarnFramework::PhaseChangeEvent&>().GetActorCombatant(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PhaseChangeEvent&>().GetActorCombatant(
        std::declval<int>()))>("PhaseChangeEvent.GetActorCombatant");
}

// The waypoint index is passed unchecked, as in BattleFlowEvent::GetWaypoint, and no fallback is
// chosen for an index without a waypoint.
auto QarnFramework::PhaseChangeEvent::GetWaypoint(int a0)
    -> decltype(std::declval<QarnFramework::PhaseChangeEvent&>().GetWaypoint(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PhaseChangeEvent&>().GetWaypoint(std::declval<int>()))>(
        "PhaseChangeEvent.GetWaypoint");
}

// The scene changer comes in as a Ref by value and the int beside it is not interpreted here. The
// differing parameter types keep this pair from being swapped as easily as two ints.
auto QarnFramework::BattleFlowEvent::ChangeScene(Foundation::Ref<QarnFramework::SceneChanger> a0, int a1)
    -> decltype(std::declval<QarnFramework::BattleFlowEvent&>().ChangeScene(
        std::declval<Foundation::Ref<QarnFramework::SceneChanger>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleFlowEvent&>().ChangeScene(
        std::declval<Foundation::Ref<QarnFramework::SceneChanger>>(), std::declval<int>()))>(
        "BattleFlowEvent.ChangeScene");
}

// Position and rotation come by const reference, so they can be temporaries and cannot be altered
// through these parameters. The transform is a handle, so a change made through it would reach the
// object the caller holds.
auto QarnFramework::BattleEndEvent::SetInitialCameraPosition(Foundation::Ref<Engine::Transform> a0,
                                                             Engine::Vector3 const& a1, Engine::Quaternion const& a2,
                                                             float a3)
    -> decltype(std::declval<QarnFramework::BattleEndEvent&>().SetInitialCameraPosition(
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<Engine::Vector3 const&>(),
        std::declval<Engine::Quaternion const&>(), std::declval<float>())) {
    // Vector3 and Quaternion are distinct types in the probe and keep their const&, in the order
    // of the signature. An int passed for the last argument converts to float implicitly, so a
    // call ending in 2 arrives as 2.0f.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleEndEvent&>().SetInitialCameraPosition(
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<Engine::Vector3 const&>(),
        std::declval<Engine::Quaternion const&>(), std::declval<float>()))>("BattleEndEvent.SetInitialCameraPosition");
}

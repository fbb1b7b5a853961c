/*
 * Supplies the start, step, stop and end entry points of BattleEvent together with its actor,
 * waypoint and camera lookups. Control passes from each of them straight to Unbuilt::Result, and
 * none calls another, so these bodies keep no record of whether an event is running.
 */
#include "framework/battle/actions/battle_event.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleEvent::EndEvent() -> decltype(std::declval<QarnFramework::BattleEvent&>().EndEvent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleEvent&>().EndEvent())>("BattleEvent.EndEvent");
}

// Takes no step index, so the caller cannot choose the step; a current position would have to live
// in the object.
auto QarnFramework::BattleEvent::ExecuteNextStep()
    -> decltype(std::declval<QarnFramework::BattleEvent&>().ExecuteNextStep()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleEvent&>().ExecuteNextStep())>(
        "BattleEvent.ExecuteNextStep");
}

// Returns whatever type the header gives for combatants, while GetActorObject takes the same int
// and deduces its type separately.
auto QarnFramework::BattleEvent::GetActorCombatant(int a0)
    -> decltype(std::declval<QarnFramework::BattleEvent&>().GetActorCombatant(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleEvent&>().GetActorCombatant(
        std::declval<int>()))>("BattleEvent.GetActorCombatant");
}

// Shares its name and int parameter with BaseBattleEvent::GetActorObject. The label begins with
// "BattleEvent", which shows which of the two bodies ran.
auto QarnFramework::BattleEvent::GetActorObject(int a0)
    -> decltype(std::declval<QarnFramework::BattleEvent&>().GetActorObject(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleEvent&>().GetActorObject(std::declval<int>()))>(
        "BattleEvent.GetActorObject");
}

auto QarnFramework::BattleEvent::GetWaypoint(int a0)
    -> decltype(std::declval<QarnFramework::BattleEvent&>().GetWaypoint(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleEvent&>().GetWaypoint(std::declval<int>()))>(
        "BattleEvent.GetWaypoint");
}

auto QarnFramework::BattleEvent::PerformCamera()
    -> decltype(std::declval<QarnFramework::BattleEvent&>().PerformCamera()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleEvent&>().PerformCamera())>(
        "BattleEvent.PerformCamera");
}

// The second Ref is typed as the general Managed, so the signature says nothing about its concrete
// type and code that needs more has to convert it. Both handles are by value and neither is
// followed here.
auto QarnFramework::BattleEvent::StartEvent(Foundation::Ref<QarnFramework::IEventStarter> a0,
                                            Foundation::Ref<Foundation::Managed> a1)
    -> decltype(std::declval<QarnFramework::BattleEvent&>().StartEvent(
        std::declval<Foundation::Ref<QarnFramework::IEventStarter>>(),
        std::declval<Foundation::Ref<Foundation::Managed>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleEvent&>().StartEvent(
        std::declval<Foundation::Ref<QarnFramework::IEventStarter>>(),
        std::declval<Foundation::Ref<Foundation::Managed>>()))>("BattleEvent.StartEvent");
}

// The bool does not choose a path in this body: true and false lead to the same call. EndEvent is
// a separate method and is not called from here.
auto QarnFramework::BattleEvent::StopEvent(bool a0)
    -> decltype(std::declval<QarnFramework::BattleEvent&>().StopEvent(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleEvent&>().StopEvent(std::declval<bool>()))>(
        "BattleEvent.StopEvent");
}

/*
 * Gives the battle camera settings their entry points for loading data, starting and ending a
 * battle, ticking, and receiving pairs of transforms. SetData is the one that reaches other logic,
 * handing its argument to BaseSettings. The rest return the value of Unbuilt::Result for their
 * declared return type and label, without storing the transforms or the battle passed in. Hence no
 * start, tick or end order is enforced by these bodies.
 */
#include "framework/battle/display/battle_camera_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleCameraSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BattleCameraSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The explicit BaseSettings qualifier selects the base implementation and bypasses virtual
    // dispatch. Without it the name would resolve to this same method and the call would recurse
    // without end. The reference is forwarded as received, so any handling of an empty one rests
    // with the base.
    BaseSettings::SetData(a0);
}

auto QarnFramework::BattleCameraSettings::SetToggleStartState()
    -> decltype(std::declval<QarnFramework::BattleCameraSettings&>().SetToggleStartState()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleCameraSettings&>().SetToggleStartState())>(
        "BattleCameraSettings.SetToggleStartState");
}

// Both parameters are Transform references, so exchanging them compiles without a diagnostic. The
// same holds for the latest-damage, latest-user and selecting-user setters, which share this
// signature.
auto QarnFramework::BattleCameraSettings::SetMenuUser(Foundation::Ref<Engine::Transform> a0,
                                                      Foundation::Ref<Engine::Transform> a1)
    -> decltype(std::declval<QarnFramework::BattleCameraSettings&>().SetMenuUser(
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<Foundation::Ref<Engine::Transform>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleCameraSettings&>().SetMenuUser(
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<Foundation::Ref<Engine::Transform>>()))>(
        "BattleCameraSettings.SetMenuUser");
}

auto QarnFramework::BattleCameraSettings::SetLatestDamage(Foundation::Ref<Engine::Transform> a0,
                                                          Foundation::Ref<Engine::Transform> a1)
    -> decltype(std::declval<QarnFramework::BattleCameraSettings&>().SetLatestDamage(
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<Foundation::Ref<Engine::Transform>>())) {
    // The method name appears in the definition, the trailing type, this template argument and the
    // label. If a copied setter kept another setter's name in both decltypes, it would take its
    // return type from that one and still compile whenever the two types agree, so check all four
    // places.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleCameraSettings&>().SetLatestDamage(
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<Foundation::Ref<Engine::Transform>>()))>(
        "BattleCameraSettings.SetLatestDamage");
}

auto QarnFramework::BattleCameraSettings::SetLatestUser(Foundation::Ref<Engine::Transform> a0,
                                                        Foundation::Ref<Engine::Transform> a1)
    -> decltype(std::declval<QarnFramework::BattleCameraSettings&>().SetLatestUser(
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<Foundation::Ref<Engine::Transform>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleCameraSettings&>().SetLatestUser(
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<Foundation::Ref<Engine::Transform>>()))>(
        "BattleCameraSettings.SetLatestUser");
}

auto QarnFramework::BattleCameraSettings::EndBattle()
    -> decltype(std::declval<QarnFramework::BattleCameraSettings&>().EndBattle()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleCameraSettings&>().EndBattle())>(
        "BattleCameraSettings.EndBattle");
}

auto QarnFramework::BattleCameraSettings::SetSelectingUser(Foundation::Ref<Engine::Transform> a0,
                                                           Foundation::Ref<Engine::Transform> a1)
    -> decltype(std::declval<QarnFramework::BattleCameraSettings&>().SetSelectingUser(
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<Foundation::Ref<Engine::Transform>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleCameraSettings&>().SetSelectingUser(
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<Foundation::Ref<Engine::Transform>>()))>(
        "BattleCameraSettings.SetSelectingUser");
}

// The battle is passed in here, while EndBattle takes no argument; a caller ending a battle
// therefore cannot say which one through the call itself.
auto QarnFramework::BattleCameraSettings::StartBattle(Foundation::Ref<QarnFramework::BattleComponent> a0)
    -> decltype(std::declval<QarnFramework::BattleCameraSettings&>().StartBattle(
        std::declval<Foundation::Ref<QarnFramework::BattleComponent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleCameraSettings&>().StartBattle(
        std::declval<Foundation::Ref<QarnFramework::BattleComponent>>()))>("BattleCameraSettings.StartBattle");
}

// Takes no elapsed time, so callers cannot supply a step length through this call.
auto QarnFramework::BattleCameraSettings::Tick()
    -> decltype(std::declval<QarnFramework::BattleCameraSettings&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleCameraSettings&>().Tick())>(
        "BattleCameraSettings.Tick");
}

// Although the name reads like a query, the method is not const, so it cannot be called through a
// const reference to the settings. The bool parameter also accepts numbers and raw pointers by
// implicit conversion, with any nonzero value arriving as true.
auto QarnFramework::BattleCameraSettings::BlockedByAnimation(bool a0)
    -> decltype(std::declval<QarnFramework::BattleCameraSettings&>().BlockedByAnimation(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleCameraSettings&>().BlockedByAnimation(
        std::declval<bool>()))>("BattleCameraSettings.BlockedByAnimation");
}

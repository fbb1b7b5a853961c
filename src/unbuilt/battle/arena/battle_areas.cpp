/*
 * Receives scene, event and trigger calls for RandomBattleArea and RealTimeBattleArea and hands
 * each to Unbuilt::Result with its declared return type and a label. Trigger handlers come in
 * pairs, one taking a Collider and one a Collider2D, and neither half of a pair forwards to the
 * other. The bodies remember nothing, so an enter is not matched with a later exit, and the two
 * area classes share no code despite the similar handler names.
 */
#include "framework/battle/arena/battle_areas.h"

#include "unbuilt/unbuilt.h"

// Calls nothing on the engine itself, so any persistence across scenes does not come from this
// body.
auto QarnFramework::RandomBattleArea::DontDestroy()
    -> decltype(std::declval<QarnFramework::RandomBattleArea&>().DontDestroy()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RandomBattleArea&>().DontDestroy())>(
        "RandomBattleArea.DontDestroy");
}

// Not tied to the trigger handlers: none of them calls it, and it resets nothing they would read.
auto QarnFramework::RandomBattleArea::EventEnded()
    -> decltype(std::declval<QarnFramework::RandomBattleArea&>().EventEnded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RandomBattleArea&>().EventEnded())>(
        "RandomBattleArea.EventEnded");
}

auto QarnFramework::RandomBattleArea::OnSceneLoaded()
    -> decltype(std::declval<QarnFramework::RandomBattleArea&>().OnSceneLoaded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RandomBattleArea&>().OnSceneLoaded())>(
        "RandomBattleArea.OnSceneLoaded");
}

// The collider is not examined, so there is no filter here on which object entered.
auto QarnFramework::RandomBattleArea::OnTriggerEnter(Foundation::Ref<Engine::Collider> a0)
    -> decltype(std::declval<QarnFramework::RandomBattleArea&>().OnTriggerEnter(
        std::declval<Foundation::Ref<Engine::Collider>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RandomBattleArea&>().OnTriggerEnter(
        std::declval<Foundation::Ref<Engine::Collider>>()))>("RandomBattleArea.OnTriggerEnter");
}

// A distinct name and not an overload of OnTriggerEnter. Logic meant for both physics variants has
// to be placed in both or in a helper they share.
auto QarnFramework::RandomBattleArea::OnTriggerEnter2D(Foundation::Ref<Engine::Collider2D> a0)
    -> decltype(std::declval<QarnFramework::RandomBattleArea&>().OnTriggerEnter2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RandomBattleArea&>().OnTriggerEnter2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>()))>("RandomBattleArea.OnTriggerEnter2D");
}

// Does not check that an enter came first, so an exit on its own takes the same path.
auto QarnFramework::RandomBattleArea::OnTriggerExit(Foundation::Ref<Engine::Collider> a0)
    -> decltype(std::declval<QarnFramework::RandomBattleArea&>().OnTriggerExit(
        std::declval<Foundation::Ref<Engine::Collider>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RandomBattleArea&>().OnTriggerExit(
        std::declval<Foundation::Ref<Engine::Collider>>()))>("RandomBattleArea.OnTriggerExit");
}

auto QarnFramework::RandomBattleArea::OnTriggerExit2D(Foundation::Ref<Engine::Collider2D> a0)
    -> decltype(std::declval<QarnFramework::RandomBattleArea&>().OnTriggerExit2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RandomBattleArea&>().OnTriggerExit2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>()))>("RandomBattleArea.OnTriggerExit2D");
}

// Does no throttling of its own: repeated calls for the same collider each reach Result again.
auto QarnFramework::RandomBattleArea::OnTriggerStay(Foundation::Ref<Engine::Collider> a0)
    -> decltype(std::declval<QarnFramework::RandomBattleArea&>().OnTriggerStay(
        std::declval<Foundation::Ref<Engine::Collider>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RandomBattleArea&>().OnTriggerStay(
        std::declval<Foundation::Ref<Engine::Collider>>()))>("RandomBattleArea.OnTriggerStay");
}

// The type query must use Collider2D like the parameter. With Collider, it would compile only if
// one handle type converted to the other.
auto QarnFramework::RandomBattleArea::OnTriggerStay2D(Foundation::Ref<Engine::Collider2D> a0)
    -> decltype(std::declval<QarnFramework::RandomBattleArea&>().OnTriggerStay2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RandomBattleArea&>().OnTriggerStay2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>()))>("RandomBattleArea.OnTriggerStay2D");
}

// This method has the same name as the type Engine::WorldObject. Inside the class scope the bare
// name finds the method, so the type has to be written with its Engine:: qualifier.
auto QarnFramework::RandomBattleArea::WorldObject()
    -> decltype(std::declval<QarnFramework::RandomBattleArea&>().WorldObject()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RandomBattleArea&>().WorldObject())>(
        "RandomBattleArea.WorldObject");
}

// Undoes nothing done by OnFirstFrame, since neither body keeps any state.
auto QarnFramework::RealTimeBattleArea::OnDisabled()
    -> decltype(std::declval<QarnFramework::RealTimeBattleArea&>().OnDisabled()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RealTimeBattleArea&>().OnDisabled())>(
        "RealTimeBattleArea.OnDisabled");
}

auto QarnFramework::RealTimeBattleArea::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::RealTimeBattleArea&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RealTimeBattleArea&>().OnFirstFrame())>(
        "RealTimeBattleArea.OnFirstFrame");
}

// Shares its name and parameter with the RandomBattleArea handler, but the type is resolved on
// RealTimeBattleArea and the label carries that class name.
auto QarnFramework::RealTimeBattleArea::OnTriggerEnter(Foundation::Ref<Engine::Collider> a0)
    -> decltype(std::declval<QarnFramework::RealTimeBattleArea&>().OnTriggerEnter(
        std::declval<Foundation::Ref<Engine::Collider>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RealTimeBattleArea&>().OnTriggerEnter(
        std::declval<Foundation::Ref<Engine::Collider>>()))>("RealTimeBattleArea.OnTriggerEnter");
}

auto QarnFramework::RealTimeBattleArea::OnTriggerEnter2D(Foundation::Ref<Engine::Collider2D> a0)
    -> decltype(std::declval<QarnFramework::RealTimeBattleArea&>().OnTriggerEnter2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RealTimeBattleArea&>().OnTriggerEnter2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>()))>("RealTimeBattleArea.OnTriggerEnter2D");
}

// Receives its own handle by value, so whatever happened to the handle passed on enter has no
// bearing on this call.
auto QarnFramework::RealTimeBattleArea::OnTriggerExit(Foundation::Ref<Engine::Collider> a0)
    -> decltype(std::declval<QarnFramework::RealTimeBattleArea&>().OnTriggerExit(
        std::declval<Foundation::Ref<Engine::Collider>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RealTimeBattleArea&>().OnTriggerExit(
        std::declval<Foundation::Ref<Engine::Collider>>()))>("RealTimeBattleArea.OnTriggerExit");
}

// The digit-bearing suffix is part of the label too, which keeps the 2D exit distinguishable from
// OnTriggerExit at run time.
auto QarnFramework::RealTimeBattleArea::OnTriggerExit2D(Foundation::Ref<Engine::Collider2D> a0)
    -> decltype(std::declval<QarnFramework::RealTimeBattleArea&>().OnTriggerExit2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RealTimeBattleArea&>().OnTriggerExit2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>()))>("RealTimeBattleArea.OnTriggerExit2D");
}

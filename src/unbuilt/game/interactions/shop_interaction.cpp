/*
 * Defines ShopInteraction's methods as returns of Unbuilt::Result, typed from the class
 * declaration and labelled by name. Its method names match some of those in EventInteraction, but
 * each lookup and label here uses ShopInteraction. No shop state is kept between StartEvent and
 * EventEnded in these bodies.
 */
#include "framework/game/interactions/shop_interaction.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ShopInteraction::DontDestroy()
    -> decltype(std::declval<QarnFramework::ShopInteraction&>().DontDestroy()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopInteraction&>().DontDestroy())>(
        "ShopInteraction.DontDestroy");
}

auto QarnFramework::ShopInteraction::EventEnded()
    -> decltype(std::declval<QarnFramework::ShopInteraction&>().EventEnded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopInteraction&>().EventEnded())>(
        "ShopInteraction.EventEnded");
}

auto QarnFramework::ShopInteraction::OnSceneLoaded()
    -> decltype(std::declval<QarnFramework::ShopInteraction&>().OnSceneLoaded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopInteraction&>().OnSceneLoaded())>(
        "ShopInteraction.OnSceneLoaded");
}

// The parameter type needs its Engine:: prefix because this class has a WorldObject method, which
// would hide an unqualified type name here.
auto QarnFramework::ShopInteraction::StartEvent(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::ShopInteraction&>().StartEvent(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopInteraction&>().StartEvent(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("ShopInteraction.StartEvent");
}

// Does not return the object passed to StartEvent, since that handle is not stored; the result
// comes from Unbuilt::Result.
auto QarnFramework::ShopInteraction::WorldObject()
    -> decltype(std::declval<QarnFramework::ShopInteraction&>().WorldObject()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShopInteraction&>().WorldObject())>(
        "ShopInteraction.WorldObject");
}

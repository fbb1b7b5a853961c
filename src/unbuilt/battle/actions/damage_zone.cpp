/*
 * Hands the DamageZone methods to Unbuilt::Result under separate labels, with return types read
 * from the class declaration and no state kept between calls.
 */
#include "framework/battle/actions/damage_zone.h"

#include "unbuilt/unbuilt.h"

// The action reference is not dereferenced, so this body has no null case to handle.
auto QarnFramework::DamageZone::Damage(Foundation::Ref<QarnFramework::BaseAction> a0)
    -> decltype(std::declval<QarnFramework::DamageZone&>().Damage(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageZone&>().Damage(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("DamageZone.Damage");
}

auto QarnFramework::DamageZone::DontDestroy() -> decltype(std::declval<QarnFramework::DamageZone&>().DontDestroy()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageZone&>().DontDestroy())>(
        "DamageZone.DontDestroy");
}

auto QarnFramework::DamageZone::EventEnded() -> decltype(std::declval<QarnFramework::DamageZone&>().EventEnded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageZone&>().EventEnded())>("DamageZone.EventEnded");
}

auto QarnFramework::DamageZone::OnSceneLoaded()
    -> decltype(std::declval<QarnFramework::DamageZone&>().OnSceneLoaded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageZone&>().OnSceneLoaded())>(
        "DamageZone.OnSceneLoaded");
}

// Within the scope of DamageZone, the unqualified name WorldObject means this method. Write
// Engine::WorldObject when the type is wanted.
auto QarnFramework::DamageZone::WorldObject() -> decltype(std::declval<QarnFramework::DamageZone&>().WorldObject()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageZone&>().WorldObject())>(
        "DamageZone.WorldObject");
}

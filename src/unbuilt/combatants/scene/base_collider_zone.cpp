#include "framework/combatants/scene/base_collider_zone.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BaseColliderZone::ClosestPoint(Engine::Vector3& a0)
    -> decltype(std::declval<QarnFramework::BaseColliderZone&>().ClosestPoint(std::declval<Engine::Vector3&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseColliderZone&>().ClosestPoint(
        std::declval<Engine::Vector3&>()))>("BaseColliderZone.ClosestPoint");
}

auto QarnFramework::BaseColliderZone::IsWithin(Engine::Vector3 const& a0)
    -> decltype(std::declval<QarnFramework::BaseColliderZone&>().IsWithin(std::declval<Engine::Vector3 const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseColliderZone&>().IsWithin(
        std::declval<Engine::Vector3 const&>()))>("BaseColliderZone.IsWithin");
}

#include "framework/combatants/scene/combatant_component.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CombatantComponent::FindGround(Foundation::Ref<QarnFramework::FindGroundSettings> a0)
    -> decltype(std::declval<QarnFramework::CombatantComponent&>().FindGround(
        std::declval<Foundation::Ref<QarnFramework::FindGroundSettings>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantComponent&>().FindGround(
        std::declval<Foundation::Ref<QarnFramework::FindGroundSettings>>()))>("CombatantComponent.FindGround");
}

auto QarnFramework::CombatantComponent::OnDestroyed()
    -> decltype(std::declval<QarnFramework::CombatantComponent&>().OnDestroyed()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantComponent&>().OnDestroyed())>(
        "CombatantComponent.OnDestroyed");
}

auto QarnFramework::CombatantComponent::OnDisabled()
    -> decltype(std::declval<QarnFramework::CombatantComponent&>().OnDisabled()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantComponent&>().OnDisabled())>(
        "CombatantComponent.OnDisabled");
}

auto QarnFramework::CombatantComponent::OnEnabled()
    -> decltype(std::declval<QarnFramework::CombatantComponent&>().OnEnabled()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantComponent&>().OnEnabled())>(
        "CombatantComponent.OnEnabled");
}

auto QarnFramework::CombatantComponent::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::CombatantComponent&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantComponent&>().OnFirstFrame())>(
        "CombatantComponent.OnFirstFrame");
}

auto QarnFramework::CombatantComponent::OnFrame()
    -> decltype(std::declval<QarnFramework::CombatantComponent&>().OnFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantComponent&>().OnFrame())>(
        "CombatantComponent.OnFrame");
}

auto QarnFramework::CombatantComponent::OnFrameEnd()
    -> decltype(std::declval<QarnFramework::CombatantComponent&>().OnFrameEnd()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantComponent&>().OnFrameEnd())>(
        "CombatantComponent.OnFrameEnd");
}

auto QarnFramework::CombatantComponent::SetVelocity(Engine::Vector3 const& a0)
    -> decltype(std::declval<QarnFramework::CombatantComponent&>().SetVelocity(
        std::declval<Engine::Vector3 const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantComponent&>().SetVelocity(
        std::declval<Engine::Vector3 const&>()))>("CombatantComponent.SetVelocity");
}

auto QarnFramework::CombatantComponent::UpdateMovementDelta()
    -> decltype(std::declval<QarnFramework::CombatantComponent&>().UpdateMovementDelta()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantComponent&>().UpdateMovementDelta())>(
        "CombatantComponent.UpdateMovementDelta");
}

auto QarnFramework::CombatantComponent::DropInteract(Foundation::Ref<QarnFramework::DragInfo> a0)
    -> decltype(std::declval<QarnFramework::CombatantComponent&>().DropInteract(
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantComponent&>().DropInteract(
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>()))>("CombatantComponent.DropInteract");
}

/*
 * Routes the wake and trigger hooks of AreaComponent to Unbuilt::Result; neither trigger hook
 * inspects its collider or shows an AreaNotificationLayout.
 */
#include "framework/game/scenes/area_component.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::AreaComponent::OnTriggerEnter(Foundation::Ref<Engine::Collider> a0)
    -> decltype(std::declval<QarnFramework::AreaComponent&>().OnTriggerEnter(
        std::declval<Foundation::Ref<Engine::Collider>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AreaComponent&>().OnTriggerEnter(
        std::declval<Foundation::Ref<Engine::Collider>>()))>("AreaComponent.OnTriggerEnter");
}

// The 2D hook has its own name and takes Engine::Collider2D, so it is not an overload of
// OnTriggerEnter. Neither body calls the other, so a change to one has to be repeated in the
// other.
auto QarnFramework::AreaComponent::OnTriggerEnter2D(Foundation::Ref<Engine::Collider2D> a0)
    -> decltype(std::declval<QarnFramework::AreaComponent&>().OnTriggerEnter2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AreaComponent&>().OnTriggerEnter2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>()))>("AreaComponent.OnTriggerEnter2D");
}

auto QarnFramework::AreaComponent::OnWake() -> decltype(std::declval<QarnFramework::AreaComponent&>().OnWake()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AreaComponent&>().OnWake())>("AreaComponent.OnWake");
}

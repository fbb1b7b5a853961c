/*
 * Passes the interaction check, wake call and scene ID call of BaseBattleComponent to
 * Unbuilt::Result, with the return type read from the class declaration and a label naming the
 * method. The bodies are independent: OnWake does not call SetSceneID.
 */
#include "framework/battle/arena/base_battle_component.h"

#include "unbuilt/unbuilt.h"

// Neither the start type nor the object is inspected, so the outcome does not vary with them in
// this body.
auto QarnFramework::BaseBattleComponent::CanInteract(QarnFramework::EventStartType a0,
                                                     Foundation::Ref<Engine::WorldObject> a1)
    -> decltype(std::declval<QarnFramework::BaseBattleComponent&>().CanInteract(
        std::declval<QarnFramework::EventStartType>(), std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseBattleComponent&>().CanInteract(
        std::declval<QarnFramework::EventStartType>(), std::declval<Foundation::Ref<Engine::WorldObject>>()))>(
        "BaseBattleComponent.CanInteract");
}

auto QarnFramework::BaseBattleComponent::OnWake()
    -> decltype(std::declval<QarnFramework::BaseBattleComponent&>().OnWake()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseBattleComponent&>().OnWake())>(
        "BaseBattleComponent.OnWake");
}

// Despite the name, the parameter is a bool and not an ID. An integer passed by mistake would
// convert silently, with 7 arriving as true.
auto QarnFramework::BaseBattleComponent::SetSceneID(bool a0)
    -> decltype(std::declval<QarnFramework::BaseBattleComponent&>().SetSceneID(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseBattleComponent&>().SetSceneID(
        std::declval<bool>()))>("BaseBattleComponent.SetSceneID");
}

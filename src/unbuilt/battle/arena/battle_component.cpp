/*
 * Gives every method defined here a one-line body that asks Unbuilt::Result for a value of that
 * method's own return type and passes a "BattleComponent.Method" text label. The trailing decltype
 * reads the return type from the class declaration, so the class must be declared before these
 * definitions. No method here calls another or assigns a member, so these bodies set no order
 * among themselves.
 */
#include "framework/battle/arena/battle_component.h"

#include "unbuilt/unbuilt.h"

// std::declval stands in for an object inside decltype, which is never evaluated. Naming
// DontDestroy in its own return type therefore makes no call and cannot recurse.
auto QarnFramework::BattleComponent::DontDestroy()
    -> decltype(std::declval<QarnFramework::BattleComponent&>().DontDestroy()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleComponent&>().DontDestroy())>(
        "BattleComponent.DontDestroy");
}

auto QarnFramework::BattleComponent::EventEnded()
    -> decltype(std::declval<QarnFramework::BattleComponent&>().EventEnded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleComponent&>().EventEnded())>(
        "BattleComponent.EventEnded");
}

auto QarnFramework::BattleComponent::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::BattleComponent&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleComponent&>().OnFirstFrame())>(
        "BattleComponent.OnFirstFrame");
}

auto QarnFramework::BattleComponent::OnFrame() -> decltype(std::declval<QarnFramework::BattleComponent&>().OnFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleComponent&>().OnFrame())>(
        "BattleComponent.OnFrame");
}

auto QarnFramework::BattleComponent::OnSceneLoaded()
    -> decltype(std::declval<QarnFramework::BattleComponent&>().OnSceneLoaded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleComponent&>().OnSceneLoaded())>(
        "BattleComponent.OnSceneLoaded");
}

// The declval<bool>() argument is there for overload lookup: it selects the SetSceneID that
// accepts a bool. The value of a0 plays no part in choosing the type.
auto QarnFramework::BattleComponent::SetSceneID(bool a0)
    -> decltype(std::declval<QarnFramework::BattleComponent&>().SetSceneID(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleComponent&>().SetSceneID(std::declval<bool>()))>(
        "BattleComponent.SetSceneID");
}

auto QarnFramework::BattleComponent::StartEvent(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::BattleComponent&>().StartEvent(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleComponent&>().StartEvent(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("BattleComponent.StartEvent");
}

// Type and WorldObject are method names here. Outside the class scope an unqualified WorldObject
// would mean something else, which is why the engine type in StartEvent is written
// Engine::WorldObject.
auto QarnFramework::BattleComponent::Type() -> decltype(std::declval<QarnFramework::BattleComponent&>().Type()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleComponent&>().Type())>("BattleComponent.Type");
}

auto QarnFramework::BattleComponent::WorldObject()
    -> decltype(std::declval<QarnFramework::BattleComponent&>().WorldObject()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleComponent&>().WorldObject())>(
        "BattleComponent.WorldObject");
}

// The declval list must follow the parameter order, Group first and IEventStarter second, in both
// the trailing type and the template argument.
auto QarnFramework::BattleComponent::StartGroup(Foundation::Ref<QarnFramework::Group> a0,
                                                Foundation::Ref<QarnFramework::IEventStarter> a1)
    -> decltype(std::declval<QarnFramework::BattleComponent&>().StartGroup(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::IEventStarter>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleComponent&>().StartGroup(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::IEventStarter>>()))>("BattleComponent.StartGroup");
}

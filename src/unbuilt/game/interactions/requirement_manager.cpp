/*
 * Defines methods of ComponentManager, RequirementManager and WorldObjectManager, each returning
 * Unbuilt::Result for its own declared type and label. ComponentManager and WorldObjectManager
 * both have an Apply that takes a bool, but RequirementManager's methods call neither of them
 * here. The bodies share no state, so they set no order between loading, enabling and frame calls.
 */
#include "framework/game/interactions/requirement_manager.h"

#include "unbuilt/unbuilt.h"

// std::declval<bool>() only supplies the argument type for the lookup; the real value of a0 is not
// examined, so true and false give the same call.
auto QarnFramework::ComponentManager::Apply(bool a0)
    -> decltype(std::declval<QarnFramework::ComponentManager&>().Apply(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ComponentManager&>().Apply(std::declval<bool>()))>(
        "ComponentManager.Apply");
}

// Saves nothing that OnLoaded reads back: the two methods are linked neither by a field nor by a
// call.
auto QarnFramework::RequirementManager::OnBeforeStore()
    -> decltype(std::declval<QarnFramework::RequirementManager&>().OnBeforeStore()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RequirementManager&>().OnBeforeStore())>(
        "RequirementManager.OnBeforeStore");
}

auto QarnFramework::RequirementManager::OnDisabled()
    -> decltype(std::declval<QarnFramework::RequirementManager&>().OnDisabled()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RequirementManager&>().OnDisabled())>(
        "RequirementManager.OnDisabled");
}

auto QarnFramework::RequirementManager::OnEnabled()
    -> decltype(std::declval<QarnFramework::RequirementManager&>().OnEnabled()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RequirementManager&>().OnEnabled())>(
        "RequirementManager.OnEnabled");
}

auto QarnFramework::RequirementManager::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::RequirementManager&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RequirementManager&>().OnFirstFrame())>(
        "RequirementManager.OnFirstFrame");
}

// Does no timing or condition check of its own, so every call reaches the return below.
auto QarnFramework::RequirementManager::OnFrame()
    -> decltype(std::declval<QarnFramework::RequirementManager&>().OnFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RequirementManager&>().OnFrame())>(
        "RequirementManager.OnFrame");
}

auto QarnFramework::RequirementManager::OnLoaded()
    -> decltype(std::declval<QarnFramework::RequirementManager&>().OnLoaded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RequirementManager&>().OnLoaded())>(
        "RequirementManager.OnLoaded");
}

// Matches ComponentManager::Apply in its parameter but resolves its return type on
// WorldObjectManager&. Copying one body into the other class needs the class name changed in both
// decltypes and in the label.
auto QarnFramework::WorldObjectManager::Apply(bool a0)
    -> decltype(std::declval<QarnFramework::WorldObjectManager&>().Apply(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::WorldObjectManager&>().Apply(std::declval<bool>()))>(
        "WorldObjectManager.Apply");
}

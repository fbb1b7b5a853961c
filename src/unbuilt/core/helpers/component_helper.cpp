#include "framework/core/helpers/component_helper.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ComponentHelper::GetCombatant(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::ComponentHelper&>().GetCombatant(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ComponentHelper&>().GetCombatant(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("ComponentHelper.GetCombatant");
}

auto QarnFramework::ComponentHelper::GetFirstCombatant(Foundation::List<Foundation::Ref<Engine::WorldObject>> const& a0)
    -> decltype(std::declval<QarnFramework::ComponentHelper&>().GetFirstCombatant(
        std::declval<Foundation::List<Foundation::Ref<Engine::WorldObject>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ComponentHelper&>().GetFirstCombatant(
        std::declval<Foundation::List<Foundation::Ref<Engine::WorldObject>> const&>()))>(
        "ComponentHelper.GetFirstCombatant");
}

auto QarnFramework::ComponentHelper::GetFirstContent(Foundation::List<Foundation::Ref<Engine::WorldObject>> const& a0)
    -> decltype(std::declval<QarnFramework::ComponentHelper&>().GetFirstContent(
        std::declval<Foundation::List<Foundation::Ref<Engine::WorldObject>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ComponentHelper&>().GetFirstContent(
        std::declval<Foundation::List<Foundation::Ref<Engine::WorldObject>> const&>()))>(
        "ComponentHelper.GetFirstContent");
}

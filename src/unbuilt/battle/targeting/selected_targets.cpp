#include "framework/battle/targeting/selected_targets.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::SelectedTargets::Clear() -> decltype(std::declval<QarnFramework::SelectedTargets&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SelectedTargets&>().Clear())>("SelectedTargets.Clear");
}

auto QarnFramework::SelectedTargets::Count() -> decltype(std::declval<QarnFramework::SelectedTargets&>().Count()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SelectedTargets&>().Count())>("SelectedTargets.Count");
}

auto QarnFramework::SelectedTargets::Get(int a0)
    -> decltype(std::declval<QarnFramework::SelectedTargets&>().Get(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SelectedTargets&>().Get(std::declval<int>()))>(
        "SelectedTargets.Get");
}

auto QarnFramework::SelectedTargets::SetCursors()
    -> decltype(std::declval<QarnFramework::SelectedTargets&>().SetCursors()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SelectedTargets&>().SetCursors())>(
        "SelectedTargets.SetCursors");
}

auto QarnFramework::SelectedTargets::GetAutoAttackTarget(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::SelectedTargets&>().GetAutoAttackTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SelectedTargets&>().GetAutoAttackTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("SelectedTargets.GetAutoAttackTarget");
}

auto QarnFramework::SelectedTargets::GetShortcutTarget(Foundation::Ref<QarnFramework::Combatant> a0,
                                                       Foundation::Ref<QarnFramework::IShortcut> a1)
    -> decltype(std::declval<QarnFramework::SelectedTargets&>().GetShortcutTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SelectedTargets&>().GetShortcutTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("SelectedTargets.GetShortcutTarget");
}

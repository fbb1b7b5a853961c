#include "framework/hud/elements/status_effect_hud.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::StatusEffectHUD::CreateLabels(Foundation::Ref<QarnFramework::GUIBox> a0,
                                                  Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>& a1,
                                                  Foundation::Ref<QarnFramework::Combatant> a2, bool a3,
                                                  Engine::Rect a4)
    -> decltype(std::declval<QarnFramework::StatusEffectHUD&>().CreateLabels(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Engine::Rect>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffectHUD&>().CreateLabels(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Engine::Rect>()))>("StatusEffectHUD.CreateLabels");
}

auto QarnFramework::StatusEffectHUD::RegisterChanges(Foundation::Ref<QarnFramework::Combatant> a0,
                                                     Foundation::Callback<void()> const& a1)
    -> decltype(std::declval<QarnFramework::StatusEffectHUD&>().RegisterChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Callback<void()> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffectHUD&>().RegisterChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Callback<void()> const&>()))>("StatusEffectHUD.RegisterChanges");
}

auto QarnFramework::StatusEffectHUD::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::StatusEffectHUD&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    HUDStatusPart::SetData(a0);
}

auto QarnFramework::StatusEffectHUD::UnregisterChanges(Foundation::Ref<QarnFramework::Combatant> a0,
                                                       Foundation::Callback<void()> const& a1)
    -> decltype(std::declval<QarnFramework::StatusEffectHUD&>().UnregisterChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Callback<void()> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffectHUD&>().UnregisterChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Callback<void()> const&>()))>("StatusEffectHUD.UnregisterChanges");
}

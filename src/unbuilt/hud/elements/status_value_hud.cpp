#include "framework/hud/elements/status_value_hud.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::StatusValueHUD::CreateLabels(Foundation::Ref<QarnFramework::GUIBox> a0,
                                                 Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>& a1,
                                                 Foundation::Ref<QarnFramework::Combatant> a2, bool a3, Engine::Rect a4)
    -> decltype(std::declval<QarnFramework::StatusValueHUD&>().CreateLabels(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Engine::Rect>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueHUD&>().CreateLabels(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Engine::Rect>()))>("StatusValueHUD.CreateLabels");
}

auto QarnFramework::StatusValueHUD::PreviewOrigin(QarnFramework::HUDStatusOrigin& a0, bool& a1)
    -> decltype(std::declval<QarnFramework::StatusValueHUD&>().PreviewOrigin(
        std::declval<QarnFramework::HUDStatusOrigin&>(), std::declval<bool&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueHUD&>().PreviewOrigin(
        std::declval<QarnFramework::HUDStatusOrigin&>(), std::declval<bool&>()))>("StatusValueHUD.PreviewOrigin");
}

auto QarnFramework::StatusValueHUD::RegisterChanges(Foundation::Ref<QarnFramework::Combatant> a0,
                                                    Foundation::Callback<void()> const& a1)
    -> decltype(std::declval<QarnFramework::StatusValueHUD&>().RegisterChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Callback<void()> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueHUD&>().RegisterChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Callback<void()> const&>()))>("StatusValueHUD.RegisterChanges");
}

auto QarnFramework::StatusValueHUD::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::StatusValueHUD&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    HUDStatusPart::SetData(a0);
}

auto QarnFramework::StatusValueHUD::UnregisterChanges(Foundation::Ref<QarnFramework::Combatant> a0,
                                                      Foundation::Callback<void()> const& a1)
    -> decltype(std::declval<QarnFramework::StatusValueHUD&>().UnregisterChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Callback<void()> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueHUD&>().UnregisterChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Callback<void()> const&>()))>("StatusValueHUD.UnregisterChanges");
}

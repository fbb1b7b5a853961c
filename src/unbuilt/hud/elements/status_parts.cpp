#include "framework/hud/elements/status_parts.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CastTimeHUD::CreateLabels(Foundation::Ref<QarnFramework::GUIBox> a0,
                                              Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>& a1,
                                              Foundation::Ref<QarnFramework::Combatant> a2, bool a3, Engine::Rect a4)
    -> decltype(std::declval<QarnFramework::CastTimeHUD&>().CreateLabels(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Engine::Rect>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CastTimeHUD&>().CreateLabels(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Engine::Rect>()))>("CastTimeHUD.CreateLabels");
}

auto QarnFramework::CastTimeHUD::IsShown(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CastTimeHUD&>().IsShown(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CastTimeHUD&>().IsShown(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CastTimeHUD.IsShown");
}

auto QarnFramework::FactionTextHUD::CreateLabels(Foundation::Ref<QarnFramework::GUIBox> a0,
                                                 Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>& a1,
                                                 Foundation::Ref<QarnFramework::Combatant> a2, bool a3, Engine::Rect a4)
    -> decltype(std::declval<QarnFramework::FactionTextHUD&>().CreateLabels(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Engine::Rect>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FactionTextHUD&>().CreateLabels(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Engine::Rect>()))>("FactionTextHUD.CreateLabels");
}

auto QarnFramework::GridMoveRangeHUD::CreateLabels(Foundation::Ref<QarnFramework::GUIBox> a0,
                                                   Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>& a1,
                                                   Foundation::Ref<QarnFramework::Combatant> a2, bool a3,
                                                   Engine::Rect a4)
    -> decltype(std::declval<QarnFramework::GridMoveRangeHUD&>().CreateLabels(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Engine::Rect>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveRangeHUD&>().CreateLabels(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Engine::Rect>()))>("GridMoveRangeHUD.CreateLabels");
}

auto QarnFramework::GridMoveRangeHUD::IsShown(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::GridMoveRangeHUD&>().IsShown(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveRangeHUD&>().IsShown(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("GridMoveRangeHUD.IsShown");
}

auto QarnFramework::GridMoveRangeHUD::PreviewOrigin(QarnFramework::HUDStatusOrigin& a0, bool& a1)
    -> decltype(std::declval<QarnFramework::GridMoveRangeHUD&>().PreviewOrigin(
        std::declval<QarnFramework::HUDStatusOrigin&>(), std::declval<bool&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveRangeHUD&>().PreviewOrigin(
        std::declval<QarnFramework::HUDStatusOrigin&>(), std::declval<bool&>()))>("GridMoveRangeHUD.PreviewOrigin");
}

auto QarnFramework::PortraitHUD::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::PortraitHUD&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    HUDStatusPart::SetData(a0);
}

auto QarnFramework::PortraitHUD::CreateLabels(Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>& a0,
                                              Engine::Rect a1, Foundation::Ref<QarnFramework::IPortrait> a2)
    -> decltype(std::declval<QarnFramework::PortraitHUD&>().CreateLabels(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>&>(), std::declval<Engine::Rect>(),
        std::declval<Foundation::Ref<QarnFramework::IPortrait>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PortraitHUD&>().CreateLabels(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>&>(), std::declval<Engine::Rect>(),
        std::declval<Foundation::Ref<QarnFramework::IPortrait>>()))>("PortraitHUD.CreateLabels");
}

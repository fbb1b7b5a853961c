#include "framework/hud/tooltip/tooltip_hud_setting.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::UI::TooltipHUDSetting::CreateContent(Foundation::Ref<QarnFramework::HUDSetting> a0)
    -> decltype(std::declval<QarnFramework::UI::TooltipHUDSetting&>().CreateContent(
        std::declval<Foundation::Ref<QarnFramework::HUDSetting>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::TooltipHUDSetting&>().CreateContent(
        std::declval<Foundation::Ref<QarnFramework::HUDSetting>>()))>("TooltipHUDSetting.CreateContent");
}

auto QarnFramework::UI::TooltipHUDSetting::GetLayout()
    -> decltype(std::declval<QarnFramework::UI::TooltipHUDSetting&>().GetLayout()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::TooltipHUDSetting&>().GetLayout())>(
        "TooltipHUDSetting.GetLayout");
}

auto QarnFramework::UI::TooltipHUDSetting::GetTitle(Foundation::Ref<QarnFramework::IContentSimple> a0)
    -> decltype(std::declval<QarnFramework::UI::TooltipHUDSetting&>().GetTitle(
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::TooltipHUDSetting&>().GetTitle(
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>()))>("TooltipHUDSetting.GetTitle");
}

auto QarnFramework::UI::TooltipHUDSetting::IsVisible(Foundation::Ref<QarnFramework::HUDInstance> a0)
    -> decltype(std::declval<QarnFramework::UI::TooltipHUDSetting&>().IsVisible(
        std::declval<Foundation::Ref<QarnFramework::HUDInstance>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::TooltipHUDSetting&>().IsVisible(
        std::declval<Foundation::Ref<QarnFramework::HUDInstance>>()))>("TooltipHUDSetting.IsVisible");
}

auto QarnFramework::UI::TooltipHUDSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::UI::TooltipHUDSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseHUDSetting::SetData(a0);
}

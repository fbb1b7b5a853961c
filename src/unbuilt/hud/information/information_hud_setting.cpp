#include "framework/hud/information/information_hud_setting.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::UI::InformationHUDSetting::CreateContent(Foundation::Ref<QarnFramework::HUDSetting> a0)
    -> decltype(std::declval<QarnFramework::UI::InformationHUDSetting&>().CreateContent(
        std::declval<Foundation::Ref<QarnFramework::HUDSetting>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::InformationHUDSetting&>().CreateContent(
        std::declval<Foundation::Ref<QarnFramework::HUDSetting>>()))>("InformationHUDSetting.CreateContent");
}

auto QarnFramework::UI::InformationHUDSetting::GetLayout()
    -> decltype(std::declval<QarnFramework::UI::InformationHUDSetting&>().GetLayout()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::InformationHUDSetting&>().GetLayout())>(
        "InformationHUDSetting.GetLayout");
}

auto QarnFramework::UI::InformationHUDSetting::GetTitle(Foundation::Ref<QarnFramework::IContentSimple> a0)
    -> decltype(std::declval<QarnFramework::UI::InformationHUDSetting&>().GetTitle(
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::InformationHUDSetting&>().GetTitle(
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>()))>("InformationHUDSetting.GetTitle");
}

auto QarnFramework::UI::InformationHUDSetting::IsVisible(Foundation::Ref<QarnFramework::HUDInstance> a0)
    -> decltype(std::declval<QarnFramework::UI::InformationHUDSetting&>().IsVisible(
        std::declval<Foundation::Ref<QarnFramework::HUDInstance>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::InformationHUDSetting&>().IsVisible(
        std::declval<Foundation::Ref<QarnFramework::HUDInstance>>()))>("InformationHUDSetting.IsVisible");
}

auto QarnFramework::UI::InformationHUDSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::UI::InformationHUDSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseHUDSetting::SetData(a0);
}

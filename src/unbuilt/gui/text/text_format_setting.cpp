/*
 * Handles text format settings in two ways: SetData goes on to BaseData, while SetTextStyle
 * returns Unbuilt::Result.
 */
#include "framework/gui/text/text_format_setting.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::TextFormatSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::TextFormatSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Qualified so that the base version runs instead of this method calling itself.
    BaseData::SetData(a0);
}

auto QarnFramework::TextFormatSetting::SetTextStyle(Foundation::Ref<Engine::ControlStyle> a0)
    -> decltype(std::declval<QarnFramework::TextFormatSetting&>().SetTextStyle(
        std::declval<Foundation::Ref<Engine::ControlStyle>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TextFormatSetting&>().SetTextStyle(
        std::declval<Foundation::Ref<Engine::ControlStyle>>()))>("TextFormatSetting.SetTextStyle");
}

#include "framework/menu/dialogues/menu_action_setting.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::MenuActionSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::MenuActionSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::MenuActionSetting::CanUse(Foundation::Ref<QarnFramework::IShortcut> a0,
                                              Foundation::Ref<QarnFramework::BaseMenuPart> a1) const
    -> decltype(std::declval<const QarnFramework::MenuActionSetting&>().CanUse(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::MenuActionSetting&>().CanUse(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>()))>("MenuActionSetting.CanUse");
}

auto QarnFramework::MenuActionSetting::Use(Foundation::Ref<QarnFramework::IShortcut> a0,
                                           Foundation::Ref<QarnFramework::BaseMenuPart> a1,
                                           Foundation::Ref<QarnFramework::SubMenu> a2, bool a3)
    -> decltype(std::declval<QarnFramework::MenuActionSetting&>().Use(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>(),
        std::declval<Foundation::Ref<QarnFramework::SubMenu>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MenuActionSetting&>().Use(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>(),
        std::declval<Foundation::Ref<QarnFramework::SubMenu>>(), std::declval<bool>()))>("MenuActionSetting.Use");
}

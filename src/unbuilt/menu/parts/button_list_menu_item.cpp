/*
 * Defines three members of ButtonListMenuItem: SetData forwards to BaseData, while the other two
 * return Unbuilt::Result, given just their declared return type and a text label.
 */
#include "framework/menu/parts/button_list_menu_item.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ButtonListMenuItem::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ButtonListMenuItem&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The BaseData:: qualifier picks that class's own SetData without virtual dispatch; an
    // unqualified call would find this method again and recurse without end.
    BaseData::SetData(a0);
}

auto QarnFramework::ButtonListMenuItem::ResumeMusic() const
    -> decltype(std::declval<const QarnFramework::ButtonListMenuItem&>().ResumeMusic()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::ButtonListMenuItem&>().ResumeMusic())>(
        "ButtonListMenuItem.ResumeMusic");
}

auto QarnFramework::ButtonListMenuItem::Selected(Foundation::Ref<QarnFramework::MenuScreen> a0)
    -> decltype(std::declval<QarnFramework::ButtonListMenuItem&>().Selected(
        std::declval<Foundation::Ref<QarnFramework::MenuScreen>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ButtonListMenuItem&>().Selected(
        std::declval<Foundation::Ref<QarnFramework::MenuScreen>>()))>("ButtonListMenuItem.Selected");
}

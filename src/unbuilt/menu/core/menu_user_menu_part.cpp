#include "framework/menu/core/menu_user_menu_part.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Menu::Parts::MenuUserMenuPart::NewPage()
    -> decltype(std::declval<QarnFramework::Menu::Parts::MenuUserMenuPart&>().NewPage()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::MenuUserMenuPart&>().NewPage())>(
        "MenuUserMenuPart.NewPage");
}

auto QarnFramework::Menu::Parts::MenuUserMenuPart::UpdatePage(Foundation::Ref<QarnFramework::DialogueContent> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::MenuUserMenuPart&>().UpdatePage(
        std::declval<Foundation::Ref<QarnFramework::DialogueContent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::MenuUserMenuPart&>().UpdatePage(
        std::declval<Foundation::Ref<QarnFramework::DialogueContent>>()))>("MenuUserMenuPart.UpdatePage");
}

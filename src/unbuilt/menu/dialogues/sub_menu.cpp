#include "framework/menu/dialogues/sub_menu.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::SubMenu::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::SubMenu&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SubMenu&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("SubMenu.Canceled");
}

auto QarnFramework::SubMenu::ChoiceSelected(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::SubMenu&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SubMenu&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("SubMenu.ChoiceSelected");
}

auto QarnFramework::SubMenu::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::SubMenu&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SubMenu&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("SubMenu.Closed");
}

auto QarnFramework::SubMenu::FocusLost(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::SubMenu&>().FocusLost(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SubMenu&>().FocusLost(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("SubMenu.FocusLost");
}

auto QarnFramework::SubMenu::OutOfBoxClick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::SubMenu&>().OutOfBoxClick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SubMenu&>().OutOfBoxClick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("SubMenu.OutOfBoxClick");
}

auto QarnFramework::SubMenu::SelectionChanged(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::SubMenu&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SubMenu&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("SubMenu.SelectionChanged");
}

auto QarnFramework::SubMenu::Show() -> decltype(std::declval<QarnFramework::SubMenu&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SubMenu&>().Show())>("SubMenu.Show");
}

auto QarnFramework::SubMenuItem::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::SubMenuItem&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::SubMenu::CanUseSubMenu(Foundation::Ref<QarnFramework::IShortcut> a0,
                                           Foundation::Ref<QarnFramework::BaseMenuPart> a1) const
    -> decltype(std::declval<const QarnFramework::SubMenu&>().CanUseSubMenu(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::SubMenu&>().CanUseSubMenu(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>()))>("SubMenu.CanUseSubMenu");
}

auto QarnFramework::SubMenu::Show(Foundation::Ref<QarnFramework::IShortcut> a0,
                                  Foundation::Ref<QarnFramework::BaseMenuPart> a1, bool a2)
    -> decltype(std::declval<QarnFramework::SubMenu&>().Show(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SubMenu&>().Show(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>(), std::declval<bool>()))>("SubMenu.Show");
}

auto QarnFramework::SubMenuItem::CheckKey() const
    -> decltype(std::declval<const QarnFramework::SubMenuItem&>().CheckKey()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::SubMenuItem&>().CheckKey())>(
        "SubMenuItem.CheckKey");
}

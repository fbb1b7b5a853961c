#include "framework/menu/dialogues/assign_shortcut_menu.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::AssignShortcutMenu::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::AssignShortcutMenu&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AssignShortcutMenu&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("AssignShortcutMenu.Canceled");
}

auto QarnFramework::AssignShortcutMenu::ChoiceSelected(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::AssignShortcutMenu&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AssignShortcutMenu&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "AssignShortcutMenu.ChoiceSelected");
}

auto QarnFramework::AssignShortcutMenu::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::AssignShortcutMenu&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AssignShortcutMenu&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("AssignShortcutMenu.Closed");
}

auto QarnFramework::AssignShortcutMenu::SelectionChanged(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::AssignShortcutMenu&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AssignShortcutMenu&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "AssignShortcutMenu.SelectionChanged");
}

auto QarnFramework::AssignShortcutMenu::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::AssignShortcutMenu&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::AssignShortcutMenu::Show() -> decltype(std::declval<QarnFramework::AssignShortcutMenu&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AssignShortcutMenu&>().Show())>(
        "AssignShortcutMenu.Show");
}

auto QarnFramework::AssignShortcutMenu::Tick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::AssignShortcutMenu&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AssignShortcutMenu&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("AssignShortcutMenu.Tick");
}

auto QarnFramework::AssignShortcutMenuItem::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::AssignShortcutMenuItem&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

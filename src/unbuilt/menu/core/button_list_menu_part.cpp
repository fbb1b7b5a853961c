#include "framework/menu/core/button_list_menu_part.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Menu::Parts::ButtonListMenuPart::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ButtonListMenuPart.Canceled");
}

auto QarnFramework::Menu::Parts::ButtonListMenuPart::ChoiceSelected(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "ButtonListMenuPart.ChoiceSelected");
}

auto QarnFramework::Menu::Parts::ButtonListMenuPart::Close(bool a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().Close(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().Close(
        std::declval<bool>()))>("ButtonListMenuPart.Close");
}

auto QarnFramework::Menu::Parts::ButtonListMenuPart::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ButtonListMenuPart.Closed");
}

auto QarnFramework::Menu::Parts::ButtonListMenuPart::CombatantChoiceClosed(bool a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().CombatantChoiceClosed(
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>()
                                        .CombatantChoiceClosed(std::declval<bool>()))>(
        "ButtonListMenuPart.CombatantChoiceClosed");
}

auto QarnFramework::Menu::Parts::ButtonListMenuPart::FocusFirst()
    -> decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().FocusFirst()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().FocusFirst())>(
        "ButtonListMenuPart.FocusFirst");
}

auto QarnFramework::Menu::Parts::ButtonListMenuPart::FocusGained(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().FocusGained(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().FocusGained(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ButtonListMenuPart.FocusGained");
}

auto QarnFramework::Menu::Parts::ButtonListMenuPart::IsFocused()
    -> decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().IsFocused()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().IsFocused())>(
        "ButtonListMenuPart.IsFocused");
}

auto QarnFramework::Menu::Parts::ButtonListMenuPart::IsOpened()
    -> decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().IsOpened()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().IsOpened())>(
        "ButtonListMenuPart.IsOpened");
}

auto QarnFramework::Menu::Parts::ButtonListMenuPart::Refresh()
    -> decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().Refresh()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().Refresh())>(
        "ButtonListMenuPart.Refresh");
}

auto QarnFramework::Menu::Parts::ButtonListMenuPart::SelectionChanged(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "ButtonListMenuPart.SelectionChanged");
}

auto QarnFramework::Menu::Parts::ButtonListMenuPart::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseMenuPart::SetData(a0);
}

auto QarnFramework::Menu::Parts::ButtonListMenuPart::Show()
    -> decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().Show())>(
        "ButtonListMenuPart.Show");
}

auto QarnFramework::Menu::Parts::ButtonListMenuPart::Show(Foundation::Ref<QarnFramework::MenuScreen> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().Show(
        std::declval<Foundation::Ref<QarnFramework::MenuScreen>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().Show(
        std::declval<Foundation::Ref<QarnFramework::MenuScreen>>()))>("ButtonListMenuPart.Show");
}

auto QarnFramework::Menu::Parts::ButtonListMenuPart::ShowFirstDescription()
    -> decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().ShowFirstDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>()
                                        .ShowFirstDescription())>("ButtonListMenuPart.ShowFirstDescription");
}

auto QarnFramework::Menu::Parts::ButtonListMenuPart::Tick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ButtonListMenuPart&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ButtonListMenuPart.Tick");
}

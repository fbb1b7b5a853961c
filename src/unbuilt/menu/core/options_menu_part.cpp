#include "framework/menu/core/options_menu_part.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Menu::Parts::OptionsMenuPart::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("OptionsMenuPart.Canceled");
}

auto QarnFramework::Menu::Parts::OptionsMenuPart::ChoiceSelected(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "OptionsMenuPart.ChoiceSelected");
}

auto QarnFramework::Menu::Parts::OptionsMenuPart::Close(bool a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().Close(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().Close(
        std::declval<bool>()))>("OptionsMenuPart.Close");
}

auto QarnFramework::Menu::Parts::OptionsMenuPart::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("OptionsMenuPart.Closed");
}

auto QarnFramework::Menu::Parts::OptionsMenuPart::FocusFirst()
    -> decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().FocusFirst()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().FocusFirst())>(
        "OptionsMenuPart.FocusFirst");
}

auto QarnFramework::Menu::Parts::OptionsMenuPart::IsFocused()
    -> decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().IsFocused()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().IsFocused())>(
        "OptionsMenuPart.IsFocused");
}

auto QarnFramework::Menu::Parts::OptionsMenuPart::IsOpened()
    -> decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().IsOpened()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().IsOpened())>(
        "OptionsMenuPart.IsOpened");
}

auto QarnFramework::Menu::Parts::OptionsMenuPart::Refresh()
    -> decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().Refresh()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().Refresh())>(
        "OptionsMenuPart.Refresh");
}

auto QarnFramework::Menu::Parts::OptionsMenuPart::SelectionChanged(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "OptionsMenuPart.SelectionChanged");
}

auto QarnFramework::Menu::Parts::OptionsMenuPart::Show()
    -> decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().Show())>(
        "OptionsMenuPart.Show");
}

auto QarnFramework::Menu::Parts::OptionsMenuPart::Show(Foundation::Ref<QarnFramework::MenuScreen> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().Show(
        std::declval<Foundation::Ref<QarnFramework::MenuScreen>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().Show(
        std::declval<Foundation::Ref<QarnFramework::MenuScreen>>()))>("OptionsMenuPart.Show");
}

auto QarnFramework::Menu::Parts::OptionsMenuPart::ShowCancelButton(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().ShowCancelButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().ShowCancelButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("OptionsMenuPart.ShowCancelButton");
}

auto QarnFramework::Menu::Parts::OptionsMenuPart::ShowFirstDescription()
    -> decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().ShowFirstDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>()
                                        .ShowFirstDescription())>("OptionsMenuPart.ShowFirstDescription");
}

auto QarnFramework::Menu::Parts::OptionsMenuPart::ShowOKButton(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().ShowOKButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().ShowOKButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("OptionsMenuPart.ShowOKButton");
}

auto QarnFramework::Menu::Parts::OptionsMenuPart::ValueInputChanged(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().ValueInputChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::OptionsMenuPart&>().ValueInputChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "OptionsMenuPart.ValueInputChanged");
}

#include "framework/menu/dialogues/main_menu_choice.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::MainMenuChoice::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::MainMenuChoice&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MainMenuChoice&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("MainMenuChoice.Canceled");
}

auto QarnFramework::MainMenuChoice::ChoiceSelected(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::MainMenuChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MainMenuChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("MainMenuChoice.ChoiceSelected");
}

auto QarnFramework::MainMenuChoice::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::MainMenuChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MainMenuChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("MainMenuChoice.Closed");
}

auto QarnFramework::MainMenuChoice::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::MainMenuChoice&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::MainMenuChoice::Show() -> decltype(std::declval<QarnFramework::MainMenuChoice&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MainMenuChoice&>().Show())>("MainMenuChoice.Show");
}

auto QarnFramework::MainMenuChoice::ShowCancelButton(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::MainMenuChoice&>().ShowCancelButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MainMenuChoice&>().ShowCancelButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("MainMenuChoice.ShowCancelButton");
}

auto QarnFramework::MainMenuChoice::ShowOKButton(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::MainMenuChoice&>().ShowOKButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MainMenuChoice&>().ShowOKButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("MainMenuChoice.ShowOKButton");
}

auto QarnFramework::MainMenuChoice::ValueInputChanged(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::MainMenuChoice&>().ValueInputChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MainMenuChoice&>().ValueInputChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "MainMenuChoice.ValueInputChanged");
}

#include "framework/gui/choices/choice_content.h"

#include "unbuilt/unbuilt.h"

QarnFramework::ChoiceContent::ChoiceContent(
    Foundation::Ref<Engine::DisplayContent> a0, bool a1,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a2,
    Foundation::Ref<Engine::DisplayContent> a3) {}

auto QarnFramework::ChoiceContent::AdjustVerticalContentPosition(QarnFramework::VerticalTextAlignment a0, bool a1,
                                                                 QarnFramework::VerticalTextAlignment a2,
                                                                 Foundation::Ref<QarnFramework::ButtonSettings> a3)
    -> decltype(std::declval<QarnFramework::ChoiceContent&>().AdjustVerticalContentPosition(
        std::declval<QarnFramework::VerticalTextAlignment>(), std::declval<bool>(),
        std::declval<QarnFramework::VerticalTextAlignment>(),
        std::declval<Foundation::Ref<QarnFramework::ButtonSettings>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ChoiceContent&>().AdjustVerticalContentPosition(
        std::declval<QarnFramework::VerticalTextAlignment>(), std::declval<bool>(),
        std::declval<QarnFramework::VerticalTextAlignment>(),
        std::declval<Foundation::Ref<QarnFramework::ButtonSettings>>()))>(
        "ChoiceContent.AdjustVerticalContentPosition");
}

auto QarnFramework::ChoiceContent::ApplyCustomSkin()
    -> decltype(std::declval<QarnFramework::ChoiceContent&>().ApplyCustomSkin()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ChoiceContent&>().ApplyCustomSkin())>(
        "ChoiceContent.ApplyCustomSkin");
}

auto QarnFramework::ChoiceContent::CreateObject(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::Ref<QarnFramework::GUIBox> a1, int a2, bool a3, Foundation::Ref<Engine::WorldObject> a4,
    Foundation::Ref<QarnFramework::NewUIButtonSettings> a5, Foundation::Ref<QarnFramework::NewUIChoiceButtonEvents> a6,
    Foundation::Ref<Engine::WorldObject> a7, Foundation::Callback<void(int)> a8)
    -> decltype(std::declval<QarnFramework::ChoiceContent&>().CreateObject(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Ref<QarnFramework::NewUIButtonSettings>>(),
        std::declval<Foundation::Ref<QarnFramework::NewUIChoiceButtonEvents>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Foundation::Callback<void(int)>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ChoiceContent&>().CreateObject(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Ref<QarnFramework::NewUIButtonSettings>>(),
        std::declval<Foundation::Ref<QarnFramework::NewUIChoiceButtonEvents>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Foundation::Callback<void(int)>>()))>(
        "ChoiceContent.CreateObject");
}

auto QarnFramework::ChoiceContent::HideObject(bool a0)
    -> decltype(std::declval<QarnFramework::ChoiceContent&>().HideObject(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ChoiceContent&>().HideObject(std::declval<bool>()))>(
        "ChoiceContent.HideObject");
}

auto QarnFramework::ChoiceContent::InitContent(Foundation::Ref<QarnFramework::GUIBox> a0, Engine::Rect a1,
                                               Foundation::Ref<QarnFramework::ButtonSettings> a2, bool a3)
    -> decltype(std::declval<QarnFramework::ChoiceContent&>().InitContent(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Engine::Rect>(),
        std::declval<Foundation::Ref<QarnFramework::ButtonSettings>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ChoiceContent&>().InitContent(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Engine::Rect>(),
        std::declval<Foundation::Ref<QarnFramework::ButtonSettings>>(), std::declval<bool>()))>(
        "ChoiceContent.InitContent");
}

auto QarnFramework::ChoiceContent::SetActive(bool a0)
    -> decltype(std::declval<QarnFramework::ChoiceContent&>().SetActive(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ChoiceContent&>().SetActive(std::declval<bool>()))>(
        "ChoiceContent.SetActive");
}

auto QarnFramework::ChoiceContent::SetBounds(Engine::Rect a0)
    -> decltype(std::declval<QarnFramework::ChoiceContent&>().SetBounds(std::declval<Engine::Rect>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ChoiceContent&>().SetBounds(
        std::declval<Engine::Rect>()))>("ChoiceContent.SetBounds");
}

auto QarnFramework::ChoiceContent::ShowContent(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ChoiceContent&>().ShowContent(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ChoiceContent&>().ShowContent(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ChoiceContent.ShowContent");
}

auto QarnFramework::ChoiceContent::Content() -> decltype(std::declval<QarnFramework::ChoiceContent&>().Content()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ChoiceContent&>().Content())>("ChoiceContent.Content");
}

auto QarnFramework::ChoiceContent::SetContent(Foundation::Ref<Engine::DisplayContent> a0)
    -> decltype(std::declval<QarnFramework::ChoiceContent&>().SetContent(
        std::declval<Foundation::Ref<Engine::DisplayContent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ChoiceContent&>().SetContent(
        std::declval<Foundation::Ref<Engine::DisplayContent>>()))>("ChoiceContent.SetContent");
}

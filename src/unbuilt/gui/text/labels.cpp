#include "framework/gui/text/labels.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ImageLabel::ChangeX(float a0)
    -> decltype(std::declval<QarnFramework::ImageLabel&>().ChangeX(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ImageLabel&>().ChangeX(std::declval<float>()))>(
        "ImageLabel.ChangeX");
}

auto QarnFramework::ImageLabel::ChangeY(float a0)
    -> decltype(std::declval<QarnFramework::ImageLabel&>().ChangeY(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ImageLabel&>().ChangeY(std::declval<float>()))>(
        "ImageLabel.ChangeY");
}

auto QarnFramework::ImageLabel::CreateObject(Foundation::Ref<QarnFramework::GUIBox> a0,
                                             Foundation::Ref<Engine::WorldObject> a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::ImageLabel&>().CreateObject(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ImageLabel&>().CreateObject(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<bool>(), std::declval<bool>()))>("ImageLabel.CreateObject");
}

auto QarnFramework::ImageLabel::Length() -> decltype(std::declval<QarnFramework::ImageLabel&>().Length()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ImageLabel&>().Length())>("ImageLabel.Length");
}

auto QarnFramework::ImageLabel::NewUITyping(int a0, bool a1)
    -> decltype(std::declval<QarnFramework::ImageLabel&>().NewUITyping(std::declval<int>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ImageLabel&>().NewUITyping(
        std::declval<int>(), std::declval<bool>()))>("ImageLabel.NewUITyping");
}

auto QarnFramework::ImageLabel::Show() -> decltype(std::declval<QarnFramework::ImageLabel&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ImageLabel&>().Show())>("ImageLabel.Show");
}

auto QarnFramework::ImageLabel::Show(int a0)
    -> decltype(std::declval<QarnFramework::ImageLabel&>().Show(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ImageLabel&>().Show(std::declval<int>()))>(
        "ImageLabel.Show");
}

auto QarnFramework::ImageLabel::ShowAt(Engine::Vector2 a0)
    -> decltype(std::declval<QarnFramework::ImageLabel&>().ShowAt(std::declval<Engine::Vector2>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ImageLabel&>().ShowAt(
        std::declval<Engine::Vector2>()))>("ImageLabel.ShowAt");
}

auto QarnFramework::TextLabel::ChangeX(float a0)
    -> decltype(std::declval<QarnFramework::TextLabel&>().ChangeX(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TextLabel&>().ChangeX(std::declval<float>()))>(
        "TextLabel.ChangeX");
}

auto QarnFramework::TextLabel::ChangeY(float a0)
    -> decltype(std::declval<QarnFramework::TextLabel&>().ChangeY(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TextLabel&>().ChangeY(std::declval<float>()))>(
        "TextLabel.ChangeY");
}

auto QarnFramework::TextLabel::CreateObject(Foundation::Ref<QarnFramework::GUIBox> a0,
                                            Foundation::Ref<Engine::WorldObject> a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::TextLabel&>().CreateObject(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TextLabel&>().CreateObject(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<bool>(), std::declval<bool>()))>("TextLabel.CreateObject");
}

auto QarnFramework::TextLabel::Length() -> decltype(std::declval<QarnFramework::TextLabel&>().Length()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TextLabel&>().Length())>("TextLabel.Length");
}

auto QarnFramework::TextLabel::NewUITyping(int a0, bool a1)
    -> decltype(std::declval<QarnFramework::TextLabel&>().NewUITyping(std::declval<int>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TextLabel&>().NewUITyping(
        std::declval<int>(), std::declval<bool>()))>("TextLabel.NewUITyping");
}

auto QarnFramework::TextLabel::SetHeight(float a0)
    -> decltype(std::declval<QarnFramework::TextLabel&>().SetHeight(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TextLabel&>().SetHeight(std::declval<float>()))>(
        "TextLabel.SetHeight");
}

auto QarnFramework::TextLabel::SetSize(float a0, float a1)
    -> decltype(std::declval<QarnFramework::TextLabel&>().SetSize(std::declval<float>(), std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TextLabel&>().SetSize(
        std::declval<float>(), std::declval<float>()))>("TextLabel.SetSize");
}

auto QarnFramework::TextLabel::Show() -> decltype(std::declval<QarnFramework::TextLabel&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TextLabel&>().Show())>("TextLabel.Show");
}

auto QarnFramework::TextLabel::Show(int a0)
    -> decltype(std::declval<QarnFramework::TextLabel&>().Show(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TextLabel&>().Show(std::declval<int>()))>(
        "TextLabel.Show");
}

auto QarnFramework::TextLabel::ShowAt(Engine::Vector2 a0)
    -> decltype(std::declval<QarnFramework::TextLabel&>().ShowAt(std::declval<Engine::Vector2>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TextLabel&>().ShowAt(std::declval<Engine::Vector2>()))>(
        "TextLabel.ShowAt");
}

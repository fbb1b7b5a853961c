#include "framework/gui/retained/ui_helper.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::UIHelper::AddScrollBar(Foundation::Ref<Engine::ScrollArea> a0, float a1,
                                           Foundation::Ref<Engine::WorldObject> a2,
                                           Foundation::Ref<Engine::WorldObject> a3)
    -> decltype(std::declval<QarnFramework::UIHelper&>().AddScrollBar(
        std::declval<Foundation::Ref<Engine::ScrollArea>>(), std::declval<float>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UIHelper&>().AddScrollBar(
        std::declval<Foundation::Ref<Engine::ScrollArea>>(), std::declval<float>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Foundation::Ref<Engine::WorldObject>>()))>(
        "UIHelper.AddScrollBar");
}

auto QarnFramework::UIHelper::AddScrollRect(Foundation::Ref<Engine::WorldObject> a0, float a1, bool a2)
    -> decltype(std::declval<QarnFramework::UIHelper&>().AddScrollRect(
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<float>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UIHelper&>().AddScrollRect(
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<float>(), std::declval<bool>()))>(
        "UIHelper.AddScrollRect");
}

auto QarnFramework::UIHelper::CalculateTextSize(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::Ref<QarnFramework::TextFormatSetting> a1)
    -> decltype(std::declval<QarnFramework::UIHelper&>().CalculateTextSize(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::TextFormatSetting>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UIHelper&>().CalculateTextSize(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::TextFormatSetting>>()))>("UIHelper.CalculateTextSize");
}

auto QarnFramework::UIHelper::CreateBaseObject(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0, Engine::Rect a1,
    Foundation::Ref<Engine::WorldObject> a2)
    -> decltype(std::declval<QarnFramework::UIHelper&>().CreateBaseObject(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Engine::Rect>(), std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UIHelper&>().CreateBaseObject(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Engine::Rect>(), std::declval<Foundation::Ref<Engine::WorldObject>>()))>(
        "UIHelper.CreateBaseObject");
}

auto QarnFramework::UIHelper::CreateCanvas() -> decltype(std::declval<QarnFramework::UIHelper&>().CreateCanvas()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UIHelper&>().CreateCanvas())>("UIHelper.CreateCanvas");
}

auto QarnFramework::UIHelper::CreateContentPanel(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::Ref<Engine::Texture> a1, Engine::Rect a2, Foundation::Ref<Engine::WorldObject> a3)
    -> decltype(std::declval<QarnFramework::UIHelper&>().CreateContentPanel(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<Engine::Texture>>(), std::declval<Engine::Rect>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UIHelper&>().CreateContentPanel(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<Engine::Texture>>(), std::declval<Engine::Rect>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("UIHelper.CreateContentPanel");
}

auto QarnFramework::UIHelper::CreateEventSystem()
    -> decltype(std::declval<QarnFramework::UIHelper&>().CreateEventSystem()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UIHelper&>().CreateEventSystem())>(
        "UIHelper.CreateEventSystem");
}

auto QarnFramework::UIHelper::CreateGUIBox(Foundation::Ref<QarnFramework::GUIBox> a0,
                                           Foundation::Ref<Engine::WorldObject> a1)
    -> decltype(std::declval<QarnFramework::UIHelper&>().CreateGUIBox(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UIHelper&>().CreateGUIBox(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Foundation::Ref<Engine::WorldObject>>()))>(
        "UIHelper.CreateGUIBox");
}

auto QarnFramework::UIHelper::CreateImageLayer(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::Ref<Engine::WorldObject> a1)
    -> decltype(std::declval<QarnFramework::UIHelper&>().CreateImageLayer(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UIHelper&>().CreateImageLayer(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("UIHelper.CreateImageLayer");
}

auto QarnFramework::UIHelper::CreateLayer(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::Ref<Engine::WorldObject> a1)
    -> decltype(std::declval<QarnFramework::UIHelper&>().CreateLayer(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UIHelper&>().CreateLayer(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("UIHelper.CreateLayer");
}

auto QarnFramework::UIHelper::InstantiateObject(
    Foundation::Ref<Engine::WorldObject> a0,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a1, Engine::Rect a2,
    Foundation::Ref<Engine::WorldObject> a3)
    -> decltype(std::declval<QarnFramework::UIHelper&>().InstantiateObject(
        std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Engine::Rect>(), std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UIHelper&>().InstantiateObject(
        std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Engine::Rect>(), std::declval<Foundation::Ref<Engine::WorldObject>>()))>(
        "UIHelper.InstantiateObject");
}

auto QarnFramework::UIHelper::SetScrollContent(Foundation::Ref<Engine::ScrollArea> a0,
                                               Foundation::Ref<Engine::RectangleTransform> a1)
    -> decltype(std::declval<QarnFramework::UIHelper&>().SetScrollContent(
        std::declval<Foundation::Ref<Engine::ScrollArea>>(),
        std::declval<Foundation::Ref<Engine::RectangleTransform>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UIHelper&>().SetScrollContent(
        std::declval<Foundation::Ref<Engine::ScrollArea>>(),
        std::declval<Foundation::Ref<Engine::RectangleTransform>>()))>("UIHelper.SetScrollContent");
}

auto QarnFramework::UIHelper::UpdateBounds(Foundation::Ref<Engine::RectangleTransform> a0, Engine::Rect a1)
    -> decltype(std::declval<QarnFramework::UIHelper&>().UpdateBounds(
        std::declval<Foundation::Ref<Engine::RectangleTransform>>(), std::declval<Engine::Rect>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UIHelper&>().UpdateBounds(
        std::declval<Foundation::Ref<Engine::RectangleTransform>>(), std::declval<Engine::Rect>()))>(
        "UIHelper.UpdateBounds");
}

auto QarnFramework::UIHelper::UpdateScrollBar(Foundation::Ref<Engine::WorldObject> a0,
                                              Foundation::Ref<Engine::ScrollArea> a1, float a2)
    -> decltype(std::declval<QarnFramework::UIHelper&>().UpdateScrollBar(
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Foundation::Ref<Engine::ScrollArea>>(),
        std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UIHelper&>().UpdateScrollBar(
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Foundation::Ref<Engine::ScrollArea>>(),
        std::declval<float>()))>("UIHelper.UpdateScrollBar");
}

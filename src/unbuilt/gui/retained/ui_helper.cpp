/*
 * Provides the image and text creation helpers, which return Unbuilt::Result for the type their
 * declarations state. CreateImage comes in two overloads that differ by one Rect, and neither
 * calls the other.
 */
#include "framework/gui/retained/ui_helper.h"

#include "unbuilt/unbuilt.h"

// The five-argument overload: two Rects come before the WorldObject handle.
auto QarnFramework::UIHelper::CreateImage(Foundation::Ref<Engine::Texture> a0, Foundation::Ref<Engine::Material> a1,
                                          Engine::Rect a2, Engine::Rect a3, Foundation::Ref<Engine::WorldObject> a4)
    -> decltype(std::declval<QarnFramework::UIHelper&>().CreateImage(
        std::declval<Foundation::Ref<Engine::Texture>>(), std::declval<Foundation::Ref<Engine::Material>>(),
        std::declval<Engine::Rect>(), std::declval<Engine::Rect>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    // Spelling out all five argument types makes decltype select this overload; dropping one Rect
    // would select the four-argument form and take its return type instead.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UIHelper&>().CreateImage(
        std::declval<Foundation::Ref<Engine::Texture>>(), std::declval<Foundation::Ref<Engine::Material>>(),
        std::declval<Engine::Rect>(), std::declval<Engine::Rect>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("UIHelper.CreateImage");
}

// Has one Rect, so the WorldObject handle is the fourth argument rather than the fifth.
auto QarnFramework::UIHelper::CreateImage(Foundation::Ref<Engine::Texture> a0, Foundation::Ref<Engine::Material> a1,
                                          Engine::Rect a2, Foundation::Ref<Engine::WorldObject> a3)
    -> decltype(std::declval<QarnFramework::UIHelper&>().CreateImage(
        std::declval<Foundation::Ref<Engine::Texture>>(), std::declval<Foundation::Ref<Engine::Material>>(),
        std::declval<Engine::Rect>(), std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    // The label is the same text as in the five-argument overload, so the label alone does not
    // tell which of the two was called.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UIHelper&>().CreateImage(
        std::declval<Foundation::Ref<Engine::Texture>>(), std::declval<Foundation::Ref<Engine::Material>>(),
        std::declval<Engine::Rect>(), std::declval<Foundation::Ref<Engine::WorldObject>>()))>("UIHelper.CreateImage");
}

// The std::__cxx11 spelling names the libstdc++ string of the newer ABI, which ties this
// definition to that library and ABI setting. The text and the format come in by const reference
// and are not modified.
auto QarnFramework::UIHelper::CreateText(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0, Engine::Rect a1,
    QarnFramework::TextFormat const& a2, Foundation::Ref<Engine::WorldObject> a3)
    -> decltype(std::declval<QarnFramework::UIHelper&>().CreateText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Engine::Rect>(), std::declval<QarnFramework::TextFormat const&>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UIHelper&>().CreateText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Engine::Rect>(), std::declval<QarnFramework::TextFormat const&>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("UIHelper.CreateText");
}

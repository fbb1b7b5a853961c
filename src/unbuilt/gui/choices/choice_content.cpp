/*
 * ChoiceContent::CreateObject passes its label to Unbuilt::Result and returns the outcome; its
 * nine parameters serve only to match the header and to find the return type.
 */
#include "framework/gui/choices/choice_content.h"

#include "unbuilt/unbuilt.h"

// Argument order needs care. a4 and a7 are both Ref<Engine::WorldObject>, so exchanging them
// compiles without a warning, and int a2 and bool a3 convert silently into each other. The last
// parameter is a callback that takes an int and returns nothing; it is not invoked in this body.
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

/*
 * Defines the MultiContent constructor, which does no work in its body, and methods that return
 * Unbuilt::Result for their declared type and label. The methods read no members, so what was
 * given to the constructor has no bearing on their results here.
 */
#include "framework/gui/text/multi_content.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::MultiContent::ChangePosition(float a0, float a1)
    -> decltype(std::declval<QarnFramework::MultiContent&>().ChangePosition(std::declval<float>(),
                                                                            std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MultiContent&>().ChangePosition(
        std::declval<float>(), std::declval<float>()))>("MultiContent.ChangePosition");
}

// Takes a MultiContent handle ahead of the box, although it is itself a member of MultiContent; a0
// and this may therefore be different objects.
auto QarnFramework::MultiContent::CreateObject(Foundation::Ref<QarnFramework::MultiContent> a0,
                                               Foundation::Ref<QarnFramework::GUIBox> a1,
                                               Foundation::Ref<Engine::WorldObject> a2, bool a3, bool a4)
    -> decltype(std::declval<QarnFramework::MultiContent&>().CreateObject(
        std::declval<Foundation::Ref<QarnFramework::MultiContent>>(),
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MultiContent&>().CreateObject(
        std::declval<Foundation::Ref<QarnFramework::MultiContent>>(),
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<bool>(), std::declval<bool>()))>("MultiContent.CreateObject");
}

auto QarnFramework::MultiContent::DoNewUITyping(QarnFramework::TypingState& a0)
    -> decltype(std::declval<QarnFramework::MultiContent&>().DoNewUITyping(
        std::declval<QarnFramework::TypingState&>())) {
    // TypingState is a non-const reference parameter, so declval must name the reference type:
    // declval<TypingState>() would give an rvalue, which cannot bind to it. The caller's state is
    // left unchanged here.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MultiContent&>().DoNewUITyping(
        std::declval<QarnFramework::TypingState&>()))>("MultiContent.DoNewUITyping");
}

// Thirteen arguments are matched by position. The two floats, a4 and a12, are far apart, with an
// int just before the second, and numeric types convert silently, so check the order when editing
// a call. The format a9 is taken by value, so the caller's copy is separate.
QarnFramework::MultiContent::MultiContent(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::Ref<QarnFramework::MultiContentIcon> a1, Foundation::Ref<Engine::Texture> a2, Engine::Rect a3, float a4,
    QarnFramework::HorizontalTextAlignment a5, QarnFramework::VerticalTextAlignment a6,
    QarnFramework::BoxHeightAdjustment a7, bool a8, QarnFramework::TextFormat a9,
    Foundation::Ref<QarnFramework::IconSizeSetting> a10, int a11, float a12) {}

auto QarnFramework::MultiContent::Show(Foundation::Ref<QarnFramework::MultiContent> a0)
    -> decltype(std::declval<QarnFramework::MultiContent&>().Show(
        std::declval<Foundation::Ref<QarnFramework::MultiContent>>())) {
    // Only the type of a0 is used here; the handle itself is not dereferenced.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MultiContent&>().Show(
        std::declval<Foundation::Ref<QarnFramework::MultiContent>>()))>("MultiContent.Show");
}

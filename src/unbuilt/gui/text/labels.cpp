/*
 * Gives image and text labels their CreateObject results through Unbuilt::Result. The two methods
 * take identical argument lists and differ in the class that decltype looks at and in the label
 * passed.
 */
#include "framework/gui/text/labels.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ImageLabel::CreateObject(Foundation::Ref<QarnFramework::GUIBox> a0,
                                             Foundation::Ref<Engine::WorldObject> a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::ImageLabel&>().CreateObject(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<bool>(), std::declval<bool>())) {
    // The two trailing bools share a type, so exchanging a2 and a3 is not caught at compile time.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ImageLabel&>().CreateObject(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<bool>(), std::declval<bool>()))>("ImageLabel.CreateObject");
}

auto QarnFramework::TextLabel::CreateObject(Foundation::Ref<QarnFramework::GUIBox> a0,
                                            Foundation::Ref<Engine::WorldObject> a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::TextLabel&>().CreateObject(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<bool>(), std::declval<bool>())) {
    // Uses TextLabel in declval, so the return type stays right even if it differs from the one
    // ImageLabel declares.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TextLabel&>().CreateObject(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<bool>(), std::declval<bool>()))>("TextLabel.CreateObject");
}

/*
 * Defines the methods of DragContent as one-step forwards: each hands its own dotted name to
 * Unbuilt::Result and returns what that call yields. The bodies touch no member state and do not
 * call one another.
 */
#include "framework/gui/contents/drag_content.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::DragContent::CreateNewUI() -> decltype(std::declval<QarnFramework::DragContent&>().CreateNewUI()) {
    // The label carries no type information, so the result type is given as an explicit template
    // argument, taken from the same expression as the declared return type.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DragContent&>().CreateNewUI())>(
        "DragContent.CreateNewUI");
}

auto QarnFramework::DragContent::Init(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::DragContent&>().Init(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    // a0 only helps to name the right Init here; it is not dereferenced, so a null box makes no
    // difference to this body.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DragContent&>().Init(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("DragContent.Init");
}

auto QarnFramework::DragContent::ShowWindow() -> decltype(std::declval<QarnFramework::DragContent&>().ShowWindow()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DragContent&>().ShowWindow())>(
        "DragContent.ShowWindow");
}

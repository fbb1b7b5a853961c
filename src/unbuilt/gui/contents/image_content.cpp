/*
 * Defines methods for two classes, ImageContent and BackgroundImage, that pass a label and a
 * return type to Unbuilt::Result and return its outcome. The return types are worked out from the
 * class declarations, so a change of return type in the header carries over without an edit here.
 * The two Init methods are unrelated in signature: one takes a GUIBox, the other a list and a
 * float.
 */
#include "framework/gui/contents/image_content.h"

#include "unbuilt/unbuilt.h"

// a2 is a non-const reference, so the signature allows a result to be handed back through it. This
// body does not assign it, and the caller's variable keeps the value it had before the call.
auto QarnFramework::ImageContent::CheckDrop(Foundation::Ref<QarnFramework::DragInfo> a0, Engine::Vector2 a1,
                                            QarnFramework::GUIBoxAudioType& a2)
    -> decltype(std::declval<QarnFramework::ImageContent&>().CheckDrop(
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>(), std::declval<Engine::Vector2>(),
        std::declval<QarnFramework::GUIBoxAudioType&>())) {
    // The third declval names an lvalue reference on purpose: declval of the plain type would give
    // an rvalue, which cannot bind to a non-const reference parameter, and the expression would
    // not compile.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ImageContent&>().CheckDrop(
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>(), std::declval<Engine::Vector2>(),
        std::declval<QarnFramework::GUIBoxAudioType&>()))>("ImageContent.CheckDrop");
}

auto QarnFramework::ImageContent::CreateNewUI()
    -> decltype(std::declval<QarnFramework::ImageContent&>().CreateNewUI()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ImageContent&>().CreateNewUI())>(
        "ImageContent.CreateNewUI");
}

auto QarnFramework::ImageContent::Init(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ImageContent&>().Init(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ImageContent&>().Init(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ImageContent.Init");
}

auto QarnFramework::ImageContent::ShowWindow() -> decltype(std::declval<QarnFramework::ImageContent&>().ShowWindow()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ImageContent&>().ShowWindow())>(
        "ImageContent.ShowWindow");
}

// The list is taken by const reference, so calling this does not copy it. Neither its length nor
// its elements are looked at here, so an empty list takes the same path as a full one.
auto QarnFramework::BackgroundImage::Init(Foundation::List<Foundation::Ref<QarnFramework::BackgroundImage>> const& a0,
                                          float a1)
    -> decltype(std::declval<QarnFramework::BackgroundImage&>().Init(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BackgroundImage>> const&>(),
        std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BackgroundImage&>().Init(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BackgroundImage>> const&>(),
        std::declval<float>()))>("BackgroundImage.Init");
}

/*
 * Serves text and type queries for two separate classes, SceneObject and SceneObjectType, by
 * returning through Unbuilt::Result. Some method names occur in both classes, so the class prefix
 * in the label is what tells their calls apart.
 */
#include "framework/game/scenes/scene_object.h"

#include "unbuilt/unbuilt.h"

// The object type inside declval is SceneObject; the method of the same name on SceneObjectType
// resolves its return type from its own class, so the two may differ.
auto QarnFramework::SceneObject::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::SceneObject&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneObject&>().GetIconTextCode())>(
        "SceneObject.GetIconTextCode");
}

auto QarnFramework::SceneObject::GetTypeContent()
    -> decltype(std::declval<QarnFramework::SceneObject&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneObject&>().GetTypeContent())>(
        "SceneObject.GetTypeContent");
}

// The string is a non-const reference, so callers must pass a named, modifiable string; a literal
// or a temporary will not bind.
auto QarnFramework::SceneObject::ReplaceCustomTextCodes(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>& a0)
    -> decltype(std::declval<QarnFramework::SceneObject&>().ReplaceCustomTextCodes(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>())) {
    // The & inside declval is required. Without it the operand would be an rvalue, which cannot
    // bind to the non-const reference parameter, and the decltype would not compile.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneObject&>().ReplaceCustomTextCodes(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>()))>(
        "SceneObject.ReplaceCustomTextCodes");
}

auto QarnFramework::SceneObjectType::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::SceneObjectType&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneObjectType&>().GetIconTextCode())>(
        "SceneObjectType.GetIconTextCode");
}

// Separate from SceneObject::ReplaceCustomTextCodes: neither body delegates to the other, so an
// edit to one leaves the other as it was.
auto QarnFramework::SceneObjectType::ReplaceCustomTextCodes(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>& a0)
    -> decltype(std::declval<QarnFramework::SceneObjectType&>().ReplaceCustomTextCodes(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneObjectType&>().ReplaceCustomTextCodes(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>()))>(
        "SceneObjectType.ReplaceCustomTextCodes");
}

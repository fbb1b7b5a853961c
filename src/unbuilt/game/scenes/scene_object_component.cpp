/*
 * Answers content, naming, identity and text-code queries for SceneObjectComponent and
 * SceneObjectTypeWrapper. The two classes expose many of the same method names, yet no body here
 * delegates from one class to the other. Each method passes its own declared return type and a
 * "Class.Method" label to Unbuilt::Result and returns the outcome. The definitions read and write
 * no members, so they share no state and need no particular order.
 */
#include "framework/game/scenes/scene_object_component.h"

#include "unbuilt/unbuilt.h"

// The return type follows the class declaration: altering it there changes this definition too,
// with no edit here.
auto QarnFramework::SceneObjectComponent::GetContent()
    -> decltype(std::declval<QarnFramework::SceneObjectComponent&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneObjectComponent&>().GetContent())>(
        "SceneObjectComponent.GetContent");
}

auto QarnFramework::SceneObjectComponent::GetDescription()
    -> decltype(std::declval<QarnFramework::SceneObjectComponent&>().GetDescription()) {
    // The label is an ordinary string that the compiler does not compare with the method name, so
    // a rename has to update it by hand.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneObjectComponent&>().GetDescription())>(
        "SceneObjectComponent.GetDescription");
}

// decltype of a call keeps a reference return type as a reference, whereas plain auto deduction
// would drop it and return a copy.
auto QarnFramework::SceneObjectComponent::GetIcon()
    -> decltype(std::declval<QarnFramework::SceneObjectComponent&>().GetIcon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneObjectComponent&>().GetIcon())>(
        "SceneObjectComponent.GetIcon");
}

// SceneObjectTypeWrapper has a method of this name as well; the class prefix in the label keeps
// the two apart.
auto QarnFramework::SceneObjectComponent::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::SceneObjectComponent&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneObjectComponent&>().GetIconTextCode())>(
        "SceneObjectComponent.GetIconTextCode");
}

// Unlike the other getters of this class, it takes an argument, a Combatant reference passed by
// value as a Foundation::Ref.
auto QarnFramework::SceneObjectComponent::GetInfo(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::SceneObjectComponent&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    // Only the type of a0 matters to the lookup: declval stands for an argument of that type and
    // creates no Ref object.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneObjectComponent&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("SceneObjectComponent.GetInfo");
}

// GetName and GetShortName are resolved separately, and neither falls back to the other in these
// bodies.
auto QarnFramework::SceneObjectComponent::GetName()
    -> decltype(std::declval<QarnFramework::SceneObjectComponent&>().GetName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneObjectComponent&>().GetName())>(
        "SceneObjectComponent.GetName");
}

// No shortening of GetName's text happens here; the result comes from this method's own
// Unbuilt::Result call.
auto QarnFramework::SceneObjectComponent::GetShortName()
    -> decltype(std::declval<QarnFramework::SceneObjectComponent&>().GetShortName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneObjectComponent&>().GetShortName())>(
        "SceneObjectComponent.GetShortName");
}

// Its return type is looked up apart from GetContent's, so the two need not agree.
auto QarnFramework::SceneObjectComponent::GetTypeContent()
    -> decltype(std::declval<QarnFramework::SceneObjectComponent&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneObjectComponent&>().GetTypeContent())>(
        "SceneObjectComponent.GetTypeContent");
}

auto QarnFramework::SceneObjectComponent::ID() -> decltype(std::declval<QarnFramework::SceneObjectComponent&>().ID()) {
    // ID and TypeID differ only in name and label here, so take care when copying one to the
    // other: a wrong label still compiles.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneObjectComponent&>().ID())>(
        "SceneObjectComponent.ID");
}

// Returning the call directly works even if the declared return type is void, since C++ lets a
// void function return a void expression.
auto QarnFramework::SceneObjectComponent::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::SceneObjectComponent&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneObjectComponent&>().OnFirstFrame())>(
        "SceneObjectComponent.OnFirstFrame");
}

// The caller's string is passed by non-const reference, which lets an implementation edit it in
// place; any text the caller wants to keep unchanged should be copied first.
auto QarnFramework::SceneObjectComponent::ReplaceCustomTextCodes(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>& a0)
    -> decltype(std::declval<QarnFramework::SceneObjectComponent&>().ReplaceCustomTextCodes(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>())) {
    // The whole std::string type, with its traits and allocator, is spelled out again so that this
    // operand matches a0 exactly, including its lack of const.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneObjectComponent&>().ReplaceCustomTextCodes(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>()))>(
        "SceneObjectComponent.ReplaceCustomTextCodes");
}

// Independent of ID above: it does not call it or derive its value from it.
auto QarnFramework::SceneObjectComponent::TypeID()
    -> decltype(std::declval<QarnFramework::SceneObjectComponent&>().TypeID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneObjectComponent&>().TypeID())>(
        "SceneObjectComponent.TypeID");
}

// From here on most definitions belong to SceneObjectTypeWrapper, whose declval operands must name
// that class; leaving SceneObjectComponent in a copied body would take the return type from the
// wrong class.
auto QarnFramework::SceneObjectTypeWrapper::GetContent()
    -> decltype(std::declval<QarnFramework::SceneObjectTypeWrapper&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneObjectTypeWrapper&>().GetContent())>(
        "SceneObjectTypeWrapper.GetContent");
}

// Does not forward to a wrapped object in this body; the outcome comes straight from
// Unbuilt::Result.
auto QarnFramework::SceneObjectTypeWrapper::GetDescription()
    -> decltype(std::declval<QarnFramework::SceneObjectTypeWrapper&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneObjectTypeWrapper&>().GetDescription())>(
        "SceneObjectTypeWrapper.GetDescription");
}

// The trailing return type needs SceneObjectTypeWrapper to be a complete class at this point,
// which is why its header has to be included first.
auto QarnFramework::SceneObjectTypeWrapper::GetIcon()
    -> decltype(std::declval<QarnFramework::SceneObjectTypeWrapper&>().GetIcon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneObjectTypeWrapper&>().GetIcon())>(
        "SceneObjectTypeWrapper.GetIcon");
}

auto QarnFramework::SceneObjectTypeWrapper::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::SceneObjectTypeWrapper&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneObjectTypeWrapper&>().GetIconTextCode())>(
        "SceneObjectTypeWrapper.GetIconTextCode");
}

// The empty parentheses after the method name are part of the lookup: they select the overload
// callable with no arguments.
auto QarnFramework::SceneObjectTypeWrapper::GetName()
    -> decltype(std::declval<QarnFramework::SceneObjectTypeWrapper&>().GetName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneObjectTypeWrapper&>().GetName())>(
        "SceneObjectTypeWrapper.GetName");
}

auto QarnFramework::SceneObjectTypeWrapper::GetShortName()
    -> decltype(std::declval<QarnFramework::SceneObjectTypeWrapper&>().GetShortName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneObjectTypeWrapper&>().GetShortName())>(
        "SceneObjectTypeWrapper.GetShortName");
}

// Shares its name with SceneObjectComponent::ID, but the return type is read from this class
// alone.
auto QarnFramework::SceneObjectTypeWrapper::ID()
    -> decltype(std::declval<QarnFramework::SceneObjectTypeWrapper&>().ID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneObjectTypeWrapper&>().ID())>(
        "SceneObjectTypeWrapper.ID");
}

// Same by-reference contract as the component's version: the argument must be a modifiable lvalue,
// and a const string is rejected at compile time.
auto QarnFramework::SceneObjectTypeWrapper::ReplaceCustomTextCodes(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>& a0)
    -> decltype(std::declval<QarnFramework::SceneObjectTypeWrapper&>().ReplaceCustomTextCodes(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneObjectTypeWrapper&>().ReplaceCustomTextCodes(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>()))>(
        "SceneObjectTypeWrapper.ReplaceCustomTextCodes");
}

// Belongs to SceneObjectComponent although it follows the wrapper's definitions; the position in
// the file has no effect on behaviour.
auto QarnFramework::SceneObjectComponent::GetSceneObject()
    -> decltype(std::declval<QarnFramework::SceneObjectComponent&>().GetSceneObject()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneObjectComponent&>().GetSceneObject())>(
        "SceneObjectComponent.GetSceneObject");
}

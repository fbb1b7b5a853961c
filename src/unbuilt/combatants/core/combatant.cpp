/*
 * Defines the Combatant operations for display text, identity, saving and renaming as thin calls
 * into Unbuilt::Result. The helper receives the declared return type and a "Combatant.Method"
 * label, while arguments stay behind in the method. OnConstructed is the exception: it forwards to
 * Managed. No field is accessed directly here, so a change to the helper affects the other methods
 * together.
 */
#include "framework/combatants/core/combatant.h"

#include "unbuilt/unbuilt.h"

// The definition carries no const. Adding const to the declaration in the class requires the same
// change here, or the two stop matching.
auto QarnFramework::Combatant::GetContent() -> decltype(std::declval<QarnFramework::Combatant&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Combatant&>().GetContent())>("Combatant.GetContent");
}

auto QarnFramework::Combatant::GetDescription()
    -> decltype(std::declval<QarnFramework::Combatant&>().GetDescription()) {
    // The type is given to Result explicitly because it cannot be deduced: the one function
    // argument is a string literal, which says nothing about the return type.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Combatant&>().GetDescription())>(
        "Combatant.GetDescription");
}

auto QarnFramework::Combatant::GetIcon() -> decltype(std::declval<QarnFramework::Combatant&>().GetIcon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Combatant&>().GetIcon())>("Combatant.GetIcon");
}

// Class has a method of the same name. The class prefix in the label keeps the two apart wherever
// the label is used.
auto QarnFramework::Combatant::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::Combatant&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Combatant&>().GetIconTextCode())>(
        "Combatant.GetIconTextCode");
}

// a0 is a combatant given in addition to the one the method is called on. Nothing in the signature
// stops both from being the same object.
auto QarnFramework::Combatant::GetInfo(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Combatant&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Combatant&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Combatant.GetInfo");
}

auto QarnFramework::Combatant::GetName() -> decltype(std::declval<QarnFramework::Combatant&>().GetName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Combatant&>().GetName())>("Combatant.GetName");
}

// The index is a plain int, so a bool converts silently: passing true arrives as 1. No range check
// is made on a0 here.
auto QarnFramework::Combatant::GetPortrait(int a0)
    -> decltype(std::declval<QarnFramework::Combatant&>().GetPortrait(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Combatant&>().GetPortrait(std::declval<int>()))>(
        "Combatant.GetPortrait");
}

// Shares its empty parameter list with GetName, so a mix-up between the two is visible in the
// method name and the label, not in the arguments.
auto QarnFramework::Combatant::GetShortName() -> decltype(std::declval<QarnFramework::Combatant&>().GetShortName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Combatant&>().GetShortName())>(
        "Combatant.GetShortName");
}

auto QarnFramework::Combatant::GetTypeContent()
    -> decltype(std::declval<QarnFramework::Combatant&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Combatant&>().GetTypeContent())>(
        "Combatant.GetTypeContent");
}

// Separate from TypeID below. Both take no arguments, so a caller that picks the wrong one gets no
// help from the parameter list.
auto QarnFramework::Combatant::ID() -> decltype(std::declval<QarnFramework::Combatant&>().ID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Combatant&>().ID())>("Combatant.ID");
}

// Takes a DataObject handle by value, whereas SaveGame takes nothing and can hand data back
// through its return type alone.
auto QarnFramework::Combatant::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Combatant&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Combatant&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("Combatant.LoadGame");
}

auto QarnFramework::Combatant::OnConstructed() -> decltype(std::declval<QarnFramework::Combatant&>().OnConstructed()) {
    // Runs the Managed step of construction. The qualifier is needed because the unqualified name
    // would resolve to this override and loop. Code added here should be placed with care: before
    // this call it runs ahead of the base step, after it behind.
    Managed::OnConstructed();
}

// The string is a non-const reference, so the callee could edit the caller's text in place. A
// literal or a temporary cannot be passed; the caller needs a named, modifiable string.
auto QarnFramework::Combatant::ReplaceCustomTextCodes(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>& a0)
    -> decltype(std::declval<QarnFramework::Combatant&>().ReplaceCustomTextCodes(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>())) {
    // The & inside declval matters: it yields an lvalue. Without it the operand would be an
    // rvalue, which cannot bind to the non-const reference parameter, and the decltype would fail
    // to compile.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Combatant&>().ReplaceCustomTextCodes(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>()))>(
        "Combatant.ReplaceCustomTextCodes");
}

auto QarnFramework::Combatant::SaveGame() -> decltype(std::declval<QarnFramework::Combatant&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Combatant&>().SaveGame())>("Combatant.SaveGame");
}

// The spelled-out type is std::string under the C++11 ABI of libstdc++. With another standard
// library, or with that ABI switched off, the std::__cxx11 name does not match.
auto QarnFramework::Combatant::SetGUID(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::Combatant&>().SetGUID(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Combatant&>().SetGUID(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "Combatant.SetGUID");
}

// The text arrives by const reference, so a temporary is accepted but lives only until the end of
// the calling expression. Code that keeps the text longer has to copy it.
auto QarnFramework::Combatant::SetRenameableDescription(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::Combatant&>().SetRenameableDescription(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Combatant&>().SetRenameableDescription(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "Combatant.SetRenameableDescription");
}

// Has the same parameter type as SetRenameableDescription, so passing a description here compiles
// without complaint.
auto QarnFramework::Combatant::SetRenameableName(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::Combatant&>().SetRenameableName(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Combatant&>().SetRenameableName(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "Combatant.SetRenameableName");
}

auto QarnFramework::Combatant::TypeID() -> decltype(std::declval<QarnFramework::Combatant&>().TypeID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Combatant&>().TypeID())>("Combatant.TypeID");
}

// If the class declares a reference as the result, decltype keeps the reference. Plain auto
// deduction would strip it and hand back a copy instead.
auto QarnFramework::Combatant::Variables() -> decltype(std::declval<QarnFramework::Combatant&>().Variables()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Combatant&>().Variables())>("Combatant.Variables");
}

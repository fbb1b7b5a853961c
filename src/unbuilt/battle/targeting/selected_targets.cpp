/*
 * Defines SelectedTargets members addressed by an int position, a string key, a combatant or a
 * shortcut. They all follow one path: the label goes to Unbuilt::Result, and its outcome is
 * returned in the type the class declares. No definition here reads a field or calls a sibling, so
 * this code depends on no order of calls between them. The key-based members repeat the full
 * string type in signature and decltype, and the two must stay in step.
 */
#include "framework/battle/targeting/selected_targets.h"

#include "unbuilt/unbuilt.h"

// If the class declares Clear as void, the return statement is still valid, because C++ lets a
// void function return an expression of type void. The same pattern can thus serve methods with
// and without a value.
auto QarnFramework::SelectedTargets::Clear() -> decltype(std::declval<QarnFramework::SelectedTargets&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SelectedTargets&>().Clear())>("SelectedTargets.Clear");
}

auto QarnFramework::SelectedTargets::Count() -> decltype(std::declval<QarnFramework::SelectedTargets&>().Count()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SelectedTargets&>().Count())>("SelectedTargets.Count");
}

// a0 is signed and is not compared with Count or with zero in this body, so -1 takes the same path
// as 0.
auto QarnFramework::SelectedTargets::Get(int a0)
    -> decltype(std::declval<QarnFramework::SelectedTargets&>().Get(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SelectedTargets&>().Get(std::declval<int>()))>(
        "SelectedTargets.Get");
}

// Takes no arguments and does not walk the targets through Count and Get, so changes to those two
// have no effect on this method.
auto QarnFramework::SelectedTargets::SetCursors()
    -> decltype(std::declval<QarnFramework::SelectedTargets&>().SetCursors()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SelectedTargets&>().SetCursors())>(
        "SelectedTargets.SetCursors");
}

// Only the combatant is passed in. Compare GetShortcutTarget, which also needs a shortcut; neither
// one calls the other.
auto QarnFramework::SelectedTargets::GetAutoAttackTarget(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::SelectedTargets&>().GetAutoAttackTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SelectedTargets&>().GetAutoAttackTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("SelectedTargets.GetAutoAttackTarget");
}

// Two handles to different types, combatant first. The decltype repeats them in the same order,
// since reversed they would no longer describe this signature.
auto QarnFramework::SelectedTargets::GetShortcutTarget(Foundation::Ref<QarnFramework::Combatant> a0,
                                                       Foundation::Ref<QarnFramework::IShortcut> a1)
    -> decltype(std::declval<QarnFramework::SelectedTargets&>().GetShortcutTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SelectedTargets&>().GetShortcutTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("SelectedTargets.GetShortcutTarget");
}

// std::__cxx11::basic_string is libstdc++'s own name for std::string under its newer ABI. Spelling
// it this way ties the file to that library, and a build with another standard library would not
// find the namespace. The list is a const reference, so it cannot be edited through a1.
auto QarnFramework::SelectedTargets::ChangeStoredTargets(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a1, QarnFramework::ListChangeType a2)
    -> decltype(std::declval<QarnFramework::SelectedTargets&>().ChangeStoredTargets(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<QarnFramework::ListChangeType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SelectedTargets&>().ChangeStoredTargets(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<QarnFramework::ListChangeType>()))>("SelectedTargets.ChangeStoredTargets");
}

// Being const, this can be called through a const SelectedTargets reference. The const in the
// declval has to stay as well, or the lookup would start from a non-const object.
auto QarnFramework::SelectedTargets::GetStoredTargets(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0) const
    -> decltype(std::declval<const QarnFramework::SelectedTargets&>().GetStoredTargets(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::SelectedTargets&>().GetStoredTargets(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "SelectedTargets.GetStoredTargets");
}

// Unlike GetStoredTargets, this method is not const, so code holding only a const SelectedTargets
// can fetch by key but cannot ask this question. Adding const would mean changing the declaration,
// this definition and both declvals together.
auto QarnFramework::SelectedTargets::HasStoredTargets(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0, QarnFramework::Needed a1,
    Foundation::List<Foundation::Ref<QarnFramework::StatusRequirement>> const& a2, bool a3)
    -> decltype(std::declval<QarnFramework::SelectedTargets&>().HasStoredTargets(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<QarnFramework::Needed>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::StatusRequirement>> const&>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SelectedTargets&>().HasStoredTargets(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<QarnFramework::Needed>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::StatusRequirement>> const&>(),
        std::declval<bool>()))>("SelectedTargets.HasStoredTargets");
}

// The position comes first, with the same int type as in Get. There is no null or range test on
// either argument before the call to Unbuilt::Result.
auto QarnFramework::SelectedTargets::Set(int a0, Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::SelectedTargets&>().Set(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SelectedTargets&>().Set(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("SelectedTargets.Set");
}

/*
 * Passes the gains text data to its base class and gives LevelUpText its text getters, which
 * request their results from Unbuilt::Result. The getters are const and independent: none builds
 * its text by calling another, and the combatant, numbers and strings handed in are not read in
 * these bodies. Each result has the type the class declares, so a changed text type in the header
 * carries through without touching the bodies.
 */
#include "framework/battle/end/gains_texts.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CombatantGainsText::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantGainsText&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // This is also a middle step for another class:
    // LayoutScreenCombatantNotificationSettings::SetData calls this method, which goes on to
    // BaseData. Work added here therefore runs for that class as well.
    BaseData::SetData(a0);
}

// Six ints follow the combatant, and the compiler cannot tell one from another. A caller that
// exchanges a2 and a5 gets no diagnostic, so check the order against the declaration.
auto QarnFramework::LevelUpText::GetStatusValueText(Foundation::Ref<QarnFramework::Combatant> a0, int a1, int a2,
                                                    int a3, int a4, int a5, int a6) const
    -> decltype(std::declval<const QarnFramework::LevelUpText&>().GetStatusValueText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>(),
        std::declval<int>(), std::declval<int>(), std::declval<int>(), std::declval<int>())) {
    // The object type is const LevelUpText& because the method is const; a call on a const object
    // can only pick const or static members, which keeps the lookup on this signature.
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::LevelUpText&>().GetStatusValueText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>(),
        std::declval<int>(), std::declval<int>(), std::declval<int>(), std::declval<int>()))>(
        "LevelUpText.GetStatusValueText");
}

auto QarnFramework::LevelUpText::GetClassLevelUpText(Foundation::Ref<QarnFramework::Combatant> a0, int a1, int a2) const
    -> decltype(std::declval<const QarnFramework::LevelUpText&>().GetClassLevelUpText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>())) {
    // Each argument is spelled out in the unevaluated call, so a default value given in the header
    // has no influence on which overload is looked up.
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::LevelUpText&>().GetClassLevelUpText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>()))>(
        "LevelUpText.GetClassLevelUpText");
}

// The long spelling is std::string as libstdc++ names it under its C++11 ABI. It ties these
// definitions to that library setting: the name std::__cxx11::basic_string does not exist under
// the older ABI or in other standard libraries. The three strings have the same type, so their
// order is unchecked.
auto QarnFramework::LevelUpText::GetLevelText(
    Foundation::Ref<QarnFramework::Combatant> a0,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a1,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a2,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a3) const
    -> decltype(std::declval<const QarnFramework::LevelUpText&>().GetLevelText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::LevelUpText&>().GetLevelText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "LevelUpText.GetLevelText");
}

// Takes just the combatant, so the result cannot vary here by level or by the texts that surround
// the separator.
auto QarnFramework::LevelUpText::GetLevelUpSeparatorText(Foundation::Ref<QarnFramework::Combatant> a0) const
    -> decltype(std::declval<const QarnFramework::LevelUpText&>().GetLevelUpSeparatorText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::LevelUpText&>().GetLevelUpSeparatorText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("LevelUpText.GetLevelUpSeparatorText");
}

auto QarnFramework::LevelUpText::GetLevelUpText(Foundation::Ref<QarnFramework::Combatant> a0, int a1) const
    -> decltype(std::declval<const QarnFramework::LevelUpText&>().GetLevelUpText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>())) {
    // The level up text is requested as a whole under its own name; the class, level and ability
    // getters are not called on the way.
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::LevelUpText&>().GetLevelUpText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>()))>("LevelUpText.GetLevelUpText");
}

// Differs from GetGroupAbilityText in the name alone, since both take a combatant and an ability
// reference. Calling the wrong one of the two still compiles.
auto QarnFramework::LevelUpText::GetAbilityText(Foundation::Ref<QarnFramework::Combatant> a0,
                                                Foundation::Ref<QarnFramework::AbilityShortcut> a1) const
    -> decltype(std::declval<const QarnFramework::LevelUpText&>().GetAbilityText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::AbilityShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::LevelUpText&>().GetAbilityText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::AbilityShortcut>>()))>("LevelUpText.GetAbilityText");
}

// The second argument is an int, not an ability reference as in GetAbilityText. No range check
// takes place here, so a negative or too large number takes the same path.
auto QarnFramework::LevelUpText::GetAbilityTreeText(Foundation::Ref<QarnFramework::Combatant> a0, int a1) const
    -> decltype(std::declval<const QarnFramework::LevelUpText&>().GetAbilityTreeText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::LevelUpText&>().GetAbilityTreeText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>()))>(
        "LevelUpText.GetAbilityTreeText");
}

auto QarnFramework::LevelUpText::GetGroupAbilityText(Foundation::Ref<QarnFramework::Combatant> a0,
                                                     Foundation::Ref<QarnFramework::AbilityShortcut> a1) const
    -> decltype(std::declval<const QarnFramework::LevelUpText&>().GetGroupAbilityText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::AbilityShortcut>>())) {
    // The string is a literal and does not follow a rename of the method, unlike the decltype,
    // which stops compiling when the name no longer exists.
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::LevelUpText&>().GetGroupAbilityText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::AbilityShortcut>>()))>("LevelUpText.GetGroupAbilityText");
}

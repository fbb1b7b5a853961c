/*
 * Supplies the members of the battle statistic types as thin forwarders: each method passes its
 * own return type and a dotted class-and-method label to Unbuilt::Result and returns what comes
 * back. Return types are not written out but taken with decltype from the class declarations, so a
 * changed return type there carries through without an edit here. The method bodies read no
 * argument or member state and do not call each other, so they impose no call order. The
 * constructor of Values stands apart, with an empty body.
 */
#include "framework/battle/core/battle_statistic.h"

#include "unbuilt/unbuilt.h"

// The decltype names LoadGame itself, but its operand is never evaluated: nothing recurses, and
// std::declval needs no real object. Because the trailing type follows the qualified name, it is
// looked up in class scope, where private members can be named too.
auto QarnFramework::BattleStatistic::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BattleStatistic&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The decltype of a call keeps the exact declared type, including a reference. The form also
    // compiles for void, since a void function may return a void expression.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleStatistic&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("BattleStatistic.LoadGame");
}

auto QarnFramework::BattleStatistic::SaveGame()
    -> decltype(std::declval<QarnFramework::BattleStatistic&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleStatistic&>().SaveGame())>(
        "BattleStatistic.SaveGame");
}

auto QarnFramework::BattleStatistic::Values::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BattleStatistic::Values&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The label keeps the outer class name, so "BattleStatistic.Values.LoadGame" stays distinct
    // from "BattleStatistic.LoadGame". It is a plain literal, and the compiler will not catch it
    // going stale after a rename.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleStatistic::Values&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("BattleStatistic.Values.LoadGame");
}

auto QarnFramework::BattleStatistic::Values::SaveGame()
    -> decltype(std::declval<QarnFramework::BattleStatistic::Values&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleStatistic::Values&>().SaveGame())>(
        "BattleStatistic.Values.SaveGame");
}

// With no initialiser list, members get their default member initialisers or default
// initialisation. As this constructor is user-provided, writing Values() does not zero the
// remaining plain members first.
QarnFramework::BattleStatistic::Values::Values() {}

auto QarnFramework::ValueStatistic::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ValueStatistic&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueStatistic&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("ValueStatistic.LoadGame");
}

auto QarnFramework::ValueStatistic::SaveGame() -> decltype(std::declval<QarnFramework::ValueStatistic&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueStatistic&>().SaveGame())>(
        "ValueStatistic.SaveGame");
}

// The two Combatant references share a type, as do the two ints, so swapping either pair at a call
// still compiles. Argument order is the caller's responsibility.
auto QarnFramework::BattleStatisticSettings::CollectStatusValue(Foundation::Ref<QarnFramework::Combatant> a0,
                                                                Foundation::Ref<QarnFramework::Combatant> a1, int a2,
                                                                int a3)
    -> decltype(std::declval<QarnFramework::BattleStatisticSettings&>().CollectStatusValue(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleStatisticSettings&>().CollectStatusValue(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>()))>(
        "BattleStatisticSettings.CollectStatusValue");
}

// The long parameter type is std::string spelled out with the inline ABI namespace of libstdc++,
// which ties this signature to that library. Declaring it with std::declval as a const reference
// matches the parameter without making a string.
auto QarnFramework::BattleStatistic::Get(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::BattleStatistic&>().Get(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleStatistic&>().Get(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "BattleStatistic.Get");
}

auto QarnFramework::BattleStatistic::Values::PerCombatant(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::BattleStatistic::Values&>().PerCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleStatistic::Values&>().PerCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("BattleStatistic.Values.PerCombatant");
}

auto QarnFramework::ValueStatistic::GetValue(QarnFramework::ValueStatistic::Source a0)
    -> decltype(std::declval<QarnFramework::ValueStatistic&>().GetValue(
        std::declval<QarnFramework::ValueStatistic::Source>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueStatistic&>().GetValue(
        std::declval<QarnFramework::ValueStatistic::Source>()))>("ValueStatistic.GetValue");
}

auto QarnFramework::BattleStatistic::Clear() -> decltype(std::declval<QarnFramework::BattleStatistic&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleStatistic&>().Clear())>("BattleStatistic.Clear");
}

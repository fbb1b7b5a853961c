/*
 * Defines methods of BattleLoot and ExperienceLoot, each of which asks Unbuilt::Result for a value
 * of its declared return type under its own name string. Saving, loading, adding, changing and
 * querying are separate entry points that share no data in these bodies, so calling one has no
 * effect here on what another returns. Callers depend on the header's return types, which the
 * definitions follow through decltype.
 */
#include "framework/battle/end/battle_loot.h"

#include "unbuilt/unbuilt.h"

// The data object is not opened in this body, so a null or empty a0 takes the same path as a
// filled one.
auto QarnFramework::BattleLoot::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BattleLoot&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleLoot&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("BattleLoot.LoadGame");
}

// With no parameters, the decltype needs only an object to call on; std::declval supplies one in
// an unevaluated context, so BattleLoot needs no default constructor for this.
auto QarnFramework::BattleLoot::SaveGame() -> decltype(std::declval<QarnFramework::BattleLoot&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleLoot&>().SaveGame())>("BattleLoot.SaveGame");
}

auto QarnFramework::ExperienceLoot::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ExperienceLoot&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The name string starts with the class, which is what tells this call apart from
    // BattleLoot.LoadGame; the two are otherwise built alike.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ExperienceLoot&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("ExperienceLoot.LoadGame");
}

auto QarnFramework::ExperienceLoot::SaveGame() -> decltype(std::declval<QarnFramework::ExperienceLoot&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ExperienceLoot&>().SaveGame())>(
        "ExperienceLoot.SaveGame");
}

// Three bools in a row give the compiler nothing to check their order by. Integers convert too:
// Clear(0, 2, 0) arrives as false, true, false.
auto QarnFramework::BattleLoot::Clear(bool a0, bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::BattleLoot&>().Clear(std::declval<bool>(), std::declval<bool>(),
                                                                 std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleLoot&>().Clear(
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>()))>("BattleLoot.Clear");
}

// Four ints stand side by side, so exchanged arguments compile without a diagnostic. A float
// argument is cut towards zero on the way in: 12.7 arrives as 12.
auto QarnFramework::BattleLoot::AddExperience(int a0, int a1, int a2, int a3,
                                              Foundation::Ref<QarnFramework::Combatant> a4)
    -> decltype(std::declval<QarnFramework::BattleLoot&>().AddExperience(
        std::declval<int>(), std::declval<int>(), std::declval<int>(), std::declval<int>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleLoot&>().AddExperience(
        std::declval<int>(), std::declval<int>(), std::declval<int>(), std::declval<int>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("BattleLoot.AddExperience");
}

auto QarnFramework::BattleLoot::AddLoot(Foundation::Ref<QarnFramework::IShortcut> a0)
    -> decltype(std::declval<QarnFramework::BattleLoot&>().AddLoot(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    // The argument's type is part of the lookup: if AddLoot gains another overload, this declval
    // keeps the result tied to the one taking an IShortcut reference.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleLoot&>().AddLoot(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("BattleLoot.AddLoot");
}

// Both parameters are int, so the order at the call site is the only thing that tells them apart.
auto QarnFramework::BattleLoot::AddNormalStatusValue(int a0, int a1)
    -> decltype(std::declval<QarnFramework::BattleLoot&>().AddNormalStatusValue(std::declval<int>(),
                                                                                std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleLoot&>().AddNormalStatusValue(
        std::declval<int>(), std::declval<int>()))>("BattleLoot.AddNormalStatusValue");
}

// The amount is a float while AddExperience takes ints. A 32-bit float holds whole numbers exactly
// up to 16777216; passing the int 16777217 here arrives as 16777216.
auto QarnFramework::BattleLoot::ChangeExperience(int a0, float a1, QarnFramework::FormulaOperator a2,
                                                 Foundation::Ref<QarnFramework::Combatant> a3)
    -> decltype(std::declval<QarnFramework::BattleLoot&>().ChangeExperience(
        std::declval<int>(), std::declval<float>(), std::declval<QarnFramework::FormulaOperator>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleLoot&>().ChangeExperience(
        std::declval<int>(), std::declval<float>(), std::declval<QarnFramework::FormulaOperator>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("BattleLoot.ChangeExperience");
}

// Exchanging the first two arguments still compiles: 2.5 and 3 passed in that order arrive as a0 =
// 2 and a1 = 3.0, so the fraction is lost.
auto QarnFramework::BattleLoot::ChangeNormalStatusValue(int a0, float a1, QarnFramework::FormulaOperator a2)
    -> decltype(std::declval<QarnFramework::BattleLoot&>().ChangeNormalStatusValue(
        std::declval<int>(), std::declval<float>(), std::declval<QarnFramework::FormulaOperator>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleLoot&>().ChangeNormalStatusValue(
        std::declval<int>(), std::declval<float>(), std::declval<QarnFramework::FormulaOperator>()))>(
        "BattleLoot.ChangeNormalStatusValue");
}

auto QarnFramework::BattleLoot::GetGainsFrom(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::BattleLoot&>().GetGainsFrom(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleLoot&>().GetGainsFrom(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("BattleLoot.GetGainsFrom");
}

// The const qualifier belongs to the signature and to the declval type alike. Without it in the
// declval, a non-const overload of Has, if one were added, would be chosen and could bring in a
// different return type.
auto QarnFramework::BattleLoot::Has() const -> decltype(std::declval<const QarnFramework::BattleLoot&>().Has()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::BattleLoot&>().Has())>("BattleLoot.Has");
}

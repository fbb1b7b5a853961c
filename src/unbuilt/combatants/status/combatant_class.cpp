/*
 * Routes the level, class change and save operations of a combatant class to Unbuilt::Result, each
 * under a label made of class name, dot and method name. The methods do not call one another and
 * touch no members, so this code sets no order of calls. Arguments go no further than the method
 * that receives them.
 */
#include "framework/combatants/status/combatant_class.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CombatantClass::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantClass&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The declval call sits inside decltype and is never evaluated. It only lets the compiler look
    // up the declared type, so LoadGame does not call itself here.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantClass&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("CombatantClass.LoadGame");
}

auto QarnFramework::CombatantClass::SaveGame() -> decltype(std::declval<QarnFramework::CombatantClass&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantClass&>().SaveGame())>(
        "CombatantClass.SaveGame");
}

auto QarnFramework::CombatantClass::Current() -> decltype(std::declval<QarnFramework::CombatantClass&>().Current()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantClass&>().Current())>(
        "CombatantClass.Current");
}

auto QarnFramework::CombatantClass::Init(int a0, int a1)
    -> decltype(std::declval<QarnFramework::CombatantClass&>().Init(std::declval<int>(), std::declval<int>())) {
    // Both parameters are ints, so a caller that swaps them still compiles.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantClass&>().Init(
        std::declval<int>(), std::declval<int>()))>("CombatantClass.Init");
}

auto QarnFramework::CombatantClass::Level() -> decltype(std::declval<QarnFramework::CombatantClass&>().Level()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantClass&>().Level())>("CombatantClass.Level");
}

auto QarnFramework::CombatantClass::MaxLevel() -> decltype(std::declval<QarnFramework::CombatantClass&>().MaxLevel()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantClass&>().MaxLevel())>(
        "CombatantClass.MaxLevel");
}

auto QarnFramework::CombatantClass::Change(int a0, bool a1, bool a2, bool a3, bool a4, bool a5, bool a6, bool a7,
                                           bool a8)
    -> decltype(std::declval<QarnFramework::CombatantClass&>().Change(
        std::declval<int>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>())) {
    // The declval list has to mirror the parameters in order: one int, then eight bools. An int
    // converts silently to bool, so a misplaced argument in a call compiles too; a 2 given for a1
    // arrives as true.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantClass&>().Change(
        std::declval<int>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>()))>(
        "CombatantClass.Change");
}

auto QarnFramework::CombatantClass::GetLevel(int a0)
    -> decltype(std::declval<QarnFramework::CombatantClass&>().GetLevel(std::declval<int>())) {
    // This has its own label, apart from the one used by Level, which takes no argument.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantClass&>().GetLevel(std::declval<int>()))>(
        "CombatantClass.GetLevel");
}

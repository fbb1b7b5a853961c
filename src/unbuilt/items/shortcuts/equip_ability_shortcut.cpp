/*
 * Implements EquipAbilityShortcut as a set of one-step forwards: each method passes a text label
 * to Unbuilt::Result and returns what comes back. The template argument is the method's own return
 * type, read from the class declaration through decltype, so a return type changed in the header
 * carries through to the definition with no edit here. Combatant and int arguments are not passed
 * on, no field is read or written, and no method calls another at run time, so these bodies impose
 * no call order. std::declval and the class types arrive through the two included headers.
 */
#include "framework/items/shortcuts/equip_ability_shortcut.h"

#include "unbuilt/unbuilt.h"

// The call inside decltype is never evaluated, so naming CanLevelUp in its own return type does
// not recurse; the compiler only looks up the declaration. The trailing type cannot be dropped: a
// bare auto would ask for a deduced type, which does not match a declaration that names a concrete
// one.
auto QarnFramework::EquipAbilityShortcut::CanLevelUp()
    -> decltype(std::declval<QarnFramework::EquipAbilityShortcut&>().CanLevelUp()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipAbilityShortcut&>().CanLevelUp())>(
        "EquipAbilityShortcut.CanLevelUp");
}

// A change to the parameter type has to be repeated in the declval of the trailing type and in the
// template argument, since both pick the overload by argument type.
auto QarnFramework::EquipAbilityShortcut::CanLevelUpSpend(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::EquipAbilityShortcut&>().CanLevelUpSpend(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipAbilityShortcut&>().CanLevelUpSpend(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("EquipAbilityShortcut.CanLevelUpSpend");
}

// If the header's int became long, this parameter list would match no declaration and the build
// would stop here, not at a caller.
auto QarnFramework::EquipAbilityShortcut::CheckLevelUp(Foundation::Ref<QarnFramework::Combatant> a0, int a1)
    -> decltype(std::declval<QarnFramework::EquipAbilityShortcut&>().CheckLevelUp(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipAbilityShortcut&>().CheckLevelUp(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>()))>(
        "EquipAbilityShortcut.CheckLevelUp");
}

// a0 is never dereferenced, so an empty reference is neither checked for nor noticed in this body.
auto QarnFramework::EquipAbilityShortcut::GetLevelUpCostString(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::EquipAbilityShortcut&>().GetLevelUpCostString(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipAbilityShortcut&>().GetLevelUpCostString(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("EquipAbilityShortcut.GetLevelUpCostString");
}

auto QarnFramework::EquipAbilityShortcut::GetSelectedData()
    -> decltype(std::declval<QarnFramework::EquipAbilityShortcut&>().GetSelectedData()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipAbilityShortcut&>().GetSelectedData())>(
        "EquipAbilityShortcut.GetSelectedData");
}

// Takes its value from its own Result call, independent of MaxLevelPoints, so nothing here keeps
// one at or below the other.
auto QarnFramework::EquipAbilityShortcut::LevelPoints()
    -> decltype(std::declval<QarnFramework::EquipAbilityShortcut&>().LevelPoints()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipAbilityShortcut&>().LevelPoints())>(
        "EquipAbilityShortcut.LevelPoints");
}

auto QarnFramework::EquipAbilityShortcut::MaxLevelPoints()
    -> decltype(std::declval<QarnFramework::EquipAbilityShortcut&>().MaxLevelPoints()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipAbilityShortcut&>().MaxLevelPoints())>(
        "EquipAbilityShortcut.MaxLevelPoints");
}

// Adds no subscription to a0 in this body, and UnregisterStatusChanges removes none, so the two
// can run in either order or repeatedly without one depending on the other here.
auto QarnFramework::EquipAbilityShortcut::RegisterStatusChanges(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::EquipAbilityShortcut&>().RegisterStatusChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipAbilityShortcut&>().RegisterStatusChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("EquipAbilityShortcut.RegisterStatusChanges");
}

auto QarnFramework::EquipAbilityShortcut::SpendExperience(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::EquipAbilityShortcut&>().SpendExperience(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipAbilityShortcut&>().SpendExperience(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("EquipAbilityShortcut.SpendExperience");
}

// a1 and a2 are both int, so a caller that swaps them still compiles; keep their order the same as
// in the header.
auto QarnFramework::EquipAbilityShortcut::StatusValueChanged(Foundation::Ref<QarnFramework::Combatant> a0, int a1,
                                                             int a2)
    -> decltype(std::declval<QarnFramework::EquipAbilityShortcut&>().StatusValueChanged(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipAbilityShortcut&>().StatusValueChanged(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>()))>(
        "EquipAbilityShortcut.StatusValueChanged");
}

auto QarnFramework::EquipAbilityShortcut::UnregisterStatusChanges(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::EquipAbilityShortcut&>().UnregisterStatusChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipAbilityShortcut&>().UnregisterStatusChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("EquipAbilityShortcut.UnregisterStatusChanges");
}

auto QarnFramework::EquipAbilityShortcut::UsesExperience(Foundation::Ref<QarnFramework::Combatant> a0, int a1)
    -> decltype(std::declval<QarnFramework::EquipAbilityShortcut&>().UsesExperience(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipAbilityShortcut&>().UsesExperience(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>()))>(
        "EquipAbilityShortcut.UsesExperience");
}

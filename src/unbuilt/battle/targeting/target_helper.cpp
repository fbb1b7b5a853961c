/*
 * Defines the TargetHelper methods that test a combatant or work on a list of them. Each returns
 * the outcome of Unbuilt::Result for its own label, and none calls another, so the list methods do
 * not run their entries through CheckDeath or CheckInBattle. The arguments shape only the return
 * type lookup.
 */
#include "framework/battle/targeting/target_helper.h"

#include "unbuilt/unbuilt.h"

// C++ allows the static keyword only on the declaration inside the class, so this definition does
// not show whether an object is needed. The decltype works either way, because a static member may
// also be named through an object.
auto QarnFramework::TargetHelper::CheckDeath(Foundation::Ref<QarnFramework::Combatant> a0, QarnFramework::Consider a1)
    -> decltype(std::declval<QarnFramework::TargetHelper&>().CheckDeath(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::Consider>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetHelper&>().CheckDeath(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::Consider>()))>(
        "TargetHelper.CheckDeath");
}

// Same parameter types as CheckDeath, so calling the wrong one of the two compiles without
// complaint. The value of a1 is not examined, and no Consider value gets a branch of its own.
auto QarnFramework::TargetHelper::CheckInBattle(Foundation::Ref<QarnFramework::Combatant> a0,
                                                QarnFramework::Consider a1)
    -> decltype(std::declval<QarnFramework::TargetHelper&>().CheckInBattle(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::Consider>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetHelper&>().CheckInBattle(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::Consider>()))>(
        "TargetHelper.CheckInBattle");
}

// a3 and a4 are neighbouring bools, so swapping them goes unnoticed by the compiler: (true, false)
// and (false, true) are both valid calls. The list is a const reference and cannot be reordered or
// filtered in place through a1.
auto QarnFramework::TargetHelper::GetNearestTarget(
    Foundation::Ref<QarnFramework::Combatant> a0, Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a1,
    QarnFramework::Consider a2, bool a3, bool a4)
    -> decltype(std::declval<QarnFramework::TargetHelper&>().GetNearestTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<QarnFramework::Consider>(), std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetHelper&>().GetNearestTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<QarnFramework::Consider>(), std::declval<bool>(), std::declval<bool>()))>(
        "TargetHelper.GetNearestTarget");
}

// The list comes first here, while GetNearestTarget and GetCombatantsInRange start with a
// combatant. There is no separate branch for an empty list, so it follows the same path as a
// filled one.
auto QarnFramework::TargetHelper::GetRandomTarget(Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a0,
                                                  QarnFramework::Consider a1)
    -> decltype(std::declval<QarnFramework::TargetHelper&>().GetRandomTarget(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<QarnFramework::Consider>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetHelper&>().GetRandomTarget(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<QarnFramework::Consider>()))>("TargetHelper.GetRandomTarget");
}

// This is the one method in the file without a Consider parameter, so a caller cannot pass such a
// choice along and has to apply it to the list before or after the call.
auto QarnFramework::TargetHelper::GetCombatantsInRange(
    Foundation::Ref<QarnFramework::Combatant> a0, Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a1)
    -> decltype(std::declval<QarnFramework::TargetHelper&>().GetCombatantsInRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetHelper&>().GetCombatantsInRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>()))>(
        "TargetHelper.GetCombatantsInRange");
}

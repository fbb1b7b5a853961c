/*
 * Defines the GroupAbilities members for saving, leader changes, learning and forgetting.
 * Arguments are not examined: a call passes its declared return type and a label to
 * Unbuilt::Result and returns the outcome. There is no call from here into CombatantAbilities,
 * even where method names and parameters are the same, and no state is kept between calls.
 */
#include "framework/combatants/abilities/group_abilities.h"

#include "unbuilt/unbuilt.h"

// The data object is left unread, so calling this before or after SaveGame makes no difference to
// what these bodies do.
auto QarnFramework::GroupAbilities::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GroupAbilities&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupAbilities&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("GroupAbilities.LoadGame");
}

auto QarnFramework::GroupAbilities::SaveGame() -> decltype(std::declval<QarnFramework::GroupAbilities&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupAbilities&>().SaveGame())>(
        "GroupAbilities.SaveGame");
}

// Both parameters have the same type, so the compiler cannot notice swapped combatants. Passing
// one combatant twice is not singled out either.
auto QarnFramework::GroupAbilities::LeaderChanged(Foundation::Ref<QarnFramework::Combatant> a0,
                                                  Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::GroupAbilities&>().LeaderChanged(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupAbilities&>().LeaderChanged(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("GroupAbilities.LeaderChanged");
}

// Takes the same int and two bools as CombatantAbilities::Forget but does not forward to it, so
// forgetting for a group does not reach single combatants through this body.
auto QarnFramework::GroupAbilities::Forget(int a0, bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::GroupAbilities&>().Forget(std::declval<int>(), std::declval<bool>(),
                                                                      std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupAbilities&>().Forget(
        std::declval<int>(), std::declval<bool>(), std::declval<bool>()))>("GroupAbilities.Forget");
}

// Chosen over the int form by its AbilityShortcut argument; both forms report the same label.
auto QarnFramework::GroupAbilities::Learn(Foundation::Ref<QarnFramework::AbilityShortcut> a0, bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::GroupAbilities&>().Learn(
        std::declval<Foundation::Ref<QarnFramework::AbilityShortcut>>(), std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupAbilities&>().Learn(
        std::declval<Foundation::Ref<QarnFramework::AbilityShortcut>>(), std::declval<bool>(), std::declval<bool>()))>(
        "GroupAbilities.Learn");
}

// The first two ints can be swapped unnoticed: Learn(2, 1, ...) and Learn(1, 2, ...) compile
// alike, with a0 and a1 exchanged.
auto QarnFramework::GroupAbilities::Learn(int a0, int a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::GroupAbilities&>().Learn(std::declval<int>(), std::declval<int>(),
                                                                     std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupAbilities&>().Learn(
        std::declval<int>(), std::declval<int>(), std::declval<bool>(), std::declval<bool>()))>("GroupAbilities.Learn");
}

// Does not consult anything Learn or Forget did, so the order of those calls has no bearing on how
// this body runs.
auto QarnFramework::GroupAbilities::HasLearned(int a0, int a1)
    -> decltype(std::declval<QarnFramework::GroupAbilities&>().HasLearned(std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupAbilities&>().HasLearned(
        std::declval<int>(), std::declval<int>()))>("GroupAbilities.HasLearned");
}

#pragma once

#include <cstdint>

namespace QarnFramework {

/// The parts whose tick a combatant leaves out while they have nothing timed to do. Each is given its work only through
/// methods that name it to the combatant, so a part left out is read again from the frame in which it has work.
/// `Battle` is the battle and actions parts together, idle while the combatant takes part in no battle, has no battle
/// menu and counts nothing down; `Despawn` is the despawn check, idle while the group has no spawn origin; `Status` is
/// the status's own tick, idle while it has no reset, bounds check or fading display waiting.
enum class TickPart : std::uint8_t {
    Abilities = 1,
    Equipment = 2,
    Animations = 4,
    Battle = 8,
    Despawn = 16,
    Status = 32,
};

/// What makes a combatant aggressive.
enum class AggressionType : int { Always = 0, OnDamage = 1, OnSelection = 2, OnAction = 3 };

enum class CombatantLootOrigin : int { StartInventory = 0, Loot = 1, Both = 2 };

enum class CombatantLevelInitType : int { Default = 0, Player = 1, Random = 2, Variable = 3, Formula = 4 };

enum class SelectCombatantType : int {
    Combatant = 0,
    GroupTarget = 1,
    IndividualTarget = 2,
    LastTarget = 3,
    AttackedBy = 4,
    KilledBy = 5,
    Linked = 6
};

enum class BattleAnimationType : int {
    Ability = 0,
    Item = 1,
    Defend = 2,
    Escape = 3,
    Death = 4,
    None = 5,
    Retreat = 6,
    EnterBattle = 7,
    JoinBattle = 8,
    GridMove = 9,
    AbilityStart = 10,
    AbilityEnd = 11,
    ItemStart = 12,
    ItemEnd = 13
};

}  // namespace QarnFramework

#pragma once

#include <cstdint>

namespace QarnFramework {

/// The parts whose tick a combatant leaves out while none of their `TimedWork` holds; `Always` names what every tick
/// reaches. `Battle` is the battle and actions parts together, `Despawn` the group's despawn check and `Status` the
/// status's own tick.
enum class TickPart : std::uint8_t {
    Always = 0,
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

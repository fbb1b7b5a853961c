#pragma once

namespace QarnFramework {

/// The parts of a combatant's tick. Each but `Always` is left out while none of its `TimedWork` holds; `Always` names
/// what every tick reaches: the effects, the interface and the combatant's own. `Battle` is the battle and actions
/// parts together, `Despawn` the group's despawn check and `Status` the status's own tick. A new part goes before
/// `Count`: its bit, its count of timed work and the lists of every part all come from its place here
/// (`combatant_tick.h`).
enum class TickPart : std::uint8_t {
    Always,
    Abilities,
    Equipment,
    Animations,
    Battle,
    Despawn,
    Status,
    Count,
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

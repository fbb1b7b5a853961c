/*
 * Gives the fixed numbers for kinds of action, kinds of choice, sides and hit results.
 */
#pragma once

namespace QarnFramework {

enum class ActionType : int {
    Attack = 0,
    CounterAttack = 1,
    Ability = 2,
    Item = 3,
    Defend = 4,
    Escape = 5,
    Death = 6,
    None = 7,
    ChangeMember = 8,
    Join = 9,
    GridMove = 10
};

// Matches ActionType by number only up to ChangeMember: 9 is Join there but ClassAbility here, so
// a cast between the two holds for 0 to 8.
enum class ActionSelectType : int {
    Attack = 0,
    CounterAttack = 1,
    Ability = 2,
    Item = 3,
    Defend = 4,
    Escape = 5,
    Death = 6,
    None = 7,
    ChangeMember = 8,
    ClassAbility = 9,
    Shortcut = 10
};

enum class AbilityActionType : int { Ability = 0, BaseAttack = 1, CounterAttack = 2 };

/// A side, as the player sees it.
enum class CombatantAffiliationType : int { Player = 0, Ally = 1, Enemy = 2 };

enum class BattleActionResult : int { Hit = 0, Critical = 1, Miss = 2, Block = 3 };

// One higher than BattleActionResult, as None takes 0: Miss is 2 there and 3 here.
enum class CombatantBattleActionResult : int { None = 0, Hit = 1, Critical = 2, Miss = 3, Block = 4 };

enum class DamageDealerType : int {
    TriggerEnter = 0,
    TriggerExit = 1,
    TriggerStay = 2,
    CollisionEnter = 3,
    CollisionExit = 4,
    CollisionStay = 5,
    Custom = 6
};

}  // namespace QarnFramework

#pragma once

namespace QarnFramework {

enum class TargetType : int { Self, Ally, Enemy, All };

/// How many combatants an action targets. With `None` it aims at a point, a cell or nothing.
enum class TargetRange : int { None, Single, Group };

/// When the affect range widens the targets: for each calculation, or once at the start.
enum class AffectRangeType : int { None, Calculation, Execution };

enum class TargetRayOrigin : int { User, Screen };

enum class UseRangeVariableOrigin : int { Global, User, Local };

enum class AffectRangeVariableOrigin : int { Global, User, Target, Local };

enum class BattleRangeType : int { None, Template, Custom };

/// Whose use range a check measures with.
enum class UseRangeOriginType : int {
    Attack,
    CounterAttack,
    Ability,
    ClassAbility,
    Item,
    ShortcutSlot,
    BattleRangeTemplate,
    Custom,
};

}  // namespace QarnFramework

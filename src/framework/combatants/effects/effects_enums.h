#pragma once

namespace QarnFramework {

enum class EffectStacking : int { None = 0, Enabled = 1, OncePerCombatant = 2 };

/// What casting an applied effect again does to its duration.
enum class EffectRecast : int { Add = 0, Reset = 1, None = 2 };

enum class EndAfterType : int { None = 0, TurnStart = 1, TurnEnd = 2, Time = 3 };

enum class StatusConditionSetOn : int { Apply = 0, Remove = 1, TurnStart = 2, TurnEnd = 3, Time = 4 };

enum class EffectCast : int { None = 0, Add = 1, Remove = 2, Toggle = 3 };

enum class EffectTypeRemoveType : int { All = 0, Random = 1, First = 2, Last = 3 };

}  // namespace QarnFramework

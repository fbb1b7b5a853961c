#pragma once

namespace QarnFramework {

enum class FormulaFloatType : int {
    Value = 0,
    GameVariable = 1,
    PreferenceStore = 2,
    Formula = 3,
    GameTime = 4,
    TimeOfDay = 5,
    DateAndTime = 6,
    Random = 7,
    CurrentValue = 8,
    DeltaTime = 9
};

/// Which combatant a formula step looks at.
enum class StatusOrigin : int { User = 0, Target = 1, Player = 2, Selected = 3 };

/// Which value of a status value a formula reads.
enum class StatusValueOrigin : int { Base = 0, Current = 1, Maximum = 2 };

/// Which base attacks a formula selects.
enum class BaseAttackScope : int { Current = 0, Index = 1, All = 2 };

}  // namespace QarnFramework

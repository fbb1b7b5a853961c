/*
 * Fixes the number behind each choice that variable values, checks and changes can be set to. The
 * numbers are written out, so a name added in between does not shift the others.
 */
#pragma once

namespace QarnFramework {

enum class FormulaOperator : int {
    Add = 0,
    Sub = 1,
    Multiply = 2,
    Divide = 3,
    Modulo = 4,
    PowerOf = 5,
    Log = 6,
    Set = 7
};

enum class ValueCheckType : int {
    IsEqual = 0,
    NotEqual = 1,
    IsLess = 2,
    IsLessEqual = 3,
    IsGreater = 4,
    IsGreaterEqual = 5,
    RangeInclusive = 6,
    RangeExclusive = 7,
    Approximately = 8,
    NotApproximately = 9
};

/// The numbering of checks in older projects.
enum class VariableValueCheck : int {
    IsEqual = 0,
    IsLess = 1,
    IsGreater = 2,
    // Not interchangeable with `ValueCheckType`: NotEqual is 3 here but 1 there, where 3 means
    // IsLessEqual. Convert by name, never by casting the number.
    NotEqual = 3,
    RangeInclusive = 4,
    RangeExclusive = 5,
    Approximately = 6,
    None = 7
};

/// How several numbers become one.
enum class MultiFloatValueUse : int {
    First = 0,
    Lowest = 1,
    Highest = 2,
    Average = 3,
    Add = 4,
    Sub = 5,
    Multiply = 6,
    Divide = 7
};

enum class EnableSelection : int { Enable = 0, Disable = 1, Toggle = 2 };

enum class GameVariableType : int { String = 0, Bool = 1, Float = 2, Vector3 = 3 };

enum class GameVariableCheckType : int { Variable = 0, Conditions = 1, Template = 2 };

enum class NumberValueType : int {
    Value = 0,
    GameVariable = 1,
    PreferenceStore = 2,
    Formula = 3,
    GameTime = 4,
    TimeOfDay = 5,
    DateAndTime = 6,
    Random = 7,
    DeltaTime = 8
};

enum class StringValueType : int { Value = 0, GameVariable = 1, PreferenceStore = 2, SceneName = 3 };

enum class BoolValueType : int { Value = 0, GameVariable = 1, PreferenceStore = 2 };

// The value type enums agree on 0 and 1 only. From 2 on they part: 2 is ScenePosition here but
// PreferenceStore for numbers, texts and flags.
enum class Vector3ValueType : int { Value = 0, GameVariable = 1, ScenePosition = 2, PlayerPosition = 3, Random = 4 };

enum class VariableOrigin : int { Local = 0, Global = 1, Object = 2, Selected = 3 };

// Matches `VariableOrigin` from 0 to 2, but 3 is ObjectID here and Selected there.
enum class SelectedDataOrigin : int { Local = 0, Global = 1, Object = 2, ObjectID = 3 };

}  // namespace QarnFramework

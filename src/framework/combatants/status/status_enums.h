/*
 * Gives fixed numbers to the choices that the status code picks from, such as where a number comes
 * from or which bound of a value is asked for. The enumerators of an enum run from 0 upwards
 * without gaps, and their numbers are written out, so reordering the names does not change them.
 * The only thing computed here is the count at the end, which follows the bonus slots.
 */
#pragma once

namespace QarnFramework {

enum class CombatantDeathState : int { Alive = 0, Dying = 1, Dead = 2 };

enum class StatusValueType : int { Normal = 0, Consumable = 1, Experience = 2 };

enum class StatusValueDeathType : int { None = 0, OnMinimum = 1, OnMaximum = 2 };

/// Which level an experience value drives.
enum class ExperienceType : int { None = 0, Level = 1, ClassLevel = 2 };

enum class NoneExperienceMaxType : int { NextLevel = 0, CurrentLevel = 1, MaxValue = 2 };

// The numbers match AttributeGetValue from 0 to 3 and at 5, but 4 means DisplayValue here and
// StartValue there, so a number from one enum must not be read as the other.
enum class StatusValueGetValue : int {
    CurrentValue = 0,
    BaseValue = 1,
    MinValue = 2,
    MaxValue = 3,
    DisplayValue = 4,
    PreviewValue = 5,
    PreviewMaxValue = 6,
    PreviewMinValue = 7
};

enum class StatusValueNotificationType : int {
    NormalSet = 0,
    NormalAdd = 1,
    CriticalSet = 2,
    CriticalAdd = 3,
    Blocked = 4
};

enum class ValueOrigin : int { Value = 0, Status = 1, Formula = 2, Random = 3 };

enum class RequirementTargetType : int { None = 0, User = 1, Target = 2 };

// The numbers combine as bits: AddReplace is Add | Replace, 1 | 2 = 3.
enum class EffectAttributeUseType : int { None = 0, Add = 1, Replace = 2, AddReplace = 3 };

enum class AttributeCalculationType : int {
    Continuously = 0,
    PerAttribute = 1,
    PerAttributeDivided = 2,
    Highest = 3,
    Lowest = 4
};

enum class AttributeTraitType : int { None = 0, Strength = 1, Weakness = 2, Immunity = 3, Recovery = 4 };

enum class AttributeGetValue : int {
    CurrentValue = 0,
    BaseValue = 1,
    MinValue = 2,
    MaxValue = 3,
    StartValue = 4,
    PreviewValue = 5
};

enum class StatDevType : int { None = 0, Curve = 1, Formula = 2, Percent = 3 };

/// The direction of the changes that something applies to.
enum class ChangeBlock : int { None = 0, Negative = 1, Positive = 2, All = 3 };

enum class EquipPartChangeType : int { AdditionalPart = 0, BlockedPart = 1, BlockedViewer = 2 };

enum class SimpleChangeType : int { Add = 0, Remove = 1 };

enum class StatusValueDistributionPointsType : int { Value = 0, Experience = 1, Item = 2 };

enum class StatusValueInputType : int { StatusValue = 0, Accept = 1, Cancel = 2 };

/// The slots of the chance and speed bonuses.
enum class ChanceBonus : int {
    Hit = 0,
    Counter = 1,
    Critical = 2,
    Block = 3,
    Escape = 4,
    Walk = 5,
    Run = 6,
    Sprint = 7,
    ItemSteal = 8,
    MoneySteal = 9,
    ItemLimit = 10,
    RandomBattle = 11,
    ExperienceFactor = 12,
    GridMoveRange = 13
};

// Taken from the enum instead of being written as a number, so a new slot raises it too. Slots 0
// to 13 make 14.
inline constexpr int kChanceBonusCount = EnumCount<ChanceBonus>();

}  // namespace QarnFramework

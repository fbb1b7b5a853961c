#pragma once

// Small enumerations that many subsystems share. Their numbers are stored in project data and save games.

namespace QarnFramework {

/// How many of several conditions must hold.
enum class Needed : int { All, One };

/// A filter on a yes-or-no state.
enum class Consider : int { Yes, No, Ignore };

enum class Rounding : int { None, Ceil, Floor, Round };

enum class SimpleOperator : int { Add, Sub, Set };

/// Whether a number is a share of something or stands for itself.
enum class ValueSetter : int { Percent, Value };

enum class ListChangeType : int { Add, Remove, Clear, Set };

enum class ItemDropType : int { Item, Weapon, Armor, Currency, AIBehaviour, AIRuleset, CraftingRecipe };

/// Whether an addition makes a new entry, joins an equal one, or makes one entry for each unit.
enum class InventoryAddType : int { Add, AutoStack, AutoSplit };

enum class UseableIn : int { Field, Battle, Both, None };

enum class EndAfter : int { None, Turn, Time };

enum class EquipSet : int { None, Weapon, Armor };

enum class UseBlockScope : int { Single, Type, RootType, All };

/// The plane that counts as the ground.
enum class HorizontalPlaneType : int { XZ, XY };

enum class HorizontalPlaneOverrideType : int { Default, XZ, XY };

/// Which physics a ray is cast in.
enum class RaycastType : int { Only3D, Only2D, First3D, First2D };

/// On which side of something another thing is.
enum class Orientation : int { None, Front, Back, Left, Right };

enum class Vector3Operator : int { Add, Sub, Set, Cross, Min, Max, Scale, Project, Reflect };

enum class AnchorPoint : int {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class HorizontalTextAlignment : int { Left, Center, Right };

enum class VerticalTextAlignment : int { Top, Middle, Bottom };

/// How the reference screen is laid over the real one.
enum class GUIScaleMode : int { StretchToFill, ScaleAndCrop, ScaleToFit, NoScale };

/// How a notification joins those that are already open.
enum class NotificationQueueType : int { Add, Replace, Queue };

enum class EaseType : int {
    Linear,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
};

}  // namespace QarnFramework

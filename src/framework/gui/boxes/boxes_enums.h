#pragma once

namespace QarnFramework {

/// Why a box was closed.
enum class GUIBoxClosingBehaviour : int { None, Default, Cancel, Root, Exit };

/// What a box does with content that is taller than itself.
enum class BoxHeightAdjustment : int { None, Auto, Scroll };

enum class ChoiceButtonMode : int { List, Circle, Position };

enum class ColumnFill : int { Vertical, Horizontal };

enum class TabsPosition : int { Top, Bottom };

enum class ArrowButtonPosition : int { Left, LeftRight, Right };

enum class ChoiceInfoPosition : int { Left, Right };

/// Which interface draws the boxes: the immediate-mode one or the retained one.
enum class GUISystemType : int { LegacyGUI, NewUI };

enum class GUIBoxAudioType : int { None, Cursor, Accept, Cancel, Fail, AbilityLevel, ChangeUser, ValueInput };

enum class ChildColorFadeMode : int { None, Alpha, Color };

}  // namespace QarnFramework

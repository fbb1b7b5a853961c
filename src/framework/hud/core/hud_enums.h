#pragma once

namespace QarnFramework {

enum class HUDType : int {
    Information,
    Interaction,
    Combatant,
    Control,
    Navigation,
    Tooltip,
    Console,
    TurnOrder,
    Quest,
    LatestTurn,
    Timebar,
    Object,
};

enum class ToggleType : int { Toggle, On, Off };

enum class HUDInfoClickType : int { GlobalEvent, MenuScreen, ToggleHUD, GameEvent };

enum class HUDCombatantClickType : int {
    MenuScreen,
    ChangeMenuUser,
    ChangePlayer,
    SelectTarget,
    GlobalEvent,
    ToggleHUD,
    GameEvent,
};

/// Where HUD elements go relative to the text that they accompany.
enum class HUDWrapperPlacement : int { IgnoreContent, AboveContent, BelowContent };

enum class HUDBarFilling : int { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

/// Whether a combatant HUD is one row of boxes, or a box at each combatant.
enum class CombatantScope : int { Group, Individual };

enum class HUDLayoutType : int { Offset, RelativeOffset, GUILayout, None };

/// Whether a status part shows the current value or the one that a preview of an action or a choice would give.
enum class HUDStatusOrigin : int { Current, Preview, PreviewHide, PreviewHideNoChange, PreviewHideChange };

/// What a HUD element shows of a shortcut.
enum class HUDShortcutValueType : int { LevelPoints, Durability, Information };

/// Where an interaction HUD looks for its interaction.
enum class InteractionHUDSource : int { InteractionController, Cursor, InteractionControllerFirst, CursorFirst };

}  // namespace QarnFramework

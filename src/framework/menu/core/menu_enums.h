#pragma once

namespace QarnFramework {

enum class MenuStatus : int { Opening, Opened, Closing, Closed };

/// Which members of a combatant's group a list covers.
enum class MenuCombatantScope : int { Current, Battle, Group, NonBattle, BattleReserve, GroupBattleSorted };

/// Which selection of a group menu a display follows.
enum class GroupMenuCombatantScope : int { Battle, NonBattle, Both };

/// How a menu part shows the types of its contents.
enum class MenuTypeDisplay : int { None, GUIBox, Merged, Tabs };

/// How the boxes of two levels of a menu part share the screen.
enum class MenuBoxDisplay : int { Same, One, Multi, Sequence };

/// What the box with the details of the selected entry does.
enum class MenuDetailsBoxMode : int { None, Use, Info, HUD };

enum class MenuActionType : int {
    Use,
    Give,
    Remove,
    Drop,
    Back,
    Cancel,
    LevelUp,
    AssignShortcut,
    CraftingList,
    None,
    GameEvent,
};

enum class QuantityType : int { Default, One, All, Select };

enum class QuantitySelectionMode : int { Remove, Drop, Give, Buy, Sell };

enum class QuantityInputType : int { HorizontalButtons, VerticalButtons, BothButtons };

}  // namespace QarnFramework

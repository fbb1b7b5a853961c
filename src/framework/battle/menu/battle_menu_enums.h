#pragma once

namespace QarnFramework {

enum class TargetSelectionSortType : int { None, Distance, ScreenPosition };

/// The kinds of entry that a battle menu can be given.
enum class BMItemType : int {
    Attack,
    Ability,
    ClassAbility,
    Item,
    Defend,
    Escape,
    End,
    Auto,
    Equipment,
    Command,
    ChangeMember,
    GridMove,
    GridOrientation,
    GridExamine,
    AIBehaviour,
    AIRuleset,
    ShortcutSlot,
    SwitchMenuUser,
    BattleMenu,
};

/// How abilities or items are offered: behind one entry, behind one for each type, or one by one.
enum class BMTypeDisplay : int { Combined, Type, List };

/// What a level of the battle menu shows. `Reset` and `Back` only mark where going back ends.
enum class BattleMenuMode : int {
    None,
    List,
    AbilityType,
    Ability,
    ItemType,
    Item,
    Target,
    EquipmentPart,
    Equipment,
    Command,
    ChangeMember,
    AIType,
    AIBehaviourSlot,
    AIBehaviour,
    AIRulesetSlot,
    AIRuleset,
    GridMove,
    GridOrientation,
    GridExamine,
    Reset,
    Back,
};

}  // namespace QarnFramework

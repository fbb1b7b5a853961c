#pragma once

namespace QarnFramework {

/// What an assignment puts into a slot.
enum class ShortcutType : int {
    Empty,
    Item,
    Weapon,
    Armor,
    Money,
    Ability,
    Attack,
    CounterAttack,
    Defend,
    Escape,
    None,
    GridMove,
    GridOrientation,
    GridExamine
};

enum class ShortcutRequirementType : int { None, Ability, Item, Weapon, Armor, Currency };

/// Which shortcut list becomes the current one.
enum class ShortcutListChange : int { Next, Previous, DefinedIndex };

}  // namespace QarnFramework
